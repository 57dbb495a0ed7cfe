// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the ticked bursts between the graph's two cursors: count, minimum, maximum,
// mean, standard deviation and drift (least-squares slope), one row per burst, in each burst's
// display unit. It follows the cursors as they move, so it reads only the measurements between
// them.
#pragma once

#include "qx6x/burst_stats.h"

#include <QTreeWidget>
#include <vector>

class CBurst;

class CCursorStatsPanel : public QTreeWidget {
    Q_OBJECT
public:
    struct Source {
        int row;  // in the burst list, counted from 0
        const CBurst *burst;
    };

    explicit CCursorStatsPanel(QWidget *parent = nullptr);

    void Show(const std::vector<Source> &bursts, const TimeWindow &window);
    // The titles and the rows, each cell followed by a TAB and each row by a line feed.
    QString TableText() const;
};
