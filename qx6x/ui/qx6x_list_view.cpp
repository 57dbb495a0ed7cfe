// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_list_view.h"

#include "framework/column_repaint.h"
#include "framework/window_layout.h"
#include "qx6x/qx6x.h"
#include "qx6x/ui/label_delegate.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

const QString kFolderColumnsKey = QStringLiteral("QX6x/FolderColumns");
const QString kParameterColumnsKey = QStringLiteral("QX6x/ParameterColumns");

// The view frames the current row whole; its cells frame nothing of their own.
class RowFocusDelegate : public LabelDelegate {
public:
    using LabelDelegate::LabelDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        LabelDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

CQX6xListView::CQX6xListView(CQX6xDocument *document, CQX6xTreeView *tree,
                             std::function<InstrumentType()> instrument, QWidget *parent)
    : QTableView(parent), m_document(document), m_tree(tree),
      m_model(new CQX6xListModel(std::move(instrument), this))
{
    setObjectName(QStringLiteral("CQX6xListView"));
    PaintColumnResizesAtOnce(*this);
    setModel(m_model);
    setAccessibleName(tr("Contents of the selected folder"));
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(16, 16));
    setBackgroundRole(QPalette::Base);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header()->setHighlightSections(false);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CQX6xListView::SortBy);
    // The widths the user gives the columns, each layout its own; the last column takes what
    // room is left.
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_settingWidths && column + 1 < m_model->columnCount())
            layout::StoreColumnWidths(ColumnsKey(), *header());
    });
    setItemDelegate(new RowFocusDelegate(
        [this](const QModelIndex &index, const QString &text) { Rename(index, text); }, this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQX6xListView::SelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, &CQX6xListView::OnDoubleClick);
    connect(tree, &CQX6xTreeView::SelectionChanged, this, &CQX6xListView::Refill);
    // Registered after the tree's: the tree has let go of every removed element by the time
    // the list asks it what is selected.
    m_observer = m_document->Doc().AddObserver([this] { Refill(); });
    Refill();
}

CQX6xListView::~CQX6xListView()
{
    m_document->Doc().RemoveObserver(m_observer);
}

std::vector<CObjQX6x *> CQX6xListView::SelectedElements() const
{
    std::vector<CObjQX6x *> elements;
    if (CurrentLayout() != Layout::FolderContents)
        return elements;
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : rows)
        elements.push_back(m_model->ElementAt(row.row()));
    return elements;
}

bool CQX6xListView::EditSelectedName()
{
    if (CurrentLayout() != Layout::FolderContents)
        return false;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.size() != 1)
        return false;
    edit(rows.front().siblingAtColumn(0));
    return true;
}

void CQX6xListView::Refill()
{
    // What was selected may be gone: the selection is let go of before any row is read.
    selectionModel()->clear();
    CObjQX6x *selected = m_tree->SelectedElement();
    CObjQX6x *element = selected ? selected : &m_document->Doc().Root();
    m_settingWidths = true;
    // Rows as high as the first, as in a tree list: a folder's have icons, other rows none.
    const int height = RowHeight(CQX6xListModel::LayoutOf(*element) == Layout::FolderContents);
    if (height != verticalHeader()->defaultSectionSize()) {
        // Each row there is would be resized and tell the view so on its own: the rows go first.
        m_model->Clear();
        verticalHeader()->setDefaultSectionSize(height);
    }
    m_model->Show(element);
    header()->setSortIndicatorShown(CurrentLayout() == Layout::FolderContents && m_sortColumn >= 0);
    SetColumnWidths();
    m_settingWidths = false;
    if (CurrentLayout() == Layout::FolderContents && m_sortColumn >= 0)
        m_model->sort(m_sortColumn, m_sortOrder);
    // Laid out now rather than from the view's own timer, which would paint every row a second
    // time right after the window's next paint.
    doItemsLayout();
}

