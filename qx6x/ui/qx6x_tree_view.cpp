// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_tree_view.h"

#include "common/codepage.h"
#include "framework/column_repaint.h"
#include "qx6x/ui/element_icons.h"
#include "qx6x/ui/label_delegate.h"
#include "qx6x/ui/qx6x_document.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <unordered_map>
#include <unordered_set>

namespace {

// Each item stores its element's address as a quintptr under this role. NewItem writes it and
// ElementOf reads it back.
constexpr int kElementRole = Qt::UserRole;

}  // namespace

CQX6xTreeView::CQX6xTreeView(CQX6xDocument *document, QWidget *parent)
    : QTreeWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("CQX6xTreeView"));
    PaintColumnResizesAtOnce(*this);
    setAccessibleName(tr("Folders of the document"));
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks never open the editor, only the edit key or StartRename. The delegate hands the
    // finished text to Rename, and Rename passes it to the document rather than changing the item
    // itself.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setItemDelegate(
        new LabelDelegate([this](const QModelIndex &index,
                                 const QString &text) { Rename(itemFromIndex(index), text); },
                          this));
    connect(this, &QTreeWidget::currentItemChanged, this, &CQX6xTreeView::SelectionChanged);

    CRep &root = m_document->Doc().Root();
    // The root item is built and filled before the observer is added. From then on every document
    // change resynchronises the whole tree.
    m_root = NewItem(&root);
    addTopLevelItem(m_root);
    Synchronize();
    // The root is expanded only after Synchronize has given it children.
    m_root->setExpanded(true);
    m_observer = m_document->Doc().AddObserver([this] { Synchronize(); });
}

CQX6xTreeView::~CQX6xTreeView()
{
    // Removing the observer here keeps the document from calling Synchronize on a destroyed view.
    m_document->Doc().RemoveObserver(m_observer);
}

CObjQX6x *CQX6xTreeView::ElementOf(const QTreeWidgetItem *item)
{
    // A null item gives a null element, so with nothing selected SelectedElement returns null.
    return item ? reinterpret_cast<CObjQX6x *>(item->data(0, kElementRole).value<quintptr>())
                : nullptr;
}

QTreeWidgetItem *CQX6xTreeView::NewItem(CObjQX6x *element)
{
    auto *item = new QTreeWidgetItem;
    item->setData(0, kElementRole, QVariant::fromValue(reinterpret_cast<quintptr>(element)));
    item->setIcon(0, ElementItemIcon(*element));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

void CQX6xTreeView::Synchronize()
{
    CRep &root = m_document->Doc().Root();
    m_root->setText(0, QString::fromStdString(Cp1252ToUtf8(root.name)));
    SynchronizeItem(m_root, root);
}

void CQX6xTreeView::SynchronizeItem(QTreeWidgetItem *item, const CRep &folder)
{
    // Items of elements that left the folder go first, before anything could read them.
    std::unordered_set<const CObjQX6x *> present;
    for (std::size_t i = 0; i < folder.GetCount(); ++i)
        present.insert(folder.GetAt(i));
    std::unordered_map<const CObjQX6x *, QTreeWidgetItem *> children;
    // The loop walks backwards so that takeChild(i) never shifts an index still to be visited.
    // Items whose element has left the folder are deleted. When two items carry the same element,
    // the one with the highest index is kept and the others are deleted.
    for (int i = item->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *child = item->child(i);
        const CObjQX6x *element = ElementOf(child);
        if (present.count(element) == 0 || children.count(element) != 0)
            delete item->takeChild(i);
        else
            children.emplace(element, child);
    }
    // Existing items stay where they are and new elements are appended at the end. For example,
    // with items A, B and a new element C, the tree shows A, B, C.
    for (std::size_t i = 0; i < folder.GetCount(); ++i) {
        CObjQX6x *element = folder.GetAt(i);
        QTreeWidgetItem *child;
        if (auto found = children.find(element); found != children.end()) {
            child = found->second;
        } else {
            child = NewItem(element);
            item->addChild(child);
        }
        const QString name = QString::fromStdString(Cp1252ToUtf8(element->name));
        if (child->text(0) != name)
            child->setText(0, name);
        // Only folders recurse; any other element stays a leaf item.
        if (const auto *sub = dynamic_cast<const CRep *>(element))
            SynchronizeItem(child, *sub);
    }
}

void CQX6xTreeView::Rename(QTreeWidgetItem *item, const QString &text)
{
    m_document->RenameElement(ElementOf(item), text);
}

CObjQX6x *CQX6xTreeView::SelectedElement() const
{
    return ElementOf(currentItem());
}

bool CQX6xTreeView::IsRootSelected() const
{
    return currentItem() == m_root;
}

CRep *CQX6xTreeView::CurrentFolder() const
{
    // The search walks up from the selection to the first item whose element is a folder. The root
    // is the fallback when nothing is selected.
    for (QTreeWidgetItem *item = currentItem(); item; item = item->parent())
        if (auto *folder = dynamic_cast<CRep *>(ElementOf(item)))
            return folder;
    return &m_document->Doc().Root();
}

QTreeWidgetItem *CQX6xTreeView::ItemOf(const CObjQX6x *element) const
{
    // Depth-first search over every item with an explicit stack; it returns null when no item
    // carries the element.
    std::vector<QTreeWidgetItem *> pending{m_root};
    while (!pending.empty()) {
        QTreeWidgetItem *item = pending.back();
        pending.pop_back();
        if (ElementOf(item) == element)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
    return nullptr;
}

void CQX6xTreeView::SelectElement(const CObjQX6x *element)
{
    if (QTreeWidgetItem *item = ItemOf(element)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

void CQX6xTreeView::StartRename(const CObjQX6x *element)
{
    // A null element means the current item; with neither, nothing is edited.
    QTreeWidgetItem *item = element ? ItemOf(element) : currentItem();
    if (!item)
        return;
    setCurrentItem(item);
    scrollToItem(item);
    // The view takes focus before editItem so the editor opens in the active widget.
    setFocus();
    editItem(item, 0);
}

void CQX6xTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    QPoint pos = event->globalPos();
    // For a mouse click, the item under the pointer becomes current first, so the menu acts on it.
    // A keyboard request has no pointer, so the menu opens just inside the view's top-left corner.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (QTreeWidgetItem *item = itemAt(event->pos()))
            setCurrentItem(item);
    } else {
        pos = mapToGlobal(QPoint(5, 5));
    }
    emit ContextMenuRequested(pos);
}
