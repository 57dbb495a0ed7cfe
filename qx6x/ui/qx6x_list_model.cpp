// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_list_model.h"

#include "framework/document_text.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"
#include "qx6x/ui/burst_statistics.h"
#include "qx6x/ui/element_icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStyle>
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace {

// The label and value of each line of a description (label, TAB, value, CR LF).
std::vector<std::pair<std::string, std::string>> DescriptionRows(const std::string &text)
{
    // Each line is split at its first TAB; a line with no TAB gives its whole text as the label
    // and an empty value. A final CR LF adds no empty row, since start then passes the end. For
    // example, "Name:\tA\r\nX" gives ("Name:", "A") and ("X", "").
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
    // The date goes through its text form and is parsed with a fixed pattern; text that doesn't
    // match gives an invalid date and so an empty cell.
    const QDateTime date = QDateTime::fromString(QString::fromStdString(OleDateTimeText(created)),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

}  // namespace

// The instrument is asked for through the function each time lines are filled, not once here.
CQX6xListModel::CQX6xListModel(std::function<InstrumentType()> instrument, QObject *parent)
    : QAbstractTableModel(parent), m_instrument(std::move(instrument)),
      m_differsIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
}

CQX6xListModel::Layout CQX6xListModel::LayoutOf(const CObjQX6x &element)
{
    // Any element that is neither a configuration nor a burst gets the folder layout, and
    // FillFolder then reads it as a CRep.
    if (dynamic_cast<const CQX6x *>(&element))
        return Layout::ConfigurationParameters;
    if (dynamic_cast<const CBurst *>(&element))
        return Layout::BurstMeasurements;
    return Layout::FolderContents;
}

void CQX6xListModel::Show(CObjQX6x *element)
{
    // The reset brackets both dropping the old rows and building the new ones, so views re-read
    // everything and never read a row from the element shown before.
    beginResetModel();
    Forget();
    m_shown = element;
    m_layout = LayoutOf(*element);
    if (m_layout == Layout::FolderContents)
        FillFolder();
    else
        FillLines();
    endResetModel();
}

void CQX6xListModel::Clear()
{
    beginResetModel();
    Forget();
    endResetModel();
}

void CQX6xListModel::Forget()
{
    // The layout is kept, so after Clear every layout counts zero rows: an empty m_order, or no
    // lines and no measurements.
    m_shown = nullptr;
    m_folder.clear();
    m_order.clear();
    m_lines.clear();
    m_burst = nullptr;
    m_measurements = 0;
}

void CQX6xListModel::FillFolder()
{
    // Each row's texts, sort keys and flags are made once here; data and sort only read them.
    const auto &folder = static_cast<const CRep &>(*m_shown);
    m_folder.reserve(folder.GetCount());
    for (std::size_t i = 0; i < folder.GetCount(); ++i) {
        FolderRow row;
        row.element = folder.GetAt(i);
        row.texts[0] = FromDoc(row.element->name);
        row.texts[1] = QString::fromStdString(row.element->GetTypeName());
        row.texts[2] = DateText(row.element->created);
        row.texts[3] = FromDoc(row.element->GetSummary());
        row.nameKey = row.texts[0].toCaseFolded();
        row.date = row.element->created.date;
        if (const auto *burst = dynamic_cast<const CBurst *>(row.element)) {
            const BurstFigureCells cells = BurstFigures(*burst);
            const QString figures[] = {cells.count, cells.minimum, cells.maximum,
                                       cells.mean,  cells.stddev,  cells.span};
            std::copy(std::begin(figures), std::end(figures),
                      row.texts.begin() + kFirstFigureColumn);
            // Count is set for every burst row, even if its text doesn't parse (it then reads 0).
            // Its figures then align right and sort as numbers; other rows leave it empty.
            row.count = cells.count.toLongLong();
            // A bit's position is its column: minimum is column 5, maximum 6, mean 7, so a minimum
            // that differs sets 1 << 5 = 32.
            row.differs = (cells.minimumDiffers ? 1u << (kFirstFigureColumn + 1) : 0) |
                          (cells.maximumDiffers ? 1u << (kFirstFigureColumn + 2) : 0) |
                          (cells.meanDiffers ? 1u << (kFirstFigureColumn + 3) : 0);
        }
        m_folder.push_back(std::move(row));
    }
    // Until a sort, row r shows m_folder[r].
    m_order.resize(m_folder.size());
    std::iota(m_order.begin(), m_order.end(), 0);
}

void CQX6xListModel::FillLines()
{
    const InstrumentType instrument = m_instrument();
    const auto *burst = dynamic_cast<const CBurst *>(m_shown);
    // A burst's measurements are read row by row, never as one description text.
    auto rows =
        DescriptionRows(burst ? burst->HeaderDescription() : m_shown->GetDescription(instrument));
    // The first row is labelled "Name:" whatever label the description gave it.
    if (!rows.empty())
        rows.front().first = "Name:";
    for (const auto &[label, value] : rows) {
        // The statistic lines and an empty separator go just before the "Measurements List:" line,
        // which stays last in m_lines; the measurements themselves follow as rows past m_lines.
        if (burst && label == "Measurements List:") {
            for (const BurstStatisticLine &line : BurstStatisticLines(*burst))
                m_lines.push_back({line.label, line.value, line.differs});
            m_lines.push_back({});
        }
        m_lines.push_back({FromDoc(label), FromDoc(value)});
    }
    if (burst) {
        m_burst = burst;
        // The count is taken once here; rowCount keeps using it until the next Show.
        m_measurements = burst->Count();
    }
}

CObjQX6x *CQX6xListModel::ElementAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // In the parameter and measurement layouts every valid row stands for the element shown.
    return m_layout == Layout::FolderContents
               ? m_folder[std::size_t(m_order[std::size_t(row)])].element
               : m_shown;
}

