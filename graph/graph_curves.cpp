// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_curves.h"

#include "common/codepage.h"
#include "graph/burst_points.h"
#include "graph/plot_colours.h"
#include "qx6x/burst.h"
#include "qx6x/burst_stats.h"

#include <unordered_map>

// A cached Points still matches a burst only when it points to that very burst and the burst's
// revision, measurement count, measurement delay and display unit are all unchanged. Any
// difference makes Show read the burst again.
bool CGraphCurves::Points::Describes(const CBurst &other) const
{
    return burst == &other && revision == other.Revision() && count == other.Count() &&
           delay == other.measDelay && unit == other.displayUnit;
}

// Read fills the fields that Describes compares later, then takes one of two paths. A long burst
// with a time base is kept as extremes only, with no data container. Any other burst is turned
// into chart points.
CGraphCurves::Points CGraphCurves::Read(const CBurst &burst)
{
    Points points;
    points.burst = &burst;
    points.revision = burst.Revision();
    points.count = burst.Count();
    points.delay = burst.measDelay;
    points.unit = burst.displayUnit;
    // A burst with at least CBurstCurve::kSampledFrom measurements but no time base still takes
    // the point path below, so its notice can report the missing time base.
    if (burst.Count() >= CBurstCurve::kSampledFrom && HasTimeBase(burst)) {
        points.extremes = std::make_shared<const BurstExtremes>(BurstMeasurements(burst));
        points.skipped = points.extremes->Skipped();
        return points;
    }
    BurstPoints read = PlotPoints(burst);
    points.noTimeBase = read.noTimeBase;
    points.skipped = read.skipped;
    points.data = QSharedPointer<QCPGraphDataContainer>::create();
    // Shares the vector just built: the points exist once, in the chart.
    points.data->set(read.points, true);
    return points;
}

CGraphCurves::CGraphCurves(QCustomPlot &chart) : m_chart(chart) {}

QStringList CGraphCurves::Show(const std::vector<const CBurst *> &bursts, QCPAxis *valueAxis)
{
    // Each current curve's points are moved into a map keyed by burst address before the old
    // curves go. A burst shown again picks its points up from there, and whatever is left in the
    // map is dropped when Show returns.
    std::unordered_map<const CBurst *, Points> known;
    for (Curve &curve : m_curves)
        known.emplace(curve.points.burst, std::move(curve.points));
    m_curves.clear();
    // m_curves is emptied first because clearGraphs deletes the old curves, which would leave its
    // plot pointers dangling.
    m_chart.clearGraphs();

    QStringList skipped;
    for (std::size_t row = 0; row < bursts.size(); ++row) {
        const CBurst &burst = *bursts[row];
        const auto found = known.find(&burst);
        Points points = found != known.end() && found->second.Describes(burst)
                            ? std::move(found->second)
                            : Read(burst);
        const QString name = QString::fromStdString(Cp1252ToUtf8(burst.name));
        // SkippedText gives an empty string when nothing was left off, and that adds no sentence.
        const QString notice = SkippedText(name, points.noTimeBase, points.skipped);
        if (!notice.isEmpty())
            skipped.push_back(notice);
        // The chart owns its graphs from the moment they are made.
        auto *plot =
            new CBurstCurve(m_chart.xAxis, valueAxis, BurstMeasurements(burst), points.extremes);
        plot->setName(name);
        plot->setPen(QPen(PlotColour(row), 1));
        // Crisp lines keep the colours of the list exactly, also on copies and printouts.
        plot->setAntialiased(false);
        plot->setAntialiasedScatters(false);
        // Only the point path fills data. A long burst's curve draws from the extremes passed to
        // its constructor.
        if (points.data)
            plot->setData(points.data);
        m_curves.push_back({plot, std::move(points)});
    }
    return skipped;
}

CBurstCurve *CGraphCurves::Plot(int row) const
{
    return row >= 0 && row < Count() ? m_curves[static_cast<std::size_t>(row)].plot : nullptr;
}

const CBurst *CGraphCurves::Burst(int row) const
{
    return row >= 0 && row < Count() ? m_curves[static_cast<std::size_t>(row)].points.burst
                                     : nullptr;
}

void CGraphCurves::SetConnected(bool connected)
{
    for (const Curve &curve : m_curves) {
        curve.plot->setLineStyle(connected ? QCPGraph::lsLine : QCPGraph::lsNone);
        curve.plot->setScatterStyle(connected ? QCPScatterStyle(QCPScatterStyle::ssNone)
                                              : QCPScatterStyle(QCPScatterStyle::ssCircle, 5));
    }
}

void CGraphCurves::Forget()
{
    for (const Curve &curve : m_curves)
        curve.plot->Forget();
}
