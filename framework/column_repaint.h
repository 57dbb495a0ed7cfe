// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's tree and table views repaint what a column's resize uncovered a moment later, from a
// timer of their own. A window sizes its columns as it lays itself out, and a list sizes them
// again for what it shows, so every such view would paint once with the window and once more,
// whole, right after. Column resizes are painted with the window's next paint instead.
#pragma once

class QTableView;
class QTreeView;

// Call before the view's columns are first sized.
void PaintColumnResizesAtOnce(QTreeView &view);
void PaintColumnResizesAtOnce(QTableView &view);
