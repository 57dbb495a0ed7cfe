// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/drawn_icon.h"

#include <QPainter>
#include <QPixmap>

// Paints the same 16-logical-pixel image into a 16×16 and a 32×32 pixmap whose device pixel ratios
// say so, letting QIcon pick the one that matches the screen.
void AddDrawnPixmaps(QIcon &icon, const IconPainter &paint, QIcon::Mode mode)
{
    constexpr int kSize = 16;
    for (qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(kSize, kSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(painter, kSize);
        }
        icon.addPixmap(pixmap, mode);
    }
}
