// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/dut.h"
#include "qx50/object_stats.h"
#include "qx50/test.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Thresholds are fixed at 100 and 200, so only their flags vary between tests.
CTest Measured(std::uint8_t range, std::int32_t value, std::uint8_t flags1 = 0,
               std::uint8_t flags2 = 0)
{
    CTest t;
    t.SetRange(range);
    t.SetType(1);
    t.SetMeasured(value);
    t.SetThreshold(1, 100, flags1);
    t.SetThreshold(2, 200, flags2);
    return t;
}

TEST(ObjectStats, MeasureInOhmsByRange)
{
    struct {
        std::uint8_t range;
        std::int32_t value;
        std::optional<double> ohms;
    } cases[] = {
        {1, 5, 0.0000005},  {1, 65279, 0.0065279}, {4, 12345, 1.2345},
        {5, 1234, 1.234},   {7, 5, 0.5},           {7, 0xFF07, std::nullopt},
        {3, -1, std::nullopt}, {0, 5, std::nullopt}, {8, 5, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<double> ohms = Measured(c.range, c.value).MeasureOhms();
        ASSERT_EQ(ohms.has_value(), c.ohms.has_value()) << int(c.range) << " " << c.value;
        if (c.ohms) {
            EXPECT_DOUBLE_EQ(*ohms, *c.ohms) << int(c.range) << " " << c.value;
        }
    }
}

TEST(ObjectStats, CountsErrorsAndCrossedThresholds)
{
    // A crossing counts only with the active bit. The second test's lone crossed bit is ignored,
    // but the error test's crossings still count.
    constexpr std::uint8_t kCrossedOn = CTest::kActive | CTest::kCrossed;
    CDut a;
    a.GetTests() = {
        Measured(1, 10000, kCrossedOn),            // 1 mOhm, threshold 1 crossed
        Measured(5, 2000, CTest::kCrossed),        // 2 Ohm, crossed bit of an inactive threshold
        Measured(7, 0xFF03, kCrossedOn, kCrossedOn),  // an error that crossed both
        Measured(2, 3000, 0, CTest::kActive),      // 3 mOhm, threshold 2 on, not crossed
    };
    CDut empty;
    CDut b;
    b.GetTests() = {Measured(6, 50, 0, kCrossedOn)};  // 0.5 Ohm

    const ObjectStats first = SummariseObject(a);
    EXPECT_EQ(first.tests, 4u);
    // The error has no ohm value, so the mean is (0.001 + 2 + 0.003) / 3.
    EXPECT_EQ(first.values.Count(), 3u);
    EXPECT_EQ(first.errors, 1u);
    EXPECT_EQ(first.crossed1, 2u);
    EXPECT_EQ(first.crossed2, 1u);
    EXPECT_DOUBLE_EQ(*first.values.Minimum(), 0.001);
    EXPECT_DOUBLE_EQ(*first.values.Maximum(), 2.0);
    EXPECT_DOUBLE_EQ(*first.values.Mean(), 2.004 / 3);

    const ObjectStats none = SummariseObject(empty);
    EXPECT_EQ(none.tests, 0u);
    EXPECT_FALSE(none.values.Mean());

    // Totals add across objects, and an empty one adds nothing. b contributes 0.5 Ohm and one more
    // threshold-2 crossing.
    const ObjectStats whole = SummariseObjects({a, empty, b});
    EXPECT_EQ(whole.tests, 5u);
    EXPECT_EQ(whole.values.Count(), 4u);
    EXPECT_EQ(whole.errors, 1u);
    EXPECT_EQ(whole.crossed1, 2u);
    EXPECT_EQ(whole.crossed2, 2u);
    EXPECT_DOUBLE_EQ(*whole.values.Mean(), 2.504 / 4);

    // Milliohm display is chosen only when values exist and all stay below one Ohm.
    EXPECT_FALSE(ShownInMilliohms(first.values)) << "2 Ohm among them";
    CDut belowAnOhm;
    belowAnOhm.GetTests() = {Measured(1, 5), Measured(7, 9)};  // 0.5 uOhm and 0.9 Ohm
    EXPECT_TRUE(ShownInMilliohms(SummariseObject(belowAnOhm).values));
    EXPECT_FALSE(ShownInMilliohms(none.values));
}

}  // namespace
