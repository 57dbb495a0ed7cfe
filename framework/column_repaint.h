// SPDX-License-Identifier: GPL-3.0-or-later
// A tree view repaints what a column's resize uncovered a moment later, from a timer of its own.
// A new window sizes its columns as it lays itself out, so every such view would paint once
// with the window and once more, whole, right after. Column resizes are painted with the
// window's next paint instead.
#pragma once

class QTreeView;

// Call before the view's columns are first sized.
void PaintColumnResizesAtOnce(QTreeView &view);
