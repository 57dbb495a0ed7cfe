// SPDX-License-Identifier: GPL-3.0-or-later
// CQX6xListModel: the rows of the family list, read from the document as they come into
// sight: a folder's elements, a configuration's parameters, or a burst's header and then its
// measurements, whose texts are made only for the rows on screen.
#pragma once

#include "common/instrument_type.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CBurst;
class CObjQX6x;

class CQX6xListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Layout { FolderContents, ConfigurationParameters, BurstMeasurements };
    static constexpr int kFolderColumns = 10;
    static constexpr int kDescriptionColumn = 3;
    // Count, minimum, maximum, mean, standard deviation and span of a burst's measurements.
    static constexpr int kFirstFigureColumn = 4;

    explicit CQX6xListModel(std::function<InstrumentType()> instrument, QObject *parent = nullptr);

    // Shows element (a folder, a configuration or a burst), in place of every row before: the
    // rows being replaced may stand for elements that are already gone, and none is read.
    void Show(CObjQX6x *element);
    // Shows no row, until the next Show.
    void Clear();
    // The layout Show gives element.
    static Layout LayoutOf(const CObjQX6x &element);
    Layout CurrentLayout() const { return m_layout; }
    CObjQX6x *ShownElement() const { return m_shown; }
    // The element behind a row: a folder's element, else the element shown.
    CObjQX6x *ElementAt(int row) const;

    // A folder's rows sort on what their texts stand for (names without regard to case, dates
    // in time order), from their present order so that equal rows keep it; other rows keep
    // theirs.
    void sort(int column, Qt::SortOrder order) override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct FolderRow {
        CObjQX6x *element = nullptr;
        std::array<QString, kFolderColumns> texts;
        QString nameKey;
        double date = 0.0;
        std::optional<qlonglong> count;
        // One bit per column whose figure reads otherwise than the instrument's.
        std::uint32_t differs = 0;
    };
    struct Line {
        QString label;
        QString value;
        bool differs = false;
    };

    void Forget();
    void FillFolder();
    void FillLines();
    bool Less(const FolderRow &a, const FolderRow &b, int column) const;
    QVariant FolderData(const FolderRow &row, int column, int role) const;
    QVariant LineData(int row, int column, int role) const;

    std::function<InstrumentType()> m_instrument;
    Layout m_layout = Layout::FolderContents;
    CObjQX6x *m_shown = nullptr;
    std::vector<FolderRow> m_folder;
    // Row r shows m_folder[m_order[r]].
    std::vector<int> m_order;
    // A configuration's parameters, or a burst's header down to its "Measurements List:" line.
    std::vector<Line> m_lines;
    // The burst whose measurements follow the lines, and how many it had when shown.
    const CBurst *m_burst = nullptr;
    int m_measurements = 0;
    QIcon m_differsIcon;
};
