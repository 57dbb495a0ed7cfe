// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/column_repaint.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace {

void PaintAtOnce(QAbstractItemView &view, QHeaderView &columns)
{
    QObject::disconnect(&columns, SIGNAL(sectionResized(int, int, int)), &view,
                        SLOT(columnResized(int, int, int)));
    QObject::connect(&columns, &QHeaderView::sectionResized, &view, [&view, &columns](int column) {
        // A hidden view lays itself out as it is shown.
        if (!view.isVisible())
            return;
        // What the view's own handler does, without waiting: the scroll range follows the
        // columns' length, and everything from the column's left edge on moves.
        QMetaObject::invokeMethod(&view, "updateGeometries", Qt::DirectConnection);
        const int x = columns.sectionViewportPosition(column);
        const QRect viewport = view.viewport()->rect();
        view.viewport()->update(view.isRightToLeft()
                                    ? QRect(0, 0, x + columns.sectionSize(column), viewport.height())
                                    : QRect(x, 0, viewport.width() - x, viewport.height()));
    });
}

}  // namespace

void PaintColumnResizesAtOnce(QTreeView &view)
{
    PaintAtOnce(view, *view.header());
}

void PaintColumnResizesAtOnce(QTableView &view)
{
    PaintAtOnce(view, *view.horizontalHeader());
}
