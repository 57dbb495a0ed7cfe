// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/series_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Adds one measurement to the running figures in constant time, updating the bounds and the
// Welford mean and squared-deviation sum.
void SeriesStats::Add(double value)
{
    // A NaN or infinity that reached the mean or m_m2 would turn every later figure into NaN, so
    // such a value is only counted.
    if (!std::isfinite(value)) {
        ++m_skipped;
        return;
    }
    // The first value sets both bounds; comparing against the default 0.0 would leave a false
    // bound, e.g. values 5 and 7 would give a minimum of 0.
    if (m_count == 0) {
        m_min = m_max = value;
    } else {
        m_min = std::min(m_min, value);
        m_max = std::max(m_max, value);
    }
    ++m_count;
    // Delta is taken against the old mean and multiplied by the distance to the new one. Example:
    // adding 2 then 4 gives mean 2 and m2 0 after the first; for 4, delta 2, mean 3, m2 += 2 * (4
    // - 3) = 2, so StdDev is sqrt(2 / 1), about 1.414.
    const double delta = value - m_mean;
    m_mean += delta / static_cast<double>(m_count);
    m_m2 += delta * (value - m_mean);
}

void SeriesStats::AddRange(const double *values, std::size_t count)
{
    // Blocks small enough to stay in the cache, each summarised by two passes (its mean, then
    // the squared deviations from it, corrected by their sum) and merged as Merge does: as sound
    // as Welford's update, without a division for every value. Branch-free passes let the
    // compiler keep the processor's adders busy.
    constexpr std::size_t kBlock = 1024;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (std::size_t start = 0; start < count; start += kBlock) {
        // The last block may be short: a count of 2500 gives blocks of 1024, 1024 and 452.
        const std::size_t size = std::min(count - start, kBlock);
        const double *block = values + start;
        double sum0 = 0.0, sum1 = 0.0;
        double lowest = kInfinity, highest = -kInfinity;
        std::size_t finite = 0;
        // Two accumulators take alternating values. A non-finite value adds 0 to a sum and offers
        // +infinity to the minimum and -infinity to the maximum, so it changes neither.
        for (std::size_t k = 0; k + 1 < size; k += 2) {
            const double a = block[k], b = block[k + 1];
            const bool okA = std::isfinite(a), okB = std::isfinite(b);
            finite += static_cast<std::size_t>(okA) + static_cast<std::size_t>(okB);
            sum0 += okA ? a : 0.0;
            sum1 += okB ? b : 0.0;
            lowest = std::min(lowest, std::min(okA ? a : kInfinity, okB ? b : kInfinity));
            highest = std::max(highest, std::max(okA ? a : -kInfinity, okB ? b : -kInfinity));
        }
        // An odd-sized block leaves one value that the paired loop never reached.
        if (size % 2 != 0 && std::isfinite(block[size - 1])) {
            ++finite;
            sum0 += block[size - 1];
            lowest = std::min(lowest, block[size - 1]);
            highest = std::max(highest, block[size - 1]);
        }
        // Skipped values are counted before a block with no finite value is passed over, so they
        // are never lost.
        m_skipped += size - finite;
        if (finite == 0)
            continue;
        const auto n = static_cast<double>(finite);
        const double mean = (sum0 + sum1) / n;
        double squares0 = 0.0, squares1 = 0.0, deviations0 = 0.0, deviations1 = 0.0;
        for (std::size_t k = 0; k + 1 < size; k += 2) {
            const double a = block[k], b = block[k + 1];
            // Non-finite values get a deviation of 0, so they drop out of both the squares and the
            // deviation sums.
            const double dA = std::isfinite(a) ? a - mean : 0.0;
            const double dB = std::isfinite(b) ? b - mean : 0.0;
            squares0 += dA * dA;
            squares1 += dB * dB;
            deviations0 += dA;
            deviations1 += dB;
        }
        if (size % 2 != 0 && std::isfinite(block[size - 1])) {
            const double d = block[size - 1] - mean;
            squares0 += d * d;
            deviations0 += d;
        }
        // In exact arithmetic the deviations from the block mean sum to zero. The rounding
        // remainder is added back to the mean and removed from the squares. Example: for 1, 2, 3
        // the mean is 2, the deviations sum to 0 and the squares give m2 = 2.
        const double deviation = deviations0 + deviations1;
        SeriesStats part;
        part.m_count = finite;
        part.m_mean = mean + deviation / n;
        part.m_m2 = (squares0 + squares1) - deviation * deviation / n;
        part.m_min = lowest;
        part.m_max = highest;
        // Each block is folded in as a partial summary, so its result matches adding the block's
        // finite values to the figures so far.
        Merge(part);
    }
}

void SeriesStats::Merge(const SeriesStats &other)
{
    // Skipped values are added even when `other` holds no finite value.
    m_skipped += other.m_skipped;
    if (other.m_count == 0)
        return;
    if (m_count == 0) {
        // Copying `other` would overwrite the skipped count, which already includes other's share,
        // so it is saved and put back.
        const std::size_t skipped = m_skipped;
        *this = other;
        m_skipped = skipped;
        return;
    }
    // Chan's pairwise update keeps the same accuracy as adding the values one by one.
    const auto n = static_cast<double>(m_count);
    const auto m = static_cast<double>(other.m_count);
    // Example: this holds 1 and 3 (n 2, mean 2, m2 2), other holds 5 (m 1, mean 5, m2 0). Then
    // delta is 3, the mean becomes 2 + 3 * 1 / 3 = 3, and m2 becomes 2 + 0 + 9 * 2 * 1 / 3 = 8.
    // That is the squared deviation of 1, 3, 5 from 3.
    const double delta = other.m_mean - m_mean;
    m_mean += delta * m / (n + m);
    m_m2 += other.m_m2 + delta * delta * n * m / (n + m);
    m_min = std::min(m_min, other.m_min);
    m_max = std::max(m_max, other.m_max);
    m_count += other.m_count;
}

std::optional<double> SeriesStats::Minimum() const
{
    return m_count > 0 ? std::optional(m_min) : std::nullopt;
}

std::optional<double> SeriesStats::Maximum() const
{
    return m_count > 0 ? std::optional(m_max) : std::nullopt;
}

std::optional<double> SeriesStats::Mean() const
{
    return m_count > 0 ? std::optional(m_mean) : std::nullopt;
}

std::optional<double> SeriesStats::Span() const
{
    return m_count > 0 ? std::optional(m_max - m_min) : std::nullopt;
}

std::optional<double> SeriesStats::StdDev() const
{
    if (m_count < 2)
        return std::nullopt;
    // Rounding can leave m_m2 slightly below zero, and the square root of a negative number is
    // NaN. The clamp turns that into 0, and the divisor is count - 1.
    return std::sqrt(std::max(0.0, m_m2) / static_cast<double>(m_count - 1));
}
