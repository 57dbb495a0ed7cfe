// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/plot_colours.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

constexpr std::array<QRgb, kPlotColourCount> kColours{
    0x800000, 0x000080, 0x008000, 0x008080, 0x800080, 0x808000, 0x808080, 0xFF0000,
    0x0000FF, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x000000,
};

}  // namespace

QColor PlotColour(std::size_t index)
{
    return QColor(kColours[index % kPlotColourCount]);
}

QColor CursorColour(int cursor)
{
    return cursor == 1 ? QColor(0x00, 0x00, 0xFF) : QColor(0xFF, 0x00, 0x00);
}

QIcon PlotColourIcon(std::size_t index)
{
    // Built once per colour: a list of hundreds of bursts shares fifteen icons.
    static std::array<QIcon, kPlotColourCount> icons;
    QIcon &icon = icons[index % kPlotColourCount];
    if (icon.isNull()) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // A dark outline keeps the yellow and silver swatches visible on a white list.
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        painter.setBrush(PlotColour(index));
        painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
        painter.end();
        icon = QIcon(pixmap);
    }
    return icon;
}
