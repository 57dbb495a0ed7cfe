// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_list_view.h"

#include "framework/document_text.h"
#include "common/codepage.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"
#include "qx6x/ui/burst_statistics.h"
#include "qx6x/ui/element_icons.h"
#include "qx6x/ui/label_delegate.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <string_view>

namespace {

constexpr int kElementRole = Qt::UserRole;
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kDescriptionColumn = 3;
// Count, minimum, maximum, mean, standard deviation and span of a burst's measurements.
constexpr int kFirstFigureColumn = 4;

// Folder rows sort on what their texts stand for: names without regard to case, dates in
// time order.
class ElementRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, kSortRole), b = other.data(column, kSortRole);
        if (a.isValid() && b.isValid())
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// The label and value of each line of a description (label, TAB, value, CR LF).
std::vector<std::pair<std::string, std::string>> DescriptionRows(const std::string &text)
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        rows.emplace_back(line.substr(0, tab),
                          tab == std::string::npos ? std::string() : line.substr(tab + 1));
        start = end + 2;
    }
    return rows;
}

QString DateText(const OleDateTime &created)
{
    const QDateTime date = QDateTime::fromString(QString::fromStdString(OleDateTimeText(created)),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

}  // namespace

CQX6xListView::CQX6xListView(CQX6xDocument *document, CQX6xTreeView *tree,
                             std::function<InstrumentType()> instrument, QWidget *parent)
    : QTreeWidget(parent), m_document(document), m_tree(tree), m_instrument(std::move(instrument))
{
    setObjectName(QStringLiteral("CQX6xListView"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setIconSize(QSize(16, 16));
    setBackgroundRole(QPalette::Base);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CQX6xListView::SortBy);
    setItemDelegate(
        new LabelDelegate([this](const QModelIndex &index,
                                 const QString &text) { Rename(itemFromIndex(index), text); },
                          this));
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CQX6xListView::OnDoubleClick);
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

CObjQX6x *CQX6xListView::ElementOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<CObjQX6x *>(item->data(0, kElementRole).value<quintptr>())
                : nullptr;
}

std::vector<CObjQX6x *> CQX6xListView::SelectedElements() const
{
    std::vector<CObjQX6x *> elements;
    if (m_layout != Layout::FolderContents)
        return elements;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (QTreeWidgetItem *row = topLevelItem(i); row->isSelected())
            elements.push_back(ElementOf(row));
    return elements;
}

void CQX6xListView::SetColumns(const QStringList &titles)
{
    if (columnCount() != titles.size() || headerItem()->text(0) != titles.value(0)) {
        setColumnCount(static_cast<int>(titles.size()));
        setHeaderLabels(titles);
    }
}

void CQX6xListView::Refill()
{
    // The rows being replaced may carry elements that are already gone: none is read.
    setUpdatesEnabled(false);
    clear();
    CObjQX6x *selected = m_tree->SelectedElement();
    if (!selected)
        selected = &m_document->Doc().Root();
    m_shown = selected;
    if (auto *configuration = dynamic_cast<CQX6x *>(selected)) {
        m_layout = Layout::ConfigurationParameters;
        FillConfiguration(*configuration);
    } else if (dynamic_cast<CBurst *>(selected)) {
        m_layout = Layout::BurstMeasurements;
        FillBurst();
    } else {
        m_layout = Layout::FolderContents;
        FillFolder();
    }
    setUpdatesEnabled(true);
}

void CQX6xListView::FillFolder()
{
    header()->setSortIndicatorShown(m_sortColumn >= 0);
    SetColumns({tr("Name"), tr("Type"), tr("Date"), tr("Description"), tr("Count"), tr("Min"),
                tr("Max"), tr("Mean"), tr("Std dev"), tr("Span")});
    const auto &folder = static_cast<const CRep &>(*m_shown);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(static_cast<qsizetype>(folder.GetCount()));
    for (std::size_t i = 0; i < folder.GetCount(); ++i) {
        CObjQX6x *element = folder.GetAt(i);
        auto *row = new ElementRow;
        const QString name = FromDoc(element->name);
        row->setText(0, name);
        row->setIcon(0, ElementIcon(element->GetImageIndex(false)));
        row->setText(1, QString::fromStdString(element->GetTypeName()));
        row->setText(2, DateText(element->created));
        row->setText(3, FromDoc(element->GetSummary()));
        row->setData(0, kElementRole, QVariant::fromValue(reinterpret_cast<quintptr>(element)));
        row->setData(0, kSortRole, name.toCaseFolded());
        row->setData(2, kSortRole, element->created.date);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        if (const auto *burst = dynamic_cast<const CBurst *>(element))
            SetFigures(*row, *burst);
        rows.push_back(row);
    }
    addTopLevelItems(rows);
    for (int column = 0; column < columnCount(); ++column)
        resizeColumnToContents(column);
    // A long summary would push the figures out of sight.
    setColumnWidth(kDescriptionColumn, std::min(columnWidth(kDescriptionColumn), 420));
    if (m_sortColumn >= 0 && m_sortColumn < columnCount())
        sortItems(m_sortColumn, m_sortOrder);
}

void CQX6xListView::FillConfiguration(const CQX6x &configuration)
{
    header()->setSortIndicatorShown(false);
    SetColumns({tr("Parameter"), tr("Value")});
    auto rows = DescriptionRows(configuration.GetDescription(m_instrument()));
    if (!rows.empty())
        rows.front().first = "Name:";
    QList<QTreeWidgetItem *> items;
    for (const auto &[label, value] : rows) {
        auto *row = new QTreeWidgetItem({FromDoc(label), FromDoc(value)});
        row->setData(0, kElementRole, QVariant::fromValue(reinterpret_cast<quintptr>(m_shown)));
        items.push_back(row);
    }
    addTopLevelItems(items);
    setColumnWidth(0, 200);
    setColumnWidth(1, 600);
}

void CQX6xListView::FillBurst()
{
    header()->setSortIndicatorShown(false);
    SetColumns({tr("Parameter"), tr("Value")});
    const auto &burst = static_cast<const CBurst &>(*m_shown);
    auto header = DescriptionRows(burst.GetDescription(m_instrument()));
    if (!header.empty())
        header.front().first = "Name:";
    QList<QTreeWidgetItem *> items;
    const auto carry = QVariant::fromValue(reinterpret_cast<quintptr>(m_shown));
    for (const auto &[label, value] : header) {
        if (label == "Measurements List:") {
            for (const BurstStatisticLine &line : BurstStatisticLines(burst)) {
                auto *row = new QTreeWidgetItem({line.label, line.value});
                row->setData(0, kElementRole, carry);
                MarkIfDiffers(*row, 1, line.differs);
                items.push_back(row);
            }
            auto *gap = new QTreeWidgetItem({QString(), QString()});
            gap->setData(0, kElementRole, carry);
            items.push_back(gap);
        }
        auto *row = new QTreeWidgetItem({FromDoc(label), FromDoc(value)});
        row->setData(0, kElementRole, carry);
        items.push_back(row);
        if (label == "Measurements List:")
            break;
    }
    items.reserve(items.size() + burst.Count());
    for (std::size_t i = 0; i < static_cast<std::size_t>(burst.Count()); ++i) {
        auto *row =
            new QTreeWidgetItem({FromDoc(burst.TimeText(i)), FromDoc(burst.ValueText(i, ' '))});
        row->setData(0, kElementRole, carry);
        items.push_back(row);
    }
    addTopLevelItems(items);
    setColumnWidth(0, 200);
    setColumnWidth(1, 600);
}

void CQX6xListView::MarkIfDiffers(QTreeWidgetItem &row, int column, bool differs) const
{
    if (!differs)
        return;
    row.setIcon(column, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    row.setToolTip(column, DiffersTip());
}

void CQX6xListView::SetFigures(QTreeWidgetItem &row, const CBurst &burst) const
{
    const BurstFigureCells cells = BurstFigures(burst);
    const QString texts[] = {cells.count, cells.minimum, cells.maximum,
                             cells.mean,  cells.stddev,  cells.span};
    for (int i = 0; i < 6; ++i) {
        row.setText(kFirstFigureColumn + i, texts[i]);
        row.setTextAlignment(kFirstFigureColumn + i, Qt::AlignRight | Qt::AlignVCenter);
    }
    row.setData(kFirstFigureColumn, kSortRole, cells.count.toLongLong());
    MarkIfDiffers(row, kFirstFigureColumn + 1, cells.minimumDiffers);
    MarkIfDiffers(row, kFirstFigureColumn + 2, cells.maximumDiffers);
    MarkIfDiffers(row, kFirstFigureColumn + 3, cells.meanDiffers);
}

void CQX6xListView::SortBy(int column)
{
    // Parameters and measurements keep their order; a folder's elements sort on a click, and a
    // second click on the same column reverses the order.
    if (m_layout != Layout::FolderContents)
        return;
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_sortColumn = column;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_sortOrder);
    sortItems(column, m_sortOrder);
}

void CQX6xListView::OnDoubleClick(QTreeWidgetItem *item)
{
    const int row = indexOfTopLevelItem(item);
    switch (m_layout) {
    case Layout::FolderContents: m_tree->SelectElement(ElementOf(item)); break;
    case Layout::ConfigurationParameters: {
        auto *configuration = static_cast<CQX6x *>(m_shown);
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

void CQX6xListView::Rename(QTreeWidgetItem *item, const QString &text)
{
    if (m_layout == Layout::FolderContents)
        m_document->RenameElement(ElementOf(item), text);
}

void CQX6xListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(QPoint(5, 5));
    emit ContextMenuRequested(pos);
}