QModelIndex CQX6xListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Asked of every row when the list lays them out: answered without further questions.
    if (parent.isValid() || row < 0 || column < 0 || row >= CQX6xListModel::rowCount() ||
        column >= CQX6xListModel::columnCount())
        return {};
    return createIndex(row, column);
}

int CQX6xListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // For example, 12 header lines and 1000 measurements give 1012 rows.
    return m_layout == Layout::FolderContents ? int(m_order.size())
                                              : int(m_lines.size()) + m_measurements;
}

int CQX6xListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Parameters and measurements share two columns: label and value.
    return m_layout == Layout::FolderContents ? kFolderColumns : 2;
}

QVariant CQX6xListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (m_layout != Layout::FolderContents)
        return section == 0 ? QCoreApplication::translate("CQX6xListView", "Parameter")
                            : QCoreApplication::translate("CQX6xListView", "Value");
    switch (section) {
    case 0: return QCoreApplication::translate("CQX6xListView", "Name");
    case 1: return QCoreApplication::translate("CQX6xListView", "Type");
    case 2: return QCoreApplication::translate("CQX6xListView", "Date");
    case 3: return QCoreApplication::translate("CQX6xListView", "Description");
    case 4: return QCoreApplication::translate("CQX6xListView", "Count");
    case 5: return QCoreApplication::translate("CQX6xListView", "Min");
    case 6: return QCoreApplication::translate("CQX6xListView", "Max");
    case 7: return QCoreApplication::translate("CQX6xListView", "Mean");
    case 8: return QCoreApplication::translate("CQX6xListView", "Std dev");
    case 9: return QCoreApplication::translate("CQX6xListView", "Span");
    default: return {};
    }
}

Qt::ItemFlags CQX6xListModel::flags(const QModelIndex &index) const
{
    // Asked of every row too, without further questions.
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Only the name column of a folder's rows can be edited; its edits go to the delegate's
    // rename.
    if (index.column() == 0 && m_layout == Layout::FolderContents)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant CQX6xListModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes, and indexes that belong to another model, get no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (m_layout == Layout::FolderContents)
        return FolderData(m_folder[std::size_t(m_order[std::size_t(index.row())])], index.column(),
                          role);
    return LineData(index.row(), index.column(), role);
}

QVariant CQX6xListModel::FolderData(const FolderRow &row, int column, int role) const
{
    // Columns run from 0 to 9, so every bit falls inside the 32-bit mask.
    const bool differs = (row.differs >> column) & 1u;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return row.texts[std::size_t(column)];
    case Qt::DecorationRole:
        // Column 0 shows the element's own icon; a figure column shows the warning icon only where
        // its bit is set.
        if (column == 0)
            return ElementIcon(row.element->GetImageIndex(false));
        return differs ? QVariant(m_differsIcon) : QVariant();
    case Qt::ToolTipRole: return differs ? QVariant(DiffersTip()) : QVariant();
    case Qt::TextAlignmentRole:
        // Only burst rows align right; other rows have empty texts in the figure columns.
        if (column >= kFirstFigureColumn && row.count)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default: return {};
    }
}

QVariant CQX6xListModel::LineData(int row, int column, int role) const
{
    // Rows below m_lines.size() come from the stored lines; the rest are measurements, made only
    // when asked for.
    if (std::size_t(row) < m_lines.size()) {
        const Line &line = m_lines[std::size_t(row)];
        const bool differs = column == 1 && line.differs;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return column == 0 ? line.label : line.value;
        case Qt::DecorationRole: return differs ? QVariant(m_differsIcon) : QVariant();
        case Qt::ToolTipRole: return differs ? QVariant(DiffersTip()) : QVariant();
        default: return {};
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // For example, with 12 lines, row 15 shows measurement 3. Measurement rows answer only display
    // and edit roles.
    const auto i = std::size_t(row) - m_lines.size();
    return column == 0 ? FromDoc(m_burst->TimeText(i)) : FromDoc(m_burst->ValueText(i, ' '));
}

bool CQX6xListModel::Less(const FolderRow &a, const FolderRow &b, int column) const
{
    // Names compare by case-folded key, dates by their number, and counts as numbers when both
    // rows have one. Every other case, including a Count column where one row lacks a count, falls
    // back to locale-aware comparison of the texts.
    switch (column) {
    case 0: return a.nameKey < b.nameKey;
    case 2: return a.date < b.date;
    case kFirstFigureColumn:
        if (a.count && b.count)
            return *a.count < *b.count;
        break;
    default: break;
    }
    return QString::localeAwareCompare(a.texts[std::size_t(column)], b.texts[std::size_t(column)]) <
           0;
}

void CQX6xListModel::sort(int column, Qt::SortOrder order)
{
    // Parameter and measurement rows keep their order, and a column out of range changes nothing.
    if (m_layout != Layout::FolderContents || column < 0 || column >= kFolderColumns)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The order before sorting is kept so that each persistent index can be traced back to its
    // element.
    const std::vector<int> previous = m_order;
    std::vector<int> rowOf(m_order.size());
    // The stable sort starts from the present order. Descending swaps the operands rather than
    // reversing the result, so equal rows keep their earlier order either way.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const FolderRow &left = m_folder[std::size_t(a)], &right = m_folder[std::size_t(b)];
        return order == Qt::AscendingOrder ? Less(left, right, column) : Less(right, left, column);
    });
    // rowOf maps an element's position in m_folder to its new row.
    for (std::size_t r = 0; r < m_order.size(); ++r)
        rowOf[std::size_t(m_order[r])] = int(r);
    // Selections and the current row follow their elements to where they now stand.
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << createIndex(rowOf[std::size_t(previous[std::size_t(index.row())])],
                             index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
