// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/burst_stats.h"

#include "common/line_fit.h"
#include "common/number_text.h"
#include "qx6x/burst.h"
#include "qx6x/value_texts.h"

#include <algorithm>
#include <cmath>

bool HasTimeBase(const CBurst &burst)
{
    // A NaN, infinite, zero or negative delay gives no time base; then no time window can be
    // mapped to indexes and no slope is fitted.
    return std::isfinite(burst.measDelay) && burst.measDelay > 0.0;
}

IndexRange IndexesIn(const CBurst &burst, const TimeWindow &window)
{
    const auto count = static_cast<std::size_t>(burst.Count());
    if (!window.Restricts())
        return {0, count};
    // A NaN bound, a burst without a time base or a burst without measurements gives an empty
    // range.
    if (!HasTimeBase(burst) || count == 0 || (window.from && std::isnan(*window.from)) ||
        (window.to && std::isnan(*window.to)))
        return {};
    // Times grow with k, so the window is one run of indexes. The division only guesses its
    // ends; each end is then settled against TimeAt itself, the times the graph plots.
    const auto guess = [&](double seconds) {
        // With measDelay 0.5 and a start of 1.2 s, floor(2.4) gives 2. TimeAt(2) is 1.0, which is
        // below 1.2, so first moves to 3 (1.5 s).
        const double k = std::floor(seconds / burst.measDelay);
        // A negative or zero quotient starts at index 0; a quotient at or past the count is
        // clamped to count.
        if (!(k > 0.0))
            return std::size_t{0};
        return k >= static_cast<double>(count) ? count : static_cast<std::size_t>(k);
    };
    std::size_t first = 0;
    if (window.from) {
        first = guess(*window.from);
        while (first > 0 && burst.TimeAt(first - 1) >= *window.from)
            --first;
        while (first < count && burst.TimeAt(first) < *window.from)
            ++first;
    }
    std::size_t last = count;
    if (window.to) {
        last = guess(*window.to);
        // With measDelay 0.5 and an end of 1.2 s, the guess is 2. TimeAt(2) = 1.0 lies inside, so
        // last becomes 3, and TimeAt(3) = 1.5 stops it; the range ends before index 3.
        while (last < count && burst.TimeAt(last) <= *window.to)
            ++last;
        while (last > first && burst.TimeAt(last - 1) > *window.to)
            --last;
    }
    // A window ending before it starts gives an empty range at first rather than an inverted one.
    return {first, std::max(first, last)};
}

BurstStats SummariseBurst(const CBurst &burst, const TimeWindow &window)
{
    BurstStats stats;
    const IndexRange range = IndexesIn(burst, window);
    stats.values =
        window.Restricts() ? burst.ValueStats(range.first, range.last) : burst.ValueStats();
    if (stats.values.Count() == 0 || !HasTimeBase(burst))
        return stats;
    std::size_t first = range.first;
    // The duration runs from the first to the last finite value in the range; non-finite values at
    // either end are skipped.
    while (!std::isfinite(burst.ValueAt(first)))
        ++first;
    std::size_t last = range.last - 1;
    while (!std::isfinite(burst.ValueAt(last)))
        --last;
    stats.seconds = burst.TimeAt(last) - burst.TimeAt(first);
    return stats;
}

std::optional<double> DisplaySlope(const CBurst &burst, const TimeWindow &window)
{
    if (!HasTimeBase(burst))
        return std::nullopt;
    // The line is fitted in ohms: the unit scales its slope and nothing else.
    LineFit fit;
    const IndexRange range = IndexesIn(burst, window);
    burst.ForEachValueRun(range.first, range.last,
                          [&](std::size_t first, const double *values, std::size_t n) {
                              // Each run passes the time of its first measurement and the step
                              // between measurements, so the fit sees the same times as TimeAt.
                              fit.AddSteps(burst.TimeAt(first), burst.measDelay, values, n);
                          });
    const std::optional<double> slope = fit.Slope();
    // The slope is fitted in ohms per second. Dividing by the multiplier gives it in display units
    // per second: with a multiplier of 0.001, 2e-3 ohm/s becomes 2.
    return slope ? std::optional(*slope / qx6x::UnitMultiplier(burst.displayUnit)) : std::nullopt;
}

bool AgreesWithInstrument(double computedOhms, double instrumentOhms, std::uint32_t unit)
{
    const double multiplier = qx6x::UnitMultiplier(unit);
    const double computed = computedOhms / multiplier;
    const double shown = instrumentOhms / multiplier;
    if (!std::isfinite(computed) || !std::isfinite(shown))
        return false;
    // With 3 decimals shown, halfDigit is 0.0005: a shown 12.345 agrees with a computed 12.3454,
    // but not with 12.3456.
    const double halfDigit = 0.5 * std::pow(10.0, -DecimalsForWidth8(shown));
    // A hair of tolerance: the two sides went through different roundings to binary.
    return std::fabs(computed - shown) <= halfDigit * (1.0 + 1e-9);
}
