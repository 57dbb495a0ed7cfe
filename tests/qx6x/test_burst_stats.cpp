// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/burst.h"
#include "qx6x/burst_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// NaN and infinity supply the cases where a measurement is skipped, a delay gives no time base, or
// a window end is unbounded or unordered.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds a burst in which every measurement has the same unit and four decimals. As the cases
// below show, measurement k sits at time k * measDelay, so a delay of 1.0 places five values at 0
// to 4 seconds.
CBurst Burst(std::vector<double> values, double measDelay, std::uint8_t unit = 2)
{
    CBurst b;
    b.measDelay = measDelay;
    // The count is taken before the call because values is moved into SetMeasurements, and the
    // order in which the arguments are evaluated is unspecified.
    const std::size_t n = values.size();
    b.SetMeasurements(std::move(values), std::vector<std::uint8_t>(n, unit),
                      std::vector<std::uint8_t>(n, 4));
    return b;
}

TEST(BurstStats, WindowKeepsTheMeasurementsWhoseTimesLieInIt)
{
    // Times 0, 0.1, 0.2, 0.30000000000000004, 0.4...: the window compares the times the graph
    // plots, so an upper end of 0.3 leaves the fourth measurement out and a lower one keeps it.
    const CBurst tenths = Burst({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.1);
    const CBurst seconds = Burst({0, 1, 2, 3, 4}, 1.0);
    // first and last bound a half-open range of indexes. Both window ends are inclusive and a
    // missing end is unbounded: {1.0, 3.0} over times 0 to 4 keeps indexes 1, 2 and 3, giving
    // first 1 and last 4. An empty result has first equal to last: 5 for a window past the end, 3
    // for the reversed {3.0, 1.0} and 0 for a NaN start.
    struct {
        const CBurst &burst;
        TimeWindow window;
        std::size_t first, last;
    } cases[] = {
        {seconds, {}, 0, 5},
        {seconds, {1.0, 3.0}, 1, 4},
        {seconds, {0.5, 2.5}, 1, 3},
        {seconds, {1.0, std::nullopt}, 1, 5},
        {seconds, {std::nullopt, 1.0}, 0, 2},
        {seconds, {-10.0, 10.0}, 0, 5},
        {seconds, {5.0, 9.0}, 5, 5},
        {seconds, {3.0, 1.0}, 3, 3},
        {seconds, {2.0, 2.0}, 2, 3},
        {seconds, {-kInf, kInf}, 0, 5},
        {seconds, {kNaN, 2.0}, 0, 0},
        {tenths, {0.3, 0.5}, 3, 6},
        {tenths, {0.1, 0.3}, 1, 3},
        {tenths, {0.1 * 3, 0.1 * 3}, 3, 4},
    };
    for (const auto &c : cases) {
        const IndexRange r = IndexesIn(c.burst, c.window);
        EXPECT_EQ(r.first, c.first) << c.window.from.value_or(-1) << " " << c.window.to.value_or(-1);
        EXPECT_EQ(r.last, c.last) << c.window.from.value_or(-1) << " " << c.window.to.value_or(-1);
    }
}

TEST(BurstStats, FiguresSecondsAndTimeBase)
{
    // At 0.5 s apart the values lie at 0 to 2.5 s. The NaNs and the infinity are skipped, which
    // leaves 1e-3, 3e-3 and 2e-3 at 0.5, 1.0 and 2.0 s: their mean is 2e-3 and their span is 2.0 -
    // 0.5 = 1.5 s.
    const CBurst burst = Burst({kNaN, 1e-3, 3e-3, kInf, 2e-3, kNaN}, 0.5);
    const BurstStats all = SummariseBurst(burst);
    EXPECT_EQ(all.values.Count(), 3u);
    EXPECT_EQ(all.values.Skipped(), 3u);
    EXPECT_DOUBLE_EQ(*all.values.Mean(), 2e-3);
    EXPECT_DOUBLE_EQ(*all.seconds, 1.5) << "from the first to the last finite value";

    // The window keeps indexes 2 to 5. The values 3e-3 at 1.0 s and 2e-3 at 2.0 s count, the
    // infinity and the last NaN are skipped, and the span is 1.0 s.
    const BurstStats window = SummariseBurst(burst, {1.0, 2.5});
    EXPECT_EQ(window.values.Count(), 2u);
    EXPECT_EQ(window.values.Skipped(), 2u);
    EXPECT_DOUBLE_EQ(*window.seconds, 1.0);
    // {1.5, 2.5} keeps the infinity, 2e-3 and the NaN, so the one finite value spans 0 s.
    EXPECT_DOUBLE_EQ(*SummariseBurst(burst, {1.5, 2.5}).seconds, 0.0) << "one value";

    EXPECT_FALSE(SummariseBurst(burst, {3.0, 9.0}).seconds) << "no value kept";
    EXPECT_FALSE(SummariseBurst(Burst({}, 1.0)).values.Mean());

    // A zero, negative or non-finite delay gives no time base. The whole burst still averages, but
    // a window keeps nothing, not even skipped values, and neither a duration nor a slope is
    // given.
    for (double delay : {0.0, -1.0, kNaN, kInf}) {
        const CBurst timeless = Burst({1.0, 2.0}, delay);
        EXPECT_FALSE(HasTimeBase(timeless)) << delay;
        const BurstStats whole = SummariseBurst(timeless);
        EXPECT_EQ(whole.values.Count(), 2u) << "without a window every value counts";
        EXPECT_FALSE(whole.seconds) << delay;
        const BurstStats none = SummariseBurst(timeless, {std::nullopt, 100.0});
        EXPECT_EQ(none.values.Count() + none.values.Skipped(), 0u) << delay;
        EXPECT_FALSE(DisplaySlope(timeless));
    }
}

TEST(BurstStats, SlopeInTheDisplayUnitPerSecond)
{
    // 1 mOhm more every second, shown in mOhm: a slope of 1.
    std::vector<double> values;
    // Each step of 0.25 s adds 0.25 mOhm. The NaN at index 7 checks that a skipped value does not
    // bend the slope.
    for (int k = 0; k < 100; ++k)
        values.push_back(0.010 + 0.001 * k * 0.25);
    values[7] = kNaN;
    const CBurst burst = Burst(values, 0.25, 2);
    EXPECT_NEAR(*DisplaySlope(burst), 1.0, 1e-9);
    // {5.0, 6.0} keeps indexes 20 to 24, five points on the same line. {5.0, 5.1} keeps only index
    // 20, too few for a slope.
    EXPECT_NEAR(*DisplaySlope(burst, {5.0, 6.0}), 1.0, 1e-9);
    EXPECT_FALSE(DisplaySlope(burst, {5.0, 5.1})) << "one measurement";
}

TEST(BurstStats, AgreementWithTheInstrumentsShownDecimals)
{
    // Both values are in ohms, and unit picks the display unit whose last shown decimal sets the
    // tolerance. 0.01234560004 differs by 4e-8 mOhm, within 5e-6 mOhm, while 0.0123457 differs by
    // 1e-4 mOhm. The NaN and infinity cases expect no agreement.
    struct {
        double computed, instrument;
        std::uint32_t unit;
        bool agrees;
    } cases[] = {
        // 12.3456 mOhm is shown as 12.34560: half a digit is 5e-6 mOhm.
        {0.0123456, 0.0123456, 2, true},
        {0.01234560004, 0.0123456, 2, true},
        {0.0123457, 0.0123456, 2, false},
        // 1234.56 Ohm shown in kOhm as 1.234560: half a digit is 0.5e-6 kOhm = 0.5 mOhm.
        {1234.5604, 1234.56, 0, true},
        {1234.561, 1234.56, 0, false},
        {kNaN, 1.0, 1, false},
        {1.0, kInf, 1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AgreesWithInstrument(c.computed, c.instrument, c.unit), c.agrees)
            << c.computed << " vs " << c.instrument;
}

}  // namespace
