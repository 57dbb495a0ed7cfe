// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/burst_points.h"

#include "qx6x/burst.h"
#include "qx6x/burst_stats.h"
#include "qx6x/value_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

// Without a time base m_count is 0, and a negative count is raised to 0, so every scan below sees
// no measurement at all.
BurstMeasurements::BurstMeasurements(const CBurst &burst)
    : m_burst(&burst), m_count(HasTimeBase(burst) ? std::max(burst.Count(), 0) : 0),
      m_delay(burst.measDelay),
      // The value in the display unit, as DisplayValueAt gives it, with the unit looked up once
      // for the burst instead of once per measurement.
      m_multiplier(qx6x::UnitMultiplier(burst.displayUnit))
{
}

double BurstMeasurements::Value(int k) const
{
    // The stored value divided by the display unit's multiplier.
    return m_burst->ValueAt(static_cast<std::size_t>(k)) / m_multiplier;
}

void BurstMeasurements::CopyValues(int first, int count, double *out) const
{
    m_burst->CopyValues(static_cast<std::size_t>(first), static_cast<std::size_t>(count), out);
    // The same division as Value, applied after the block copy, so both give equal figures for the
    // same measurement.
    for (int i = 0; i < count; ++i)
        out[i] /= m_multiplier;
}

bool BurstMeasurements::At(int k, double &time, double &value) const
{
    time = Time(k);
    value = Value(k);
    // A NaN or an infinity in either the time or the value leaves the measurement without a point.
    return IsPoint(time, value);
}

bool BurstMeasurements::HasPoint(int k) const
{
    double time = 0;
    double value = 0;
    return At(k, time, value);
}

int BurstMeasurements::NextPoint(int k) const
{
    // A negative k starts the scan at 0; the scan is linear, so a long run of measurements without
    // points is walked one by one.
    for (k = std::max(k, 0); k < m_count; ++k)
        if (HasPoint(k))
            return k;
    return m_count;
}

int BurstMeasurements::PreviousPoint(int k) const
{
    // A k past the end starts the scan at the last measurement.
    for (k = std::min(k, m_count - 1); k >= 0; --k)
        if (HasPoint(k))
            return k;
    return -1;
}

int BurstMeasurements::FirstFrom(double time) const
{
    // The test also catches 0, negative times and NaN: measurement 0 stands at time 0, so it is
    // the first at or after any of these.
    if (!(time > 0))
        return 0;
    // Found from the delay, then checked against the times as the points hold them.
    const double guess = std::ceil(time / m_delay);
    // A guess at or past the end, including one too large for an int, starts at Count() instead of
    // being cast.
    int k = guess < m_count ? static_cast<int>(guess) : m_count;
    while (k > 0 && Time(k - 1) >= time)
        --k;
    while (k < m_count && Time(k) < time)
        ++k;
    return k;
}

int BurstMeasurements::FirstAfter(double time) const
{
    if (!(time >= 0))
        return 0;
    // Example: time 0 gives guess 1; Time(0) = 0 is not later than 0, so 1 is returned.
    const double guess = std::floor(time / m_delay) + 1;
    int k = guess < m_count ? static_cast<int>(guess) : m_count;
    while (k > 0 && Time(k - 1) > time)
        --k;
    while (k < m_count && Time(k) <= time)
        ++k;
    return k;
}

int BurstMeasurements::NearestPoint(double time) const
{
    // `after` is the first point at or after the time and `before` the last point ahead of it;
    // when neither exists, `before` is -1 and that is returned.
    const int from = FirstFrom(time);
    const int after = NextPoint(from);
    const int before = PreviousPoint(from - 1);
    if (after >= m_count)
        return before;
    if (before < 0)
        return after;
    // With `<=`, a time exactly midway between two points goes to the earlier point.
    return std::abs(Time(before) - time) <= std::abs(Time(after) - time) ? before : after;
}

BurstPoints PlotPoints(const CBurst &burst)
{
    BurstPoints points;
    const auto count = static_cast<std::size_t>(std::max(burst.Count(), 0));
    // Every measurement is counted as skipped; noTimeBase is set only for a burst that has
    // measurements at all.
    if (!HasTimeBase(burst)) {
        points.noTimeBase = count > 0;
        points.skipped = count;
        return points;
    }
    const BurstMeasurements measurements(burst);
    // Reserved for the case where every measurement has a point.
    points.points.reserve(static_cast<qsizetype>(count));
    // Read a block at a time: the graph of a folder reads every measurement of its bursts
    // before it first shows.
    std::array<double, 4096> values{};
    const int total = measurements.Count();
    for (int first = 0; first < total; first += static_cast<int>(values.size())) {
        // The last block is shorter: 10000 measurements are read as 4096, 4096 and 1808.
        const int size = std::min(static_cast<int>(values.size()), total - first);
        measurements.CopyValues(first, size, values.data());
        for (int i = 0; i < size; ++i) {
            const double time = measurements.Time(first + i);
            const double value = values[static_cast<std::size_t>(i)];
            if (BurstMeasurements::IsPoint(time, value))
                points.points.push_back(QCPGraphData(time, value));
            else
                ++points.skipped;
        }
    }
    return points;
}

QString SkippedText(const QString &name, bool noTimeBase, std::size_t skipped)
{
    // A missing time base is reported in place of any count of skipped measurements.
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
