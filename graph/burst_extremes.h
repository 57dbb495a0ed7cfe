// SPDX-License-Identifier: GPL-3.0-or-later
// The lowest and the highest point of every run of 64 measurements of a burst, of every run of
// 64 such runs, and so on up: the extremes of any stretch of the burst are found by reading at
// most a run's worth of entries at each end of each level, not every measurement in it. A chart
// of a million measurements asks for a thousand stretches each time it is zoomed or panned.
// It takes an eighth of a byte per measurement.
#pragma once

#include "graph/burst_points.h"

#include <cstddef>
#include <vector>

class BurstExtremes {
public:
    // Measurement indices; -1 for a stretch without a point. Of several equal extremes, the
    // first.
    struct Extremes {
        int lowest = -1;
        int highest = -1;
    };

    explicit BurstExtremes(const BurstMeasurements &measurements);

    // The extremes of measurements first to end - 1.
    Extremes Of(int first, int end) const;
    // The measurements that have no point.
    std::size_t Skipped() const { return m_skipped; }

private:
    void Add(Extremes &into, const Extremes &run) const;

    BurstMeasurements m_measurements;
    // m_levels[0] holds runs of kRun measurements, m_levels[L] runs of kRun runs of level L - 1.
    std::vector<std::vector<Extremes>> m_levels;
    std::size_t m_skipped = 0;
};
