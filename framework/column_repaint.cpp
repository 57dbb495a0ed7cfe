// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/column_repaint.h"

#include <QHeaderView>
#include <QTreeView>

void PaintColumnResizesAtOnce(QTreeView &view)
{
    QHeaderView *header = view.header();
    QObject::disconnect(header, SIGNAL(sectionResized(int, int, int)), &view,
                        SLOT(columnResized(int, int, int)));
    QObject::connect(header, &QHeaderView::sectionResized, &view, [&view](int column) {
        // A hidden view lays itself out as it is shown.
        if (!view.isVisible())
            return;
        // What the view's own handler does, without waiting: the scroll range follows the
        // columns' length, and everything from the column's left edge on moves.
        QMetaObject::invokeMethod(&view, "updateGeometries", Qt::DirectConnection);
        const int x = view.columnViewportPosition(column);
        const QRect viewport = view.viewport()->rect();
        view.viewport()->update(view.isRightToLeft()
                                    ? QRect(0, 0, x + view.columnWidth(column), viewport.height())
                                    : QRect(x, 0, viewport.width() - x, viewport.height()));
    });
}
