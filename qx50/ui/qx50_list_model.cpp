// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_list_model.h"

#include "framework/document_text.h"
#include "qx50/document.h"
#include "qx50/ui/alarm_icons.h"

#include <algorithm>
#include <numeric>
#include <utility>

// The titles are taken once, here, and answer every header request for the model's life; a section
// past the end of the list gets an empty title from QStringList::value.
CQX50ListModel::CQX50ListModel(QStringList titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles))
{
}

void CQX50ListModel::Show(const CQX50Doc *document, std::optional<std::size_t> object)
{
    beginResetModel();
    m_document = document;
    m_object = object;
    const std::vector<CTest> *tests = Tests();
    const std::size_t count = tests ? tests->size() : 0;
    // Rows start in document order: with three tests m_order becomes {0, 1, 2}. The text cache is
    // emptied so that each row's texts are rebuilt from the newly shown document the first time it
    // is drawn.
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    m_texts.assign(count, std::nullopt);
    endResetModel();
}

void CQX50ListModel::SortRows(const std::function<bool(const CTest &, const CTest &)> &less)
{
    const std::vector<CTest> *shown = Tests();
    // A size that differs from m_order means the object's tests changed since the last Show, so
    // m_order no longer describes them and sorting does nothing.
    if (!shown || shown->size() != m_order.size())
        return;
    const std::vector<CTest> &tests = *shown;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the selection and the current row, are captured with the old
    // order so each can be moved to the row its test lands on.
    const QModelIndexList before = persistentIndexList();
    const std::vector<std::size_t> previous = m_order;
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](std::size_t a, std::size_t b) { return less(tests[a], tests[b]); });
    // rowOf inverts the new order, mapping a test position to its new row. Example: previous {0,
    // 1, 2} sorted to {2, 0, 1} gives rowOf = {1, 2, 0}, so an index at old row 0 (test 0) moves
    // to row 1.
    std::vector<int> rowOf(m_order.size());
    for (std::size_t r = 0; r < m_order.size(); ++r)
        rowOf[m_order[r]] = int(r);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << createIndex(rowOf[previous[std::size_t(index.row())]], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CQX50ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int CQX50ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kListColumnCount);
}

QVariant CQX50ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return m_titles.value(section);
}

const std::vector<CTest> *CQX50ListModel::Tests() const
{
    // Null when no document or object is shown, or when the object index now lies past the end of
    // the document's objects.
    if (!m_document || !m_object || *m_object >= m_document->GetObjects().size())
        return nullptr;
    return &m_document->GetObjects()[*m_object].GetTests();
}

const CQX50ListModel::Texts &CQX50ListModel::TextsOf(const CTest &test, std::size_t position) const
{
    // The cache is indexed by test position, not by row, so it stays valid across sorting; the
    // first request for any column of a test fills all its columns at once.
    std::optional<Texts> &texts = m_texts[position];
    if (!texts) {
        const auto columns = ListColumnTexts(test);
        texts.emplace();
        for (std::size_t c = 0; c < kListColumnCount; ++c)
            (*texts)[c] = FromDoc(columns[c]);
    }
    return *texts;
}

QVariant CQX50ListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The row is mapped through m_order to a test position, and the bound check below answers
    // nothing for a test removed since Show.
    const std::size_t position = m_order[std::size_t(index.row())];
    const std::vector<CTest> *tests = Tests();
    if (!tests || position >= tests->size())
        return {};
    const CTest &test = (*tests)[position];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return TextsOf(test, position)[std::size_t(column)];
    case Qt::DecorationRole: return column == 0 ? QVariant(TestIcon(test)) : QVariant();
    case Qt::ToolTipRole:
        // Column 0's tip explains the icon; the other columns pass their own text to
        // ErrTextToolTip, with the last flag true only for column 2.
        return column == 0 ? TestIconToolTip(test)
                           : ErrTextToolTip(test, TextsOf(test, position)[std::size_t(column)],
                                            column == 2);
    default: return {};
    }
}
