// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/line_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

void LineFit::Add(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    ++m_count;
    const auto n = static_cast<double>(m_count);
    const double dx = x - m_meanX;
    m_meanX += dx / n;
    m_meanY += (y - m_meanY) / n;
    m_sxx += dx * (x - m_meanX);
    m_sxy += dx * (y - m_meanY);
}

namespace {

// Blocks small enough to stay in the cache.
constexpr std::size_t kBlock = 1024;
constexpr std::size_t kLanes = 4;
using Lanes = std::array<double, kLanes>;

double Total(const Lanes &lanes)
{
    return std::accumulate(lanes.begin(), lanes.end(), 0.0);
}

// Calls add(lane, k) for k from 0 to size - 1, the lanes taking turns, so that each lane's
// sums need not wait for the last addition of the others.
template <class Add>
void EachPoint(std::size_t size, Add add)
{
    std::size_t k = 0;
    for (; k + kLanes <= size; k += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            add(lane, k + lane);
    for (; k < size; ++k)
        add(0, k);
}

}  // namespace

void LineFit::AddRange(const double *x, const double *y, std::size_t count)
{
    // As SeriesStats::AddRange: blocks that stay in the cache, each summarised by two
    // branch-free passes (its means, then the co-moments about them, corrected by the sums of
    // the deviations) and merged by Chan's update, without a division for every point.
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t size = std::min(count - start, kBlock);
        const double *bx = x + start;
        const double *by = y + start;
        const auto kept = [&](std::size_t k) {
            return std::isfinite(bx[k]) & std::isfinite(by[k]);
        };
        Lanes sumX{}, sumY{};
        std::array<std::size_t, kLanes> finite{};
        EachPoint(size, [&](std::size_t lane, std::size_t k) {
            const bool ok = kept(k);
            finite[lane] += static_cast<std::size_t>(ok);
            sumX[lane] += ok ? bx[k] : 0.0;
            sumY[lane] += ok ? by[k] : 0.0;
        });
        const std::size_t points = std::accumulate(finite.begin(), finite.end(), std::size_t{0});
        if (points == 0)
            continue;
        const auto n = static_cast<double>(points);
        const double meanX = Total(sumX) / n;
        const double meanY = Total(sumY) / n;
        Lanes devX{}, devY{}, sxx{}, sxy{};
        EachPoint(size, [&](std::size_t lane, std::size_t k) {
            const bool ok = kept(k);
            const double dx = ok ? bx[k] - meanX : 0.0;
            const double dy = ok ? by[k] - meanY : 0.0;
            devX[lane] += dx;
            devY[lane] += dy;
            sxx[lane] += dx * dx;
            sxy[lane] += dx * dy;
        });
        LineFit part;
        part.m_count = points;
        part.m_meanX = meanX + Total(devX) / n;
        part.m_meanY = meanY + Total(devY) / n;
        part.m_sxx = Total(sxx) - Total(devX) * Total(devX) / n;
        part.m_sxy = Total(sxy) - Total(devX) * Total(devY) / n;
        Merge(part);
    }
}

void LineFit::AddSteps(double x0, double step, const double *y, std::size_t count)
{
    // The x of a block are known without reading anything: their mean and their spread about
    // it have closed forms, and a block whose values are all finite costs two passes over y
    // alone. A block with a value to leave out goes the way of AddRange.
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t size = std::min(count - start, kBlock);
        const double *by = y + start;
        const double first = x0 + static_cast<double>(start) * step;
        Lanes sumY{};
        EachPoint(size, [&](std::size_t lane, std::size_t k) { sumY[lane] += by[k]; });
        // A sum that is not finite had a value that is not (or values near the largest double).
        const double last = first + static_cast<double>(size - 1) * step;
        if (!std::isfinite(Total(sumY)) || !std::isfinite(first) || !std::isfinite(last)) {
            std::array<double, kBlock> x{};
            for (std::size_t k = 0; k < size; ++k)
                x[k] = first + static_cast<double>(k) * step;
            AddRange(x.data(), by, size);
            continue;
        }
        const auto n = static_cast<double>(size);
        const double meanY = Total(sumY) / n;
        const double centre = (n - 1.0) / 2.0;
        Lanes devY{}, sky{};
        EachPoint(size, [&](std::size_t lane, std::size_t k) {
            const double dy = by[k] - meanY;
            devY[lane] += dy;
            sky[lane] += (static_cast<double>(k) - centre) * dy;
        });
        LineFit part;
        part.m_count = size;
        part.m_meanX = first + centre * step;
        part.m_meanY = meanY + Total(devY) / n;
        // The indexes' deviations sum to nothing, so the co-moment needs no correction.
        part.m_sxx = step * step * n * (n * n - 1.0) / 12.0;
        part.m_sxy = step * Total(sky);
        Merge(part);
    }
}

void LineFit::Merge(const LineFit &other)
{
    if (other.m_count == 0)
        return;
    if (m_count == 0) {
        *this = other;
        return;
    }
    const auto n = static_cast<double>(m_count);
    const auto m = static_cast<double>(other.m_count);
    const double dx = other.m_meanX - m_meanX;
    const double dy = other.m_meanY - m_meanY;
    const double weight = n * m / (n + m);
    m_meanX += dx * m / (n + m);
    m_meanY += dy * m / (n + m);
    m_sxx += other.m_sxx + dx * dx * weight;
    m_sxy += other.m_sxy + dx * dy * weight;
    m_count += other.m_count;
}

std::optional<double> LineFit::Slope() const
{
    if (m_count < 2 || !(m_sxx > 0.0))
        return std::nullopt;
    return m_sxy / m_sxx;
}
