// SPDX-License-Identifier: GPL-3.0-or-later
// CQX50ListModel: the rows of the test list, one per test of an object, read from the document
// as they come into sight; sorting reorders the rows, never the document.
#pragma once

#include "qx50/list_columns.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class CQX50Doc;
class CTest;

class CQX50ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // titles: the columns' titles, one per column.
    explicit CQX50ListModel(QStringList titles, QObject *parent = nullptr);

    // Shows the tests of the document's object in document order, in place of every row before;
    // none without an object. The document is read until the next Show, and a row whose test is
    // no longer there shows nothing.
    void Show(const CQX50Doc *document, std::optional<std::size_t> object);
    // The position in the object's list of the test behind a row.
    std::size_t TestAt(int row) const { return m_order[std::size_t(row)]; }
    // Reorders the rows so that less holds between neighbours, keeping equal rows in their
    // present order; selections follow their tests.
    void SortRows(const std::function<bool(const CTest &, const CTest &)> &less);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    using Texts = std::array<QString, kListColumnCount>;
    const std::vector<CTest> *Tests() const;
    const Texts &TextsOf(const CTest &test, std::size_t position) const;

    const CQX50Doc *m_document = nullptr;
    std::optional<std::size_t> m_object;
    // Row r shows test m_order[r].
    std::vector<std::size_t> m_order;
    // The texts of the tests shown so far, made the first time a row comes into sight.
    mutable std::vector<std::optional<Texts>> m_texts;
    QStringList m_titles;
};
