// SPDX-License-Identifier: GPL-3.0-or-later
// The curves of the graph, one per row of the burst list, and their points. The view hears of
// every change of its document, most of them elsewhere (a rename, a new configuration, a
// burst read into another folder): the points of a burst already plotted are kept and handed
// to its new curve as they are, so that only a burst that is new to the folder, or whose
// measurements or time base changed, is read again. A long burst is held as its extremes
// (graph/burst_curve.h), not as points.
#pragma once

#include "graph/burst_curve.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CBurst;
class QCPAxis;
class QCPGraph;
class QCustomPlot;
template <class DataType>
class QCPDataContainer;
class QCPGraphData;
using QCPGraphDataContainer = QCPDataContainer<QCPGraphData>;

class CGraphCurves {
public:
    explicit CGraphCurves(QCustomPlot &chart);

    // One curve per burst, in this order, named after the burst and coloured by its row, on the
    // time axis and `valueAxis`. Returns what was left off the chart, a sentence per burst.
    QStringList Show(const std::vector<const CBurst *> &bursts, QCPAxis *valueAxis);
    // The curve of row `row` (null past the last row), and its burst as last shown.
    CBurstCurve *Plot(int row) const;
    const CBurst *Burst(int row) const;
    int Count() const { return static_cast<int>(m_curves.size()); }

    // Every curve drawn as a line without markers, or as markers without a line.
    void SetConnected(bool connected);
    // The bursts are gone with their folder: the curves keep what they hold and read them no
    // more.
    void Forget();

private:
    // A burst's points as plotted, with what they were read from: the burst is read again
    // only when one of these changed.
    struct Points {
        const CBurst *burst = nullptr;
        std::uint64_t revision = 0;
        std::int32_t count = 0;
        double delay = 0;
        std::uint32_t unit = 0;
        // All the points, or for a long burst its extremes.
        QSharedPointer<QCPGraphDataContainer> data;
        std::shared_ptr<const BurstExtremes> extremes;
        bool noTimeBase = false;
        std::size_t skipped = 0;

        bool Describes(const CBurst &burst) const;
    };
    struct Curve {
        CBurstCurve *plot = nullptr;
        Points points;
    };

    static Points Read(const CBurst &burst);

    QCustomPlot &m_chart;
    std::vector<Curve> m_curves;
};
