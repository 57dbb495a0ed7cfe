// SPDX-License-Identifier: GPL-3.0-or-later
// Icons drawn rather than loaded, so that they stay sharp at any device pixel ratio.
#pragma once

#include <QIcon>
#include <functional>

class QPainter;

// Draws an image on an antialiased, transparent square canvas `size` logical pixels wide.
using IconPainter = std::function<void(QPainter &painter, qreal size)>;

// Adds the image at 16 pixels for device pixel ratios 1 and 2 to `icon`, for `mode`.
void AddDrawnPixmaps(QIcon &icon, const IconPainter &paint, QIcon::Mode mode = QIcon::Normal);
