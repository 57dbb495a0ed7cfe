// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the curves, taken in turn by burst: the list shows each burst's colour in the
// icon of its row, so a curve can be told from its neighbours without a legend. And the
// colours of the two cursors.
#pragma once

#include <QColor>
#include <QIcon>
#include <cstddef>

constexpr std::size_t kPlotColourCount = 15;

// The colour of plot `index` (counting from 0); the sixteenth plot takes the first colour again.
QColor PlotColour(std::size_t index);
// A small swatch of the plot's colour for the burst list.
QIcon PlotColourIcon(std::size_t index);
// Cursor 1 is blue and cursor 2 red, on the chart and on their check boxes alike.
QColor CursorColour(int cursor);
