// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/line_fit.h"
#include "common/series_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The three values that are not finite: each must be skipped and counted, never summarised.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An empty optional marks a figure that does not exist: minimum, maximum and mean need at least
// one finite value, and the standard deviation needs two.
struct Expected {
    std::string name;
    std::vector<double> values;
    std::size_t count;
    std::size_t skipped;
    std::optional<double> min, max, mean, stddev;
};

SeriesStats Summarise(const std::vector<double> &values)
{
    SeriesStats s;
    for (double v : values)
        s.Add(v);
    return s;
}

// The same values through the block form, which long series take.
SeriesStats SummariseRange(const std::vector<double> &values)
{
    SeriesStats s;
    s.AddRange(values.data(), values.size());
    return s;
}

// Both must be present or both absent. The tolerance is relative (1e-12 times |expected|) but
// never below an absolute 1e-12.
void ExpectNear(const std::optional<double> &actual, const std::optional<double> &expected,
                const std::string &what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-12 * std::max(1.0, std::fabs(*expected))) << what;
    }
}

TEST(SeriesStats, TableOfSeries)
{
    // The standard deviation divides by n - 1. For "textbook", the mean is 5 and the squared
    // deviations add up to 32, so the result is sqrt(32 / 7).
    const std::vector<Expected> table{
        {"empty", {}, 0, 0, {}, {}, {}, {}},
        {"one value", {2.5}, 1, 0, 2.5, 2.5, 2.5, {}},
        {"constant", {0.1, 0.1, 0.1, 0.1}, 4, 0, 0.1, 0.1, 0.1, 0.0},
        {"two values", {1.0, 3.0}, 2, 0, 1.0, 3.0, 2.0, std::sqrt(2.0)},
        {"textbook", {2, 4, 4, 4, 5, 5, 7, 9}, 8, 0, 2, 9, 5, std::sqrt(32.0 / 7.0)},
        {"negative", {-3.0, -1.0, -2.0}, 3, 0, -3.0, -1.0, -2.0, 1.0},
        {"not finite only", {kNaN, kInf, -kInf}, 0, 3, {}, {}, {}, {}},
        {"not finite among values", {kNaN, 1.0, kInf, 3.0, -kInf}, 2, 3, 1.0, 3.0, 2.0,
         std::sqrt(2.0)},
        {"one finite value among NaN", {kNaN, 7.0, kNaN}, 1, 2, 7.0, 7.0, 7.0, {}},
    };
    for (const Expected &e : table)
        for (const SeriesStats &s : {Summarise(e.values), SummariseRange(e.values)}) {
        EXPECT_EQ(s.Count(), e.count) << e.name;
        EXPECT_EQ(s.Skipped(), e.skipped) << e.name;
        ExpectNear(s.Minimum(), e.min, e.name + " min");
        ExpectNear(s.Maximum(), e.max, e.name + " max");
        ExpectNear(s.Mean(), e.mean, e.name + " mean");
        ExpectNear(s.StdDev(), e.stddev, e.name + " stddev");
        // The span exists only when both extremes do, and is their difference.
        ExpectNear(s.Span(), e.max && e.min ? std::optional(*e.max - *e.min) : std::nullopt,
                   e.name + " span");
        }
}

// A million values around 1e-5 with a spread of 1e-9: a sum of squares cancels every digit of
// the spread; the figures must keep nine.
TEST(SeriesStats, AMillionCloseValuesKeepNineDigits)
{
    constexpr std::size_t n = 1'000'000;
    SeriesStats s;
    // The reference is computed in long double, in two passes (mean first, then deviations), so it
    // keeps the spread that a single sum of squares would lose.
    long double sum = 0;
    std::vector<double> values(n);
    for (std::size_t k = 0; k < n; ++k) {
        // A deterministic spread in [-1e-9, 1e-9].
        values[k] = 1e-5 + 1e-9 * std::sin(static_cast<double>(k) * 0.7);
        s.Add(values[k]);
        sum += values[k];
    }
    const long double mean = sum / n;
    long double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double stddev = static_cast<double>(std::sqrt(squares / (n - 1)));

    const SeriesStats blocks = SummariseRange(values);
    EXPECT_EQ(s.Count(), n);
    EXPECT_NEAR(*s.Mean(), static_cast<double>(mean), 1e-9 * static_cast<double>(mean));
    EXPECT_NEAR(*s.StdDev(), stddev, 1e-9 * stddev);
    EXPECT_EQ(blocks.Count(), n);
    EXPECT_NEAR(*blocks.Mean(), static_cast<double>(mean), 1e-9 * static_cast<double>(mean));
    EXPECT_NEAR(*blocks.StdDev(), stddev, 1e-9 * stddev);
    // Set after the figures are taken; it shows that AddRange skips a NaN deep inside a long
    // series.
    values[12345] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SummariseRange(values).Skipped(), 1u);
    // Checks the reference itself: a spread of about 1e-9 must survive in it.
    EXPECT_GT(stddev, 5e-10) << "the reference itself lost the spread";
}

TEST(SeriesStats, MergingGivesTheFiguresOfTheWholeSeries)
{
    const std::vector<double> first{1e-5, 1.1e-5, kNaN, 0.9e-5};
    const std::vector<double> second{1.2e-5, kInf, 0.95e-5};
    std::vector<double> all = first;
    all.insert(all.end(), second.begin(), second.end());
    const SeriesStats whole = Summarise(all);

    // Splits into two halves, then all values in the second part, then all in the first, so
    // merging with an empty summary is covered from both sides.
    for (const auto &[a, b] : {std::pair{first, second}, std::pair{std::vector<double>{}, all},
                               std::pair{all, std::vector<double>{}}}) {
        SeriesStats merged = Summarise(a);
        merged.Merge(Summarise(b));
        EXPECT_EQ(merged.Count(), whole.Count());
        EXPECT_EQ(merged.Skipped(), whole.Skipped());
        EXPECT_EQ(merged.Minimum(), whole.Minimum());
        EXPECT_EQ(merged.Maximum(), whole.Maximum());
        // An absolute 1e-20 against values near 1e-5 allows only about the last bits to differ.
        EXPECT_NEAR(*merged.Mean(), *whole.Mean(), 1e-20);
        EXPECT_NEAR(*merged.StdDev(), *whole.StdDev(), 1e-20);
    }
}

