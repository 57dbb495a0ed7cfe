// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/burst_points.h"

#include "qx6x/burst.h"
#include "qx6x/value_texts.h"

#include <QCoreApplication>
#include <cmath>

BurstPoints PlotPoints(const CBurst &burst)
{
    BurstPoints points;
    const auto count = static_cast<std::size_t>(std::max(burst.Count(), 0));
    if (!std::isfinite(burst.measDelay) || burst.measDelay <= 0) {
        points.noTimeBase = count > 0;
        points.skipped = count;
        return points;
    }
    points.points.reserve(static_cast<qsizetype>(count));
    // The value in the display unit, as DisplayValueAt gives it, with the unit looked up once
    // for the burst instead of once per measurement.
    const double multiplier = qx6x::UnitMultiplier(burst.displayUnit);
    for (std::size_t k = 0; k < count; ++k) {
        const double time = burst.TimeAt(k);
        const double value = burst.ValueAt(k) / multiplier;
        if (!std::isfinite(time) || !std::isfinite(value)) {
            ++points.skipped;
            continue;
        }
        points.points.push_back(QCPGraphData(time, value));
    }
    return points;
}

QString SkippedText(const QString &name, bool noTimeBase, std::size_t skipped)
{
    if (noTimeBase)
        return QCoreApplication::translate(
                   "CGraphView", "%1 is not plotted: its delay between measurements is not a "
                                 "positive number of seconds.")
            .arg(name);
    if (skipped == 1)
        return QCoreApplication::translate("CGraphView",
                                           "%1: 1 measurement that is not a number is not plotted.")
            .arg(name);
    if (skipped > 1)
        return QCoreApplication::translate(
                   "CGraphView", "%1: %2 measurements that are not numbers are not plotted.")
            .arg(name)
            .arg(skipped);
    return {};
}
