#include "qx50/ui/alarm_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace {

// Drawn rather than loaded so that they stay sharp at any device pixel ratio. A crossed
// threshold is a red disc carrying the threshold's number (a cross when both are crossed), a
// pass a green disc with a tick, no threshold a hollow grey ring: only the alarms catch the eye.
QPixmap draw(int state, int size, qreal ratio)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF disc(1, 1, s - 2, s - 2);
    const QColor red(0xd3, 0x2f, 0x2f), green(0x2e, 0x7d, 0x32), grey(0x9e, 0x9e, 0x9e);
    QPen white(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    switch (state) {
    case 0:
    case 1:
    case 2:
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(disc);
        if (state == 2) {
            QPainterPath cross;
            cross.moveTo(s * 0.3, s * 0.3);
            cross.lineTo(s * 0.7, s * 0.7);
            cross.moveTo(s * 0.7, s * 0.3);
            cross.lineTo(s * 0.3, s * 0.7);
            p.setPen(white);
            p.drawPath(cross);
        } else {
            QFont font;
            font.setBold(true);
            font.setPixelSize(int(s * 0.75));
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(disc, Qt::AlignCenter,
                       state == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        }
        break;
    case 3: {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(disc);
        QPainterPath tick;
        tick.moveTo(s * 0.27, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.69);
        tick.lineTo(s * 0.74, s * 0.33);
        p.setPen(white);
        p.drawPath(tick);
        break;
    }
    default:
        p.setPen(QPen(grey, s / 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc.adjusted(s / 8, s / 8, -s / 8, -s / 8));
        break;
    }
    return pixmap;
}

}  // namespace

QIcon AlarmStateIcon(int state)
{
    static std::array<QIcon, 5> icons;
    const int index = state >= 0 && state <= 4 ? state : 4;
    if (icons[index].isNull())
        for (qreal ratio : {1.0, 2.0})
            icons[index].addPixmap(draw(index, 16, ratio));
    return icons[index];
}