TEST(LineFit, SlopeOfALine)
{
    LineFit none;
    // A slope needs at least two points, and not all of them with the same x.
    EXPECT_FALSE(none.Slope());
    none.Add(1.0, 2.0);
    EXPECT_FALSE(none.Slope()) << "one point";

    LineFit vertical;
    vertical.Add(2.0, 1.0);
    vertical.Add(2.0, 5.0);
    EXPECT_FALSE(vertical.Slope()) << "every x the same";

    // Far from the origin: a drift of 1e-12 per second over hours of values around 1e-5.
    LineFit drift;
    for (int k = 0; k < 10000; ++k) {
        // x runs from 36000 upward, far from 0, with noise of ±1e-14 alternating by parity. The
        // slope must still come out within 1e-15 of 1e-12.
        const double t = 36000.0 + k * 0.5;
        drift.Add(t, 1e-5 + 1e-12 * t + (k % 2 ? 1e-14 : -1e-14));
    }
    // A NaN x or an infinite y is not counted, so the count stays at 10000.
    drift.Add(kNaN, 1.0);
    drift.Add(1.0, kInf);
    EXPECT_EQ(drift.Count(), 10000u);
    EXPECT_NEAR(*drift.Slope(), 1e-12, 1e-12 * 1e-3);
}

}  // namespace

TEST(LineFit, RangesAndMergesFitAsPointByPoint)
{
    // Hours into a long burst, values around 1e-5 drifting by 1e-12 per second, with points
    // left out at the start, inside and at the end of the blocks AddRange works in.
    std::vector<double> x;
    std::vector<double> y;
    for (int k = 0; k < 5000; ++k) {
        x.push_back(36000.0 + k * 0.5);
        y.push_back(1e-5 + 1e-12 * x.back() + (k % 3 ? 1e-14 : -2e-14));
    }
    // 1023 and 1024 sit on either side of one point inside the series. With the infinite x at
    // 3000, 5000 - 5 - 1 = 4994 points remain.
    for (const std::size_t k : {0u, 1023u, 1024u, 2500u, 4999u})
        y[k] = kNaN;
    x[3000] = kInf;
    LineFit single;
    for (std::size_t k = 0; k < x.size(); ++k)
        single.Add(x[k], y[k]);

    LineFit ranged;
    ranged.AddRange(x.data(), y.data(), x.size());
    EXPECT_EQ(ranged.Count(), single.Count());
    EXPECT_EQ(ranged.Count(), 4994u);
    EXPECT_NEAR(*ranged.Slope(), *single.Slope(), 1e-12 * 1e-6);

    LineFit merged;
    LineFit tail;
    // The split at 1700 does not fall on a round number, and the empty fit merged after it changes
    // nothing.
    merged.AddRange(x.data(), y.data(), 1700);
    tail.AddRange(x.data() + 1700, y.data() + 1700, x.size() - 1700);
    merged.Merge(tail);
    merged.Merge(LineFit{});
    EXPECT_EQ(merged.Count(), single.Count());
    EXPECT_NEAR(*merged.Slope(), *single.Slope(), 1e-12 * 1e-6);

    LineFit none;
    // y is passed for both x and y; y[0] is NaN, so the only point is dropped.
    none.AddRange(y.data(), y.data(), 1);
    EXPECT_EQ(none.Count(), 0u) << "the only point is not a number";
    EXPECT_FALSE(none.Slope());
}

TEST(LineFit, EvenlySpacedPointsFitAsPointByPoint)
{
    // Hours into a burst, in blocks with and without values left out, and a last short block.
    std::vector<double> y;
    for (int k = 0; k < 3500; ++k)
        y.push_back(1e-5 + 1e-12 * (36000.0 + k * 0.5) + (k % 3 ? 1e-14 : -2e-14));
    const struct {
        std::string name;
        std::vector<std::size_t> leftOut;
    } cases[] = {{"every value a number", {}}, {"values left out", {0u, 1500u, 3499u}}};
    for (const auto &c : cases) {
        std::vector<double> values = y;
        for (const std::size_t k : c.leftOut)
            values[k] = kNaN;
        LineFit single;
        for (std::size_t k = 0; k < values.size(); ++k)
            single.Add(36000.0 + static_cast<double>(k) * 0.5, values[k]);
        LineFit stepped;
        // AddSteps takes x as 36000 + k * 0.5 for value k, the same points that `single` was given
        // one by one.
        stepped.AddSteps(36000.0, 0.5, values.data(), values.size());
        EXPECT_EQ(stepped.Count(), single.Count()) << c.name;
        EXPECT_NEAR(*stepped.Slope(), *single.Slope(), 1e-12 * 1e-6) << c.name;
    }

    LineFit timeless;
    // With an infinite first x, no x is a number, so no point is counted.
    timeless.AddSteps(kInf, 0.5, y.data(), y.size());
    EXPECT_EQ(timeless.Count(), 0u) << "no x is a number";
    LineFit still;
    // A step of 0 gives all ten points the same x = 2.0, so there is no slope.
    still.AddSteps(2.0, 0.0, y.data(), 10);
    EXPECT_FALSE(still.Slope()) << "every x the same";
}
