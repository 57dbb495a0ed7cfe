// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/element_icons.h"

#include "framework/drawn_icon.h"
#include "qx6x/obj_qx6x.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>
#include <utility>

namespace {

// Folders in a warm yellow (the open one with its flap lifted), a configuration as a panel of
// three sliders, a burst as a measured curve on its axes.
void Draw(QPainter &p, qreal s, int image)
{
    const QColor outline(0x6d, 0x4c, 0x10), folder(0xf2, 0xc1, 0x4e), folderLight(0xf9, 0xdc, 0x8c);
    const QColor panel(0xe3, 0xf2, 0xfd), panelEdge(0x1e, 0x5a, 0x99), knob(0xd3, 0x2f, 0x2f);
    // Every length is a fraction of the icon size s, so one drawing serves every pixmap size; the
    // outline pen is s/16 wide, 1 at s = 16 and 2 at s = 32.
    const QPen thin(outline, s / 16);

    switch (image) {
    case 0:
    // The closed and open folders share the back with its tab; image 1 also draws a lighter flap
    // over the lower part.
    case 1: {
        QPainterPath back;
        back.moveTo(s * 0.06, s * 0.22);
        back.lineTo(s * 0.38, s * 0.22);
        back.lineTo(s * 0.46, s * 0.32);
        back.lineTo(s * 0.94, s * 0.32);
        back.lineTo(s * 0.94, s * 0.84);
        back.lineTo(s * 0.06, s * 0.84);
        back.closeSubpath();
        p.setPen(thin);
        p.setBrush(folder);
        p.drawPath(back);
        if (image == 1) {
            QPainterPath flap;
            flap.moveTo(s * 0.18, s * 0.46);
            // The flap reaches 0.99 on the right, past the back's 0.94 edge, and is slanted, which
            // makes it look lifted.
            flap.lineTo(s * 0.99, s * 0.46);
            flap.lineTo(s * 0.86, s * 0.84);
            flap.lineTo(s * 0.06, s * 0.84);
            flap.closeSubpath();
            p.setBrush(folderLight);
            p.drawPath(flap);
        }
        break;
    }
    // Configuration: a rounded panel with three rails 0.22 s apart (at 0.28, 0.50 and 0.72 of s),
    // each with a knob at its own position across.
    case 2: {
        const QRectF body(s * 0.1, s * 0.08, s * 0.8, s * 0.84);
        p.setPen(QPen(panelEdge, s / 16));
        p.setBrush(panel);
        p.drawRoundedRect(body, s * 0.08, s * 0.08);
        const qreal knobs[] = {0.62, 0.34, 0.52};
        for (int i = 0; i < 3; ++i) {
            const qreal y = s * (0.28 + 0.22 * i);
            p.setPen(QPen(panelEdge, s / 16));
            p.drawLine(QPointF(s * 0.22, y), QPointF(s * 0.78, y));
            // Knobs are filled without an outline, so they sit on the rail as plain red discs.
            p.setPen(Qt::NoPen);
            p.setBrush(knob);
            p.drawEllipse(QPointF(s * knobs[i], y), s * 0.08, s * 0.08);
        }
        break;
    }
    // Every other image number draws the burst: two axes, then a polyline through six points 0.15
    // s apart.
    default: {
        p.setPen(QPen(Qt::darkGray, s / 16));
        p.drawLine(QPointF(s * 0.1, s * 0.08), QPointF(s * 0.1, s * 0.9));
        p.drawLine(QPointF(s * 0.1, s * 0.9), QPointF(s * 0.95, s * 0.9));
        QPainterPath curve;
        const qreal ys[] = {0.7, 0.45, 0.55, 0.3, 0.38, 0.2};
        for (int i = 0; i < 6; ++i) {
            const QPointF point(s * (0.18 + 0.15 * i), s * ys[i]);
            if (i == 0)
                curve.moveTo(point);
            else
                curve.lineTo(point);
        }
        // No brush is set, so the open curve is not filled as a closed shape; round caps and joins
        // soften its corners.
        p.setPen(QPen(panelEdge, s / 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        break;
    }
    }
}

IconPainter Image(int image)
{
    // The closure keeps the image number, so drawing happens each time a pixmap size is generated.
    return [image](QPainter &p, qreal s) { Draw(p, s, image); };
}

}  // namespace

QIcon ElementIcon(int image)
{
    static std::array<QIcon, 4> icons;
    // Image numbers outside 0 to 3 fall back to 0, so 7 gives the closed folder.
    const int index = image >= 0 && image <= 3 ? image : 0;
    // Each icon is drawn on its first request and cached in the static array; later calls return
    // the cached icon.
    if (icons[index].isNull())
        AddDrawnPixmaps(icons[index], Image(index));
    return icons[index];
}

QIcon ElementItemIcon(const CObjQX6x &element)
{
    const int normal = element.GetImageIndex(false);
    const int selected = element.GetImageIndex(true);
    // An element that looks the same selected or not gets its shared single-image icon.
    if (normal == selected)
        return ElementIcon(normal);
    // Differing pairs are cached by (normal, selected): (0, 1) is a folder drawn closed normally
    // and open when selected.
    static std::map<std::pair<int, int>, QIcon> pairs;
    QIcon &icon = pairs[{normal, selected}];
    if (icon.isNull()) {
        AddDrawnPixmaps(icon, Image(normal), QIcon::Normal);
        AddDrawnPixmaps(icon, Image(selected), QIcon::Selected);
    }
    return icon;
}
