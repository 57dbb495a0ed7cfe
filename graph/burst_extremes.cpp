// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/burst_extremes.h"

#include <algorithm>
#include <array>

namespace {

// Measurements per run at the bottom level, and runs per entry at each level above. An entry of
// level L covers 64^(L+1) measurements.
constexpr int kRun = 64;

}  // namespace

BurstExtremes::BurstExtremes(const BurstMeasurements &measurements) : m_measurements(measurements)
{
    const int count = m_measurements.Count();
    // Ceiling division: 130 measurements give three runs, the last of them holding 2.
    std::vector<Extremes> runs(static_cast<std::size_t>((count + kRun - 1) / kRun));
    // The extremes of the run being read, kept as numbers: reading them again would cost as
    // much as reading the measurement.
    double lowest = 0;
    double highest = 0;
    std::array<double, kRun> values{};
    for (int first = 0; first < count; first += kRun) {
        const int size = std::min(kRun, count - first);
        // Values come in 64 at a time through the buffer rather than one read per measurement.
        m_measurements.CopyValues(first, size, values.data());
        Extremes &run = runs[static_cast<std::size_t>(first / kRun)];
        for (int i = 0; i < size; ++i) {
            const int k = first + i;
            const double value = values[static_cast<std::size_t>(i)];
            // A measurement that is not a point is only counted in m_skipped. A run with no points
            // keeps lowest below 0, which Add and Of treat as empty.
            if (!BurstMeasurements::IsPoint(m_measurements.Time(k), value)) {
                ++m_skipped;
            } else if (run.lowest < 0) {
                // The run's first point is both its lowest and its highest.
                run = {k, k};
                lowest = highest = value;
            } else if (value < lowest) {
                run.lowest = k;
                lowest = value;
            } else if (value > highest) {
                run.highest = k;
                highest = value;
            }
        }
    }
    m_levels.push_back(std::move(runs));
    // Levels are added until the top one holds fewer than 64 entries. For example, 1,000,000
    // measurements give 15,625 runs, then 245 entries, then 4, so three levels.
    while (m_levels.back().size() >= static_cast<std::size_t>(kRun)) {
        const std::vector<Extremes> &below = m_levels.back();
        std::vector<Extremes> above((below.size() + kRun - 1) / kRun);
        for (std::size_t r = 0; r < below.size(); ++r)
            Add(above[r / kRun], below[r]);
        m_levels.push_back(std::move(above));
    }
}

void BurstExtremes::Add(Extremes &into, const Extremes &run) const
{
    // An empty run adds nothing, and the first non-empty one is taken whole.
    if (run.lowest < 0)
        return;
    if (into.lowest < 0) {
        into = run;
        return;
    }
    // Runs are added from the left: a later equal extreme does not replace the first.
    if (m_measurements.Value(run.lowest) < m_measurements.Value(into.lowest))
        into.lowest = run.lowest;
    if (m_measurements.Value(run.highest) > m_measurements.Value(into.highest))
        into.highest = run.highest;
}

BurstExtremes::Extremes BurstExtremes::Of(int first, int end) const
{
    Extremes found;
    // The range is clamped to 0 up to Count(). An empty range returns Extremes with lowest below
    // 0.
    end = std::min(end, m_measurements.Count());
    int k = std::max(first, 0);
    while (k < end) {
        // The largest whole run that starts at k and ends by `end`, else measurement k alone.
        int level = -1;
        int size = 1;
        // A level is used only when k is a multiple of its span and the whole span fits before
        // end. For example, Of(0, 4160) on a burst of at least 4096 measurements takes one level-1
        // entry for 0 to 4095, then one run for 4096 to 4159.
        while (level + 1 < static_cast<int>(m_levels.size()) && k % (size * kRun) == 0 &&
               end - k >= size * kRun) {
            size *= kRun;
            ++level;
        }
        if (level < 0) {
            // A lone measurement counts only when it is a point, just as in the runs.
            if (m_measurements.HasPoint(k))
                Add(found, {k, k});
        } else {
            Add(found,
                m_levels[static_cast<std::size_t>(level)][static_cast<std::size_t>(k / size)]);
        }
        // Moves past the measurements just folded in: one, or a whole run of the chosen level.
        k += size;
    }
    return found;
}
