// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/burst_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// Up to this many measurements per pixel column of the range, every point is held: the chart
// draws them as they are.
constexpr int kDensest = 8;

}  // namespace

CBurstCurve::CBurstCurve(QCPAxis *keyAxis, QCPAxis *valueAxis,
                         const BurstMeasurements &measurements,
                         std::shared_ptr<const BurstExtremes> extremes)
    : QCPGraph(keyAxis, valueAxis), m_measurements(measurements), m_extremes(std::move(extremes)),
      m_hasPoints(m_measurements.NextPoint(0) < m_measurements.Count())
{
}

void CBurstCurve::Forget()
{
    m_measurements = BurstMeasurements();
    m_extremes.reset();
    m_hasPoints = false;
}

QCPRange CBurstCurve::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    if (!m_extremes || inSignDomain != QCP::sdBoth)
        return QCPGraph::getKeyRange(foundRange, inSignDomain);
    const int count = m_measurements.Count();
    const int first = m_measurements.NextPoint(0);
    foundRange = first < count;
    if (!foundRange)
        return {};
    return {m_measurements.Time(first),
            m_measurements.Time(m_measurements.PreviousPoint(count - 1))};
}

QCPRange CBurstCurve::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                                    const QCPRange &inKeyRange) const
{
    if (!m_extremes || inSignDomain != QCP::sdBoth)
        return QCPGraph::getValueRange(foundRange, inSignDomain, inKeyRange);
    const bool whole = inKeyRange == QCPRange();
    const BurstExtremes::Extremes extremes = m_extremes->Of(
        whole ? 0 : m_measurements.FirstFrom(inKeyRange.lower),
        whole ? m_measurements.Count() : m_measurements.FirstAfter(inKeyRange.upper));
    foundRange = extremes.lowest >= 0;
    if (!foundRange)
        return {};
    return {m_measurements.Value(extremes.lowest), m_measurements.Value(extremes.highest)};
}

void CBurstCurve::draw(QCPPainter *painter)
{
    if (m_extremes && keyAxis() && valueAxis() && keyAxis()->range().size() > 0)
        Sample();
    QCPGraph::draw(painter);
}

CBurstCurve::Sampling CBurstCurve::Current() const
{
    const QCPAxis *keys = keyAxis();
    Sampling sampling;
    sampling.keys = keys->range();
    sampling.left = keys->coordToPixel(sampling.keys.lower);
    sampling.right = keys->coordToPixel(sampling.keys.upper);
    sampling.markers = !scatterStyle().isNone();
    if (sampling.markers) {
        // Markers are thinned to the height of their column.
        const QCPAxis *values = valueAxis();
        sampling.values = values->range();
        sampling.bottom = values->coordToPixel(sampling.values.lower);
        sampling.top = values->coordToPixel(sampling.values.upper);
    }
    return sampling;
}

void CBurstCurve::Sample()
{
    const Sampling now = Current();
    if (m_sampled == now)
        return;
    m_sampled = now;

    const BurstMeasurements &m = m_measurements;
    const int count = m.Count();
    QVector<QCPGraphData> points;
    // The chart draws from the last point before its range to the first after it.
    const int fromLower = m.NextPoint(m.FirstFrom(now.keys.lower));
    int begin = m.PreviousPoint(fromLower - 1);
    if (begin < 0)
        begin = fromLower;
    const int afterUpper = m.NextPoint(m.FirstAfter(now.keys.upper));
    const int last = afterUpper < count ? afterUpper : m.PreviousPoint(count - 1);
    if (begin >= count || last < begin) {
        data()->set(points, true);
        return;
    }

    const QCPAxis *keys = keyAxis();
    const double span =
        std::abs(keys->coordToPixel(m.Time(begin)) - keys->coordToPixel(m.Time(last)));
    if (last - begin + 1 < kDensest * (span + 1)) {
        for (int k = begin; k <= last; ++k)
            if (m.HasPoint(k))
                Add(points, k);
        data()->set(points, true);
        return;
    }
    // The columns are those of the chart's own sampling, which draws the lowest and highest
    // point of each and joins neighbours through its first and last: a column starts at the
    // pixel of its first point, rounded as the chart rounds it, and is one pixel wide.
    const int orientation = keys->pixelOrientation();
    const int rounding = orientation == -1 ? 1 : 0;
    auto columnStart = [&](int k) {
        return keys->pixelToCoord(static_cast<int>(keys->coordToPixel(m.Time(k)) + rounding));
    };
    double start = columnStart(begin);
    const double width =
        std::abs(start - keys->pixelToCoord(keys->coordToPixel(start) + 1.0 * orientation));
    std::vector<int> chosen;
    for (int first = begin; first <= last;) {
        const int end = std::clamp(m.FirstFrom(start + width), first + 1, last + 1);
        AddColumn(points, chosen, first, end, now);
        first = m.NextPoint(end);
        if (first <= last)
            start = columnStart(first);
    }
    data()->set(points, true);
}

void CBurstCurve::AddColumn(QVector<QCPGraphData> &points, std::vector<int> &chosen, int first,
                            int end, const Sampling &sampling) const
{
    const int lastPoint = m_measurements.PreviousPoint(end - 1);
    if (lastPoint == first) {
        Add(points, first);
        return;
    }
    const BurstExtremes::Extremes extremes = m_extremes->Of(first, end);
    // Four points even where some coincide, so that the chart keeps sampling the column.
    chosen.assign({first, extremes.lowest, extremes.highest, lastPoint});
    if (sampling.markers) {
        // As markers, a column shows about one point for every 4 pixels of its height on the
        // chart (no more than the chart is high, however far the scale is zoomed in).
        const QCPAxis *values = valueAxis();
        const double height =
            std::min(std::abs(values->coordToPixel(m_measurements.Value(extremes.lowest)) -
                              values->coordToPixel(m_measurements.Value(extremes.highest))),
                     std::abs(sampling.bottom - sampling.top));
        const int measurements = end - first;
        const int step =
            height > 0 ? static_cast<int>(std::lround(std::clamp(
                             measurements / (height / 4), 1.0, static_cast<double>(measurements))))
                       : measurements;
        for (int k = first + step; k < end; k += step)
            if (m_measurements.HasPoint(k))
                chosen.push_back(k);
    }
    std::sort(chosen.begin(), chosen.end());
    for (const int k : chosen)
        Add(points, k);
}

void CBurstCurve::Add(QVector<QCPGraphData> &points, int k) const
{
    points.push_back(QCPGraphData(m_measurements.Time(k), m_measurements.Value(k)));
}
