// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/burst_list.h"

#include <QMouseEvent>
#include <QStyleOptionViewItem>

// Selection takes whole rows and can be extended with Ctrl and Shift; a plain click on a check box
// never reaches this selection handling, because mousePressEvent takes it first.
CBurstList::CBurstList(QWidget *parent) : QTreeWidget(parent)
{
    setAccessibleName(tr("Bursts of the graph"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);

    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

// The style option is built as the view would paint the cell in column 0, so this hit-test
// rectangle matches where the check box is drawn. Without a valid icon size, a 16 by 16 decoration
// is assumed.
QRect CBurstList::CheckIndicatorRect(const QTreeWidgetItem *item) const
{
    const QModelIndex index = indexFromItem(item, 0);
    // An item with no index in this view gets an empty rectangle, which contains no point.
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(16, 16);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

QTreeWidgetItem *CBurstList::ItemUnderCheckBox(const QPoint &pos) const
{
    QTreeWidgetItem *item = itemAt(pos);
    // Only rows that can be ticked have a check box to hit.
    if (!item || !(item->flags() & Qt::ItemIsUserCheckable))
        return nullptr;
    return CheckIndicatorRect(item).contains(pos) ? item : nullptr;
}

void CBurstList::mousePressEvent(QMouseEvent *event)
{
    // Cleared on every press, so that a flag left from an earlier press cannot swallow a later
    // release.
    m_pressedOnCheckBox = false;
    // Only a plain left press toggles; with Ctrl or Shift the press goes to the base class, so the
    // selection extends as usual.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        if (QTreeWidgetItem *item = ItemUnderCheckBox(event->position().toPoint())) {
            m_pressedOnCheckBox = true;
            item->setCheckState(0,
                                item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            // Not passed on, so the selection and the current item stay as they were.
            event->accept();
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void CBurstList::mouseReleaseEvent(QMouseEvent *event)
{
    // The release that ends a handled press is swallowed too, so the base class never sees half a
    // click.
    if (m_pressedOnCheckBox) {
        m_pressedOnCheckBox = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CBurstList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click on a check box is a second toggle, not an edit.
    if (event->button() == Qt::LeftButton && ItemUnderCheckBox(event->position().toPoint())) {
        // The press handler toggles the box a second time and sets the flag, so the release that
        // follows is swallowed as well.
        mousePressEvent(event);
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}
