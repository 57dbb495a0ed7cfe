// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a burst's stored measurements, over the whole burst or over the stretch of
// time between two cursors, and how they compare with the Max, Min and Avg the instrument
// sent with the burst (a check that nothing was lost on the way).
#pragma once

#include "common/series_stats.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class CBurst;

// Seconds from the start of a burst; an end left open keeps everything on its side.
struct TimeWindow {
    std::optional<double> from;
    std::optional<double> to;

    bool Restricts() const { return from.has_value() || to.has_value(); }
};

// Measurement k was taken at k x measDelay: a burst whose delay is not a positive number
// places none of its measurements in time.
bool HasTimeBase(const CBurst &burst);

// The measurements [first, last) whose times lie in `window`: all of them without a
// restriction, none when the window restricts a burst without a time base.
struct IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
IndexRange IndexesIn(const CBurst &burst, const TimeWindow &window);

struct BurstStats {
    // In ohms.
    SeriesStats values;
    // The time of the last measurement counted less that of the first; none without a time
    // base or without a value.
    std::optional<double> seconds;
};

BurstStats SummariseBurst(const CBurst &burst, const TimeWindow &window = {});

// The drift over `window`: the slope of the least-squares line through the values in the
// display unit against their times, per second; none without a time base or below two values.
std::optional<double> DisplaySlope(const CBurst &burst, const TimeWindow &window = {});

// Whether a figure computed from the measurements (ohms) reads the same as the instrument's
// `instrumentOhms`, which it showed in `unit` with the decimals that fill eight characters:
// they agree when they differ by no more than half of the last decimal shown.
bool AgreesWithInstrument(double computedOhms, double instrumentOhms, std::uint32_t unit);
