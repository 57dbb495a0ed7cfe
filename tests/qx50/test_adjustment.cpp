// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/adjustment.h"
#include "separator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

TEST(Adjustment, ReportKeepsTextsDateAndEveryRange)
{
    // The test's layout places three 20-byte texts at 0, 20 and 40, an 8-byte date at 60, eight
    // floats each for offsets (68) and gains (100), and eight counter bytes at 132. The second
    // text fills all 20 bytes with no terminator.
    std::array<std::uint8_t, 140> bytes{};
    std::memcpy(bytes.data(), "first", 5);
    std::memcpy(bytes.data() + 20, "twenty characters!!!", 20);
    std::memcpy(bytes.data() + 40, "50-1042", 7);
    std::memcpy(bytes.data() + 60, "06122026", 8);
    for (int i = 0; i < 8; ++i) {
        // The float's bit pattern is stored little-endian. For i = 7 the offset is -3.5 and the
        // gain is 1 + 0.875 = 1.875, which the checks below read back.
        const auto offset = std::bit_cast<std::uint32_t>(-0.5f * static_cast<float>(i));
        const auto gain = std::bit_cast<std::uint32_t>(1.0f + 0.125f * static_cast<float>(i));
        for (int b = 0; b < 4; ++b) {
            bytes[static_cast<std::size_t>(68 + 4 * i + b)] =
                static_cast<std::uint8_t>(offset >> (8 * b));
            bytes[static_cast<std::size_t>(100 + 4 * i + b)] =
                static_cast<std::uint8_t>(gain >> (8 * b));
        }
        bytes[static_cast<std::size_t>(132 + i)] = static_cast<std::uint8_t>(10 + i);
    }
    const AdjustmentReportCopy report = AdjustmentReportFromBytes(bytes);
    EXPECT_EQ(report.texts[0], "first");
    EXPECT_EQ(report.texts[1], "twenty characters!!!");
    EXPECT_EQ(report.texts[2], "50-1042");
    EXPECT_EQ(report.date, "06122026");
    EXPECT_EQ(report.offsets[7], -3.5f);
    EXPECT_EQ(report.gains[0], 1.0f);
    EXPECT_EQ(report.gains[7], 1.875f);
    EXPECT_EQ(report.counters[0], 10);
    EXPECT_EQ(report.counters[7], 17);
}

TEST(Adjustment, NamesAndDates)
{
    EXPECT_EQ(AdjustmentRangeName(0), "PT100");
    EXPECT_EQ(AdjustmentRangeName(4), "MOHM2500");
    EXPECT_EQ(AdjustmentRangeName(7), "OHM2500");
    // An index past the last named range yields an empty name rather than failing.
    EXPECT_EQ(AdjustmentRangeName(8), "");
    EXPECT_EQ(AdjustmentDateText(6, 12, 2026), "06122026");
    EXPECT_EQ(DateWithSlashes("06122026"), "06/12/2026");
    // An empty date stays empty instead of gaining slashes.
    EXPECT_EQ(DateWithSlashes(""), "");
}

struct PointCase {
    int range;
    const char *trueText;
    const char *average;
    AdjustmentFault fault;
};

class AdjustmentPoints : public testing::TestWithParam<PointCase> {};

TEST_P(AdjustmentPoints, RefusedBeforeAnythingIsSent)
{
    // A comma separator lets "10,002" and "10,5" parse as numbers. The guard restores the previous
    // separator when the test ends.
    ScopedSeparator comma(',');
    const PointCase &c = GetParam();
    // The streamed values name the failing case in the test output.
    EXPECT_EQ(CheckAdjustmentPoint(c.range, c.trueText, c.average), c.fault)
        << c.range << " " << c.trueText << " " << c.average;
}

// For range 2 a true value that is empty, non-numeric, zero or negative is refused, and so is an
// average that is zero, empty or "Err". For range 0 zero and negative true values are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustmentPoints,
    testing::Values(PointCase{2, "10", "10,002", AdjustmentFault::None},
                    PointCase{2, "10,5", "10", AdjustmentFault::None},
                    PointCase{2, "", "10", AdjustmentFault::TrueValue},
                    PointCase{2, "ten", "10", AdjustmentFault::TrueValue},
                    PointCase{2, "0", "10", AdjustmentFault::TrueValue},
                    PointCase{2, "-10", "10", AdjustmentFault::TrueValue},
                    PointCase{2, "10", "0", AdjustmentFault::Average},
                    PointCase{2, "10", "", AdjustmentFault::Average},
                    PointCase{2, "10", "Err", AdjustmentFault::Average},
                    // The probe's true value is a temperature: the ice point and below count.
                    PointCase{0, "0", "100", AdjustmentFault::None},
                    PointCase{0, "-20", "92,16", AdjustmentFault::None},
                    PointCase{0, "", "100", AdjustmentFault::TrueValue},
                    PointCase{0, "0", "0", AdjustmentFault::Average}));

TEST(Adjustment, GainAndOffset)
{
    // Without an earlier point the gain is true over measured, so 100 / 80 = 1.25 with offset 0. A
    // measured value of 0 gives no result.
    const auto range = CalculateGainOffset(3, {100.0f, 80.0f}, std::nullopt);
    ASSERT_TRUE(range);
    EXPECT_FLOAT_EQ(range->gain, 1.25f);
    EXPECT_EQ(range->offset, 0.0f);
    EXPECT_FALSE(CalculateGainOffset(3, {100.0f, 0.0f}, std::nullopt));

    // (true 0, measured 100) then (true 100, measured 138.5).
    const AdjustmentPoint first{0.0f, 100.0f};
    // For the probe range the gain is the true difference over the measured difference, (100 - 0)
    // / (138.5 - 100) = 100 / 38.5. The offset makes the second point land on 100.
    const auto probe = CalculateGainOffset(kPt100Range, {100.0f, 138.5f}, first);
    ASSERT_TRUE(probe);
    EXPECT_FLOAT_EQ(probe->gain, 100.0f / 38.5f);
    EXPECT_NEAR(probe->offset, 100.0f - probe->gain * 138.5f, 1e-4);
    // The first point's measured 100 must map back to a true value of 0.
    EXPECT_NEAR(probe->gain * 100.0f + probe->offset, 0.0f, 1e-3);
    // The probe range needs the earlier point, and equal measured values, giving a zero
    // difference, are refused.
    EXPECT_FALSE(CalculateGainOffset(kPt100Range, {100.0f, 138.5f}, std::nullopt));
    EXPECT_FALSE(CalculateGainOffset(kPt100Range, {100.0f, 100.0f}, first));
}