QString CQX6xListView::ColumnsKey() const
{
    return CurrentLayout() == Layout::FolderContents ? kFolderColumnsKey : kParameterColumnsKey;
}

int CQX6xListView::RowHeight(bool icons) const
{
    // What the delegate would ask of the style for a cell of one line, with an icon or without.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    if (icons) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = iconSize();
    }
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

void CQX6xListView::SetColumnWidths()
{
    if (layout::RestoreColumnWidths(ColumnsKey(), *header()))
        return;
    if (CurrentLayout() != Layout::FolderContents) {
        setColumnWidth(0, 200);
        setColumnWidth(1, 600);
        return;
    }
    for (int column = 0; column < m_model->columnCount(); ++column)
        resizeColumnToContents(column);
    // A long summary would push the figures out of sight.
    setColumnWidth(CQX6xListModel::kDescriptionColumn,
                   std::min(columnWidth(CQX6xListModel::kDescriptionColumn), 420));
}

void CQX6xListView::SortBy(int column)
{
    // Parameters and measurements keep their order; a folder's elements sort on a click, and a
    // second click on the same column reverses the order.
    if (CurrentLayout() != Layout::FolderContents)
        return;
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_sortColumn = column;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_sortOrder);
    m_model->sort(column, m_sortOrder);
}

void CQX6xListView::OnDoubleClick(const QModelIndex &index)
{
    const int row = index.row();
    switch (CurrentLayout()) {
    case Layout::FolderContents: m_tree->SelectElement(m_model->ElementAt(row)); break;
    case Layout::ConfigurationParameters: {
        auto *configuration = static_cast<CQX6x *>(ShownElement());
        if (row == 0) {
            m_tree->StartRename(configuration);
            break;
        }
        // The rows follow the configuration's description: current and range, cycle and
        // memory, the two limits, the miscellaneous settings, then temperature.
        int page = -1;
        if (row == 1 || row == 2)
            page = 0;
        else if (row == 3 || row == 4)
            page = 1;
        else if (row == 5 || row == 6)
            page = 2;
        else if (row >= 11 && row <= 14)
            page = 3;
        else if ((row >= 7 && row <= 10) || row == 15)
            page = 4;
        if (page >= 0)
            emit EditConfigurationRequested(configuration, page);
        break;
    }
    case Layout::BurstMeasurements: break;
    }
}

void CQX6xListView::Rename(const QModelIndex &index, const QString &text)
{
    if (CurrentLayout() == Layout::FolderContents)
        m_document->RenameElement(m_model->ElementAt(index.row()), text);
}

void CQX6xListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(QPoint(5, 5));
    emit ContextMenuRequested(pos);
}

QModelIndex CQX6xListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = m_model->rowCount();
    const int column = std::max(currentIndex().column(), 0);
    switch (action) {
    case MoveHome: return m_model->index(0, column);
    case MoveEnd: return m_model->index(rows - 1, column);
    case MoveLeft:
    case MoveRight: {
        QScrollBar *bar = horizontalScrollBar();
        bar->setValue(bar->value() + (action == MoveLeft ? -1 : 1) * bar->singleStep());
        return currentIndex();
    }
    default: return QTableView::moveCursor(action, modifiers);
    }
}

void CQX6xListView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(hasFocus() || viewport()->hasFocus()))
        return;
    QStyleOptionViewItem view;
    initViewItemOption(&view);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(view);
    frame.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor = palette().color(
        group, selectionModel()->isSelected(current) ? QPalette::Highlight : QPalette::Window);
    frame.rect = QRect(-header()->offset(), rowViewportPosition(current.row()), header()->length(),
                       rowHeight(current.row()));
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void CQX6xListView::UpdateRow(int row)
{
    if (row >= 0)
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void CQX6xListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    UpdateRow(previous.row());
    UpdateRow(current.row());
}

void CQX6xListView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    UpdateRow(currentIndex().row());
}

void CQX6xListView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    UpdateRow(currentIndex().row());
}
