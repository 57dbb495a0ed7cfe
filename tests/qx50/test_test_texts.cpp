// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/list_columns.h"
#include "qx50/test.h"
#include "separator.h"

#include "../support/comma_locale.h"

#include <gtest/gtest.h>

namespace {

// Moves a decimal count into the decimals field of the threshold flags; decimals(4) puts 4 at bit
// kDecimalsShift.
constexpr std::uint8_t decimals(int d)
{
    return static_cast<std::uint8_t>(d << CTest::kDecimalsShift);
}

// Builds a test of type 1 ("Unselfic") on the given range with the given raw measurement. The
// other helpers start from it.
CTest measured(std::uint8_t range, std::int32_t value)
{
    CTest t;
    t.SetRange(range);
    t.SetType(1);
    t.SetMeasured(value);
    return t;
}

// kActive is always added, so the threshold cases vary only the decimals and kInOhm.
CTest threshold(std::uint8_t range, std::int32_t value, std::uint8_t flags)
{
    CTest t = measured(range, 0);
    t.SetThreshold(1, value, static_cast<std::uint8_t>(flags | CTest::kActive));
    return t;
}

// Turns compensation on with a reference of 2000 (20.0 °C), an ambient of -550 (-5.5 °C) and a
// coefficient of 393 (3.93 e-3). The caller's flags add the unit, the ambient source and the
// metal.
CTest compensated(std::uint8_t flags)
{
    CTest t = measured(1, 0);
    t.SetTemperatureFlags(static_cast<std::uint8_t>(flags | CTest::kCompensation));
    t.SetTref(2000);
    t.SetTamb(-550);
    t.SetAlpha(393);
    return t;
}

// The range decides where the point falls. A raw 5 is 0.0005 on range 1 and 0.5000 on range 7,
// 12345 is 1234.5 on range 4, and 65000 is 65.000 on range 5. Raw values whose high byte is 0xFF
// are errors named by their low byte: 0xFF07 gives Err7, 65535 gives Err255, and 65279 (0xFEFF) is
// still a reading. -1 is taken by its low 16 bits and gives Err255. Ranges 0 and 8 give Err.
TEST(TestTexts, MeasureText)
{
    struct {
        char separator;
        std::uint8_t range;
        std::int32_t value;
        const char *expected;
    } cases[] = {
        {'.', 1, 5, "0.0005"},    {'.', 7, 5, "0.5000"},     {'.', 4, 12345, "1234.5"},
        {',', 1, 5, "0,0005"},    {'.', 1, 65279, "6.5279"}, {'.', 1, 0, "0.0000"},
        {'.', 7, 0, "0.0000"},    {'.', 5, 65000, "65.000"}, {'.', 1, 65535, "Err255"},
        {'.', 3, 0xFF07, "Err7"}, {'.', 1, -1, "Err255"},    {'.', 0, 5, "Err"},
        {'.', 8, 5, "Err"},
    };
    for (const auto &c : cases) {
        // The separator is set for each case, so the comma rows differ from their point twins only
        // in that character.
        ScopedSeparator sep(c.separator);
        EXPECT_EQ(measured(c.range, c.value).MeasureText(), c.expected)
            << int(c.range) << " " << c.value;
    }
}

// A threshold is converted into its range's unit. Flagged in Ohm with 4 decimals, 5 is 0.0005 Ohm:
// it shows as 0.5000 on the mOhm range 1 and 0.0005 on the Ohm range 5. Without kInOhm, 1234567
// with 7 decimals is 0.1234567 mOhm, rounded to 0.1235. 12345 Ohm on range 1 would be 12345000
// mOhm and gives Err.
TEST(TestTexts, ThresholdTextShiftsToTheUnitOfTheRange)
{
    struct {
        char separator;
        std::uint8_t range;
        std::int32_t value;
        std::uint8_t flags;
        const char *expected;
    } cases[] = {
        {'.', 1, 5, decimals(4) | CTest::kInOhm, "0.5000"},
        {',', 1, 5, decimals(4) | CTest::kInOhm, "0,5000"},
        {'.', 5, 5, decimals(4) | CTest::kInOhm, "0.0005"},
        {'.', 1, 1230000, decimals(7), "0.1230"},
        {'.', 1, 1200000, decimals(7), "0.1200"},
        {'.', 1, 1234567, decimals(7), "0.1235"},
        {',', 1, 1234567, decimals(7), "0,1235"},
        {'.', 1, 5, decimals(1) | CTest::kInOhm, "500"},
        {'.', 1, 12345, decimals(0) | CTest::kInOhm, "Err"},
        {'.', 5, 5, decimals(0), "0.0050"},
        {'.', 1, 120, decimals(1), "12.000"},
        {'.', 1, 120, decimals(0), "120"},
        {'.', 0, 120, decimals(0), "Err"},
    };
    for (const auto &c : cases) {
        ScopedSeparator sep(c.separator);
        EXPECT_EQ(threshold(c.range, c.value, c.flags).ThresholdText(1), c.expected)
            << int(c.range) << " " << c.value << " flags " << int(c.flags);
    }
    // Only thresholds 1 and 2 exist; any other number gives this fixed text, trailing space
    // included.
    EXPECT_EQ(threshold(1, 5, 0).ThresholdText(3), "Threshold number error ");
}

// Codes outside their tables show "Err". HasInvalidCode reports both a type of 200 and a
// compensated test with metal 0.
TEST(TestTexts, CodesAndTheirErrors)
{
    CTest t = measured(1, 0);
    const char *types[] = {"Err", "Unselfic", "Selfic", "Auto"};
    for (std::uint8_t type = 0; type < 4; ++type) {
        t.SetType(type);
        EXPECT_EQ(t.TypeText(), types[type]);
    }
    t.SetType(200);
    EXPECT_EQ(t.TypeText(), "Err");
    EXPECT_TRUE(t.HasInvalidCode());

    const char *metals[] = {"Err", "Copper", "Alu", "Other"};
    // Metal texts are blank when compensation is off, so each metal code is checked on a
    // compensated test.
    for (std::uint8_t metal = 0; metal < 4; ++metal)
        EXPECT_EQ(compensated(static_cast<std::uint8_t>(metal << CTest::kMetalShift)).MetalText(),
                  metals[metal]);
    EXPECT_TRUE(compensated(0).HasInvalidCode());
    EXPECT_FALSE(compensated(1 << CTest::kMetalShift).HasInvalidCode());

    // Range 5 is in Ohm and range 4 in mOhm. Range 0 is neither and is not an Ohm range.
    EXPECT_EQ(measured(5, 0).UnitText(), "Ohm");
    EXPECT_TRUE(measured(5, 0).IsOhmRange());
    EXPECT_EQ(measured(4, 0).UnitText(), "mOhm");
    EXPECT_EQ(measured(0, 0).UnitText(), "Err");
    EXPECT_FALSE(measured(0, 0).IsOhmRange());
}

// The program runs in the user's locale: a decimal comma there must not leak into texts that
// put the user's separator in themselves.
TEST(TestTexts, TemperaturesFollowTheSeparatorNotTheProcessLocale)
{
    // CommaLocale switches the process to a locale with a decimal comma. Where no such locale
    // exists there is nothing to check, so the test is skipped.
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma is available";
    ScopedSeparator sep('.');
    // With the comma locale active, the point separator alone still decides the text.
    EXPECT_EQ(compensated(0).TrefText(), "20.0 \xB0"
                                         "C");
    EXPECT_EQ(compensated(0).AlphaText(), "3.93 e-3");
}

TEST(TestTexts, TemperaturesAndAlpha)
{
    {
        ScopedSeparator sep('.');
        // kAmbientMeasured makes TambModeText "Measured", and metal code 2 gives "Alu".
        const CTest c = compensated(CTest::kAmbientMeasured | (2 << CTest::kMetalShift));
        EXPECT_EQ(c.TrefText(), "20.0 \xB0"
                                "C");
        // The ambient temperature is signed in these texts: -550 gives -5.5.
        EXPECT_EQ(c.TambText(), "-5.5 \xB0"
                                "C");
        EXPECT_EQ(c.AlphaText(), "3.93 e-3");
        EXPECT_EQ(c.TambModeText(), "Measured");
        EXPECT_EQ(c.MetalText(), "Alu");
        EXPECT_EQ(compensated(CTest::kFahrenheit).TrefText(), "20.0 \xB0"
                                                              "F");
        EXPECT_EQ(compensated(0).TambModeText(), "Set");

        // Temperatures are scaled by a single-precision 0.01 (20.05 falls below the half),
        // the coefficient in double precision (every hundredth kept).
        CTest edge = compensated(0);
        // 2005 times a single-precision 0.01 falls just under 20.05, so rounding to one decimal
        // gives 20.0, not 20.1.
        edge.SetTref(2005);
        // The largest int32 scaled in double precision keeps all its digits: 2147483647 becomes
        // 21474836.47.
        edge.SetAlpha(2147483647);
        EXPECT_EQ(edge.TrefText(), "20.0 \xB0"
                                   "C");
        EXPECT_EQ(edge.AlphaText(), "21474836.47 e-3");
    }
    ScopedSeparator sep(',');
    EXPECT_EQ(compensated(0).TrefText(), "20,0 \xB0"
                                         "C");
    EXPECT_EQ(compensated(0).AlphaText(), "3,93 e-3");

    CTest off = compensated(0);
    // Clearing the temperature flags turns compensation off, and each of the five compensation
    // texts becomes a single space.
    off.SetTemperatureFlags(0);
    for (const std::string &text :
         {off.TrefText(), off.TambText(), off.TambModeText(), off.MetalText(), off.AlphaText()})
        EXPECT_EQ(text, " ");
}

// State 0 means threshold 1 crossed, 1 threshold 2 crossed, 2 both crossed, 3 at least one active
// and none crossed, 4 none active. A crossed threshold 1 outranks an active threshold 2.
TEST(TestTexts, AlarmState)
{
    const std::uint8_t on = CTest::kActive, crossed = CTest::kActive | CTest::kCrossed;
    struct {
        std::uint8_t flags1, flags2;
        int state;
    } cases[] = {
        {0, 0, 4},
        {CTest::kCrossed, CTest::kCrossed, 4},  // crossing counts only while active
        {crossed, 0, 0},
        {crossed, on, 0},
        {0, crossed, 1},
        {on, crossed, 1},
        {crossed, crossed, 2},
        {on, 0, 3},
        {0, on, 3},
        {on, on, 3},
    };
    for (const auto &c : cases) {
        CTest t;
        t.SetThreshold(1, 0, c.flags1);
        t.SetThreshold(2, 0, c.flags2);
        EXPECT_EQ(t.AlarmState(), c.state) << int(c.flags1) << "/" << int(c.flags2);
    }
}

// Object number, test number, measure and unit always lead. Every column except the comment ends
// in a tab, and an inactive threshold gives its two fields empty.
TEST(TestTexts, LineTextColumns)
{
    ScopedSeparator sep('.');
    CTest t = compensated(CTest::kAmbientMeasured | (1 << CTest::kMetalShift));
    t.SetObjectNumber(3);
    t.SetTestNumber(12);
    t.SetMeasured(5);
    t.SetThreshold(1, 5, CTest::kActive | CTest::kWayHigh | CTest::kInOhm | decimals(4));
    t.SetComment("spot A");
    EXPECT_EQ(t.LineText(CTest::kAllColumns),
              "3\t12\t0.0005\tmOhm\tUnselfic\t0.5000\tHigh\t\t\t20.0 \xB0"
              "C\t-5.5 \xB0"
              "C\tMeasured\tCopper\t3.93 e-3\tspot A");
    // Only threshold 2 and the metal are chosen. The inactive threshold adds two empty fields and
    // the metal adds "Copper".
    CTest::Columns some{};
    some[CTest::ColThreshold2] = true;
    some[CTest::ColMetal] = true;
    EXPECT_EQ(t.LineText(some), "3\t12\t0.0005\tmOhm\t\t\tCopper\t");
    // With no column chosen, the four leading ones remain, still ending in a tab.
    EXPECT_EQ(t.LineText(CTest::Columns{}), "3\t12\t0.0005\tmOhm\t");
}

// The comment is stored from byte 38 of the test's data and keeps at most 128 characters.
TEST(TestTexts, CommentKeepsItsFirst128Characters)
{
    CTest t;
    t.SetComment(std::string(200, 'c'));
    EXPECT_EQ(t.Comment(), std::string(128, 'c'));
    // A shorter comment zeroes the rest of the field, so no tail of the 200 c's shows through.
    t.SetComment("short");
    EXPECT_EQ(t.CommentText(), "short");
    EXPECT_EQ(t.Data()[38 + 5], 0);  // nothing of the longer comment stays behind
    EXPECT_EQ(t.Data()[38 + 127], 0);
    // An embedded NUL ends the comment: only "ab" is kept, and the byte after it is zero.
    t.SetComment(std::string("ab\0cd", 5));
    EXPECT_EQ(t.Comment(), "ab");
    EXPECT_EQ(t.Data()[38 + 3], 0);
}

// In the list, object and test numbers get a leading space, "Ohm" gets one but "mOhm" does not,
// and an inactive threshold shows as a space. Threshold 2's value and way share one column.
TEST(TestTexts, ListColumns)
{
    ScopedSeparator sep(',');
    CTest t = compensated(CTest::kAmbientMeasured | (3 << CTest::kMetalShift));
    t.SetObjectNumber(3);
    t.SetTestNumber(7);
    t.SetRange(5);
    t.SetMeasured(1234);
    t.SetThreshold(2, 5, CTest::kActive | CTest::kInOhm | decimals(4));
    t.SetComment("x");
    const std::array<std::string, kListColumnCount> expected = {" 3",
                                                                " 7",
                                                                "1,2340",
                                                                " Ohm",
                                                                "Unselfic",
                                                                " ",
                                                                "0,0005 Low",
                                                                "20,0 \xB0"
                                                                "C",
                                                                "-5,5 \xB0"
                                                                "C",
                                                                "Measured",
                                                                "Other",
                                                                "3,93 e-3",
                                                                "x"};
    EXPECT_EQ(ListColumnTexts(t), expected);
    // The unit column follows the range. Range 0 turns both the unit and the measure into "Err".
    t.SetRange(1);
    EXPECT_EQ(ListColumnTexts(t)[3], "mOhm");
    t.SetRange(0);
    EXPECT_EQ(ListColumnTexts(t)[3], "Err");
    EXPECT_EQ(ListColumnTexts(t)[2], "Err");
}

}  // namespace
