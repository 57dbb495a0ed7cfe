// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/series_stats.h"

#include <algorithm>
#include <cmath>

void SeriesStats::Add(double value)
{
    if (!std::isfinite(value)) {
        ++m_skipped;
        return;
    }
    if (m_count == 0) {
        m_min = m_max = value;
    } else {
        m_min = std::min(m_min, value);
        m_max = std::max(m_max, value);
    }
    ++m_count;
    const double delta = value - m_mean;
    m_mean += delta / static_cast<double>(m_count);
    m_m2 += delta * (value - m_mean);
}

void SeriesStats::Merge(const SeriesStats &other)
{
    m_skipped += other.m_skipped;
    if (other.m_count == 0)
        return;
    if (m_count == 0) {
        const std::size_t skipped = m_skipped;
        *this = other;
        m_skipped = skipped;
        return;
    }
    // Chan's pairwise update keeps the same accuracy as adding the values one by one.
    const auto n = static_cast<double>(m_count);
    const auto m = static_cast<double>(other.m_count);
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
    return std::sqrt(std::max(0.0, m_m2) / static_cast<double>(m_count - 1));
}
