// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/alarm_icons.h"

#include "framework/drawn_icon.h"
#include "qx50/test.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// Index 5 sits one past the alarm states 0-4, so a single cache of six icons holds them all.
constexpr int kErrorIcon = 5;

// A crossed threshold is a red disc carrying the threshold's number (a cross when both are
// crossed), a pass a green disc with a tick, no threshold a hollow grey ring: only the alarms
// catch the eye. A measurement error is an amber triangle with an exclamation mark, a shape of
// its own so that it is never taken for a pass, whatever the thresholds say.
void draw(QPainter &p, qreal s, int state)
{
    // The one-pixel inset keeps the disc and its outline inside the s by s square.
    const QRectF disc(1, 1, s - 2, s - 2);
    const QColor red(0xd3, 0x2f, 0x2f), green(0x2e, 0x7d, 0x32), grey(0x9e, 0x9e, 0x9e);
    // The stroke width of s/8 scales the marks with each pixmap size.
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
            // A single crossed threshold shows its number: state 0 is threshold 1, state 1 is
            // threshold 2.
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
    case kErrorIcon: {
        QPainterPath triangle;
        triangle.moveTo(s / 2, 1);
        triangle.lineTo(s - 1, s - 2);
        triangle.lineTo(1, s - 2);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
        p.setBrush(QColor(0xff, 0xb3, 0x00));
        p.drawPath(triangle);
        QPen mark(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap);
        p.setPen(mark);
        p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s / 2, s * 0.6));
        p.drawPoint(QPointF(s / 2, s * 0.76));
        break;
    }
    // State 4, no active threshold, draws the hollow ring.
    default:
        p.setPen(QPen(grey, s / 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc.adjusted(s / 8, s / 8, -s / 8, -s / 8));
        break;
    }
}

QIcon Icon(int index)
{
    // Each icon is drawn on its first request and then kept for the life of the program. The index
    // must be 0-5, which the callers below ensure.
    static std::array<QIcon, 6> icons;
    if (icons[index].isNull())
        AddDrawnPixmaps(icons[index], [index](QPainter &p, qreal s) { draw(p, s, index); });
    return icons[index];
}

}  // namespace

QIcon AlarmStateIcon(int state)
{
    // Any state outside 0-4 falls back to the no-threshold ring.
    return Icon(state >= 0 && state <= 4 ? state : 4);
}

QIcon MeasurementErrorIcon()
{
    return Icon(kErrorIcon);
}

QIcon TestIcon(const CTest &test)
{
    // The error is checked first, so a measurement error shows the triangle whatever the
    // thresholds' bits say.
    return test.HasMeasureError() ? MeasurementErrorIcon() : AlarmStateIcon(test.AlarmState());
}

QString TestIconToolTip(const CTest &test)
{
    if (test.HasMeasureError())
        return QCoreApplication::translate(
                   "CQX50ListView",
                   "Measurement error %1: the instrument could not measure and stored its error "
                   "code instead of a value. The thresholds were not checked.")
            .arg(test.MeasureErrorCode());
    switch (test.AlarmState()) {
    case 0: return QCoreApplication::translate("CQX50ListView", "Threshold 1 crossed");
    case 1: return QCoreApplication::translate("CQX50ListView", "Threshold 2 crossed");
    case 2: return QCoreApplication::translate("CQX50ListView", "Both thresholds crossed");
    case 3: return QCoreApplication::translate("CQX50ListView", "No threshold crossed");
    default: return QCoreApplication::translate("CQX50ListView", "No threshold active");
    }
}

QString ErrTextToolTip(const CTest &test, const QString &text, bool measureColumn)
{
    // Only cells whose trimmed text starts with "Err" get a tooltip; any other cell gets an empty
    // one.
    if (!text.trimmed().startsWith(QLatin1String("Err")))
        return {};
    // In the measure column, Err can come from a stored error code, which the icon's tooltip
    // already explains.
    if (measureColumn && test.HasMeasureError())
        return TestIconToolTip(test);
    return QCoreApplication::translate(
        "CQX50ListView",
        "Err: the test's data hold a code or value this field cannot show (an unknown range, "
        "type or metal, or a threshold too wide for its unit). The data are kept as they are.");
}
