// SPDX-License-Identifier: GPL-3.0-or-later
// Reply parsing and number texts of the family driver, without an instrument.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../support/comma_locale.h"
#include "common/string_table.h"
#include "qx6x/line_operations.h"
#include "qx6x/qx6x_link.h"
#include "qx6x/value_texts.h"

namespace {

// Builds the expected failure text from the string table's answer-not-understood template, filled
// with the request and the reply, so the checks compare against that template rather than a copied
// literal.
std::string notUnderstood(const std::string &request, const std::string &reply)
{
    return FillText(LoadString(IDS_ANSWER_NOT_UNDERSTOOD), {request, reply});
}

}  // namespace

TEST(DriverReplies, FieldsAreCommaSeparatedAndTrimmed)
{
    // Fields count from 0; the spaces around " MV100 " and the trailing newline are dropped, and
    // an index past the last field, or any index into an empty reply, gives an empty string.
    EXPECT_EQ(ReplyField("EXT, MV100 ,100,MOHM\n", 0), "EXT");
    EXPECT_EQ(ReplyField("EXT, MV100 ,100,MOHM\n", 1), "MV100");
    EXPECT_EQ(ReplyField("EXT, MV100 ,100,MOHM\n", 3), "MOHM");
    EXPECT_EQ(ReplyField("EXT, MV100 ,100,MOHM\n", 4), "");
    EXPECT_EQ(ReplyField("", 0), "");
}

TEST(DriverReplies, MnemonicsCountOnlyAsWholeWords)
{
    struct Case {
        const char *text;
        MnemonicTable table;
        int code;
    };
    // "MA1O" (a letter O) matches nothing, although MA1 is a table word. A word followed by a
    // comma or preceded by a number and a space still counts. Bare "ALTERNATE" is not found in the
    // mode table, while "ALTERNATE,MAX" and "ALTERNATE,AVR" are.
    const Case cases[] = {
        {"MA10\n", kCurrentTable, 3},    {"MA1O", kCurrentTable, -1},
        {"UA100", kCurrentTable, 1},     {"A1", kCurrentTable, 5},
        {"EXT,MV100", kCurrentTable, 7}, {"ALTERNATE,MAX\n", kModeTable, 3},
        {"ALTERNATE\n", kModeTable, -1}, {"ALTERNATE,AVR", kModeTable, 2},
        {"MOHM", kUnitTable, 2},         {"12 UOHM", kUnitTable, 3},
        {"XOHM", kUnitTable, -1},        {"DR_R", kRelModeTable, 2},
        {"MEM_ON", kMemoryTable, 1},     {"", kSwitchTable, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindMnemonic(c.text, c.table), c.code) << c.text;
    // The reverse lookup: code 9 is the last range entry, and codes past the table or below 0 give
    // an empty string.
    EXPECT_EQ(MnemonicOf(9, kRangeTable), "UOHM200");
    EXPECT_EQ(MnemonicOf(10, kRangeTable), "");
    EXPECT_EQ(MnemonicOf(-1, kUnitTable), "");
    EXPECT_EQ(ReplyMnemonic("CURRENT?", "MA100\n", 0, kCurrentTable), 4);
    // ReplyMnemonic throws CQX6xFailure when the field names no table entry. Its text quotes the
    // request and the raw answer, newline included.
    try {
        ReplyMnemonic("CURRENT?", "MA1O\n", 0, kCurrentTable);
        FAIL() << "MA1O is no current";
    } catch (const CQX6xFailure &f) {
        EXPECT_STREQ(f.what(), "Dont understand the instrument answer.\nRequest: CURRENT?\nAnswer: "
                               "MA1O\n");
    }
}

TEST(DriverReplies, NumbersAreFiniteDecimalsBareOrWithTheirUnit)
{
    // A leading sign, an exponent and a single word after one or more spaces are all accepted. A
    // unit glued to the number ("12.5MOHM") or followed by anything else is refused.
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "12.5\n", 0), 12.5);
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "1,-1.5e-05\n", 1), -1.5e-05);
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "+7\n", 0), 7);
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "12.5 MOHM\n", 0), 12.5);
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "0.4 pct", 0), 0.4);
    // The unit starts at 9 so that the checks below show ReplyNumber overwrites it: KOHM gives
    // code 0 and UOHM code 3.
    std::uint32_t unit = 9;
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "20.5 KOHM\n", 0, &unit), 20.5);
    EXPECT_EQ(unit, 0u);
    EXPECT_DOUBLE_EQ(ReplyNumber("R?", "3  UOHM", 0, &unit), 3);
    EXPECT_EQ(unit, 3u);

    for (const char *bad : {"", "abc", "inf", "-inf", "nan", "NAN", "0x10", "1e999", "12abc",
                            "12.5MOHM", "1.5 2", "12 MOHM!", "- 1"}) {
        try {
            ReplyNumber("R?", bad, 0);
            ADD_FAILURE() << "read as a number: " << bad;
        } catch (const CQX6xFailure &f) {
            EXPECT_EQ(f.what(), notUnderstood("R?", bad));
        }
    }
    // With a unit asked for, a bare number or an unknown unit tells nothing of the scale.
    for (const char *bad : {"12.5", "12.5 XOHM", "12.5 pct"})
        EXPECT_THROW(ReplyNumber("R?", bad, 0, &unit), CQX6xFailure) << bad;
}

TEST(DriverReplies, IntegersMustFitTheirField)
{
    // Bounds are inclusive: 0 and 65535 pass, spaces around the field are trimmed, and anything
    // out of range, not a plain decimal integer, or empty throws.
    EXPECT_EQ(ReplyInt("CYCLE?", "65535,1", 0, 0, 0xFFFF), 65535);
    EXPECT_EQ(ReplyInt("CYCLE?", " 0 ,1", 0, 0, 0xFFFF), 0);
    for (const char *bad : {"65536", "-1", "12.5", "1e3", "0x10", "", "99999999999999999999"})
        EXPECT_THROW(ReplyInt("CYCLE?", bad, 0, 0, 0xFFFF), CQX6xFailure) << bad;
}

TEST(DriverReplies, UnitsRangesAndEditions)
{
    // Unit codes 0 to 3 scale kOhm, Ohm, mOhm and µOhm to ohms; an unknown code such as 7 scales
    // by 1.
    EXPECT_EQ(qx6x::UnitMultiplier(0), 1000.0);
    EXPECT_EQ(qx6x::UnitMultiplier(1), 1.0);
    EXPECT_EQ(qx6x::UnitMultiplier(2), 0.001);
    EXPECT_EQ(qx6x::UnitMultiplier(3), 0.000001);
    EXPECT_EQ(qx6x::UnitMultiplier(7), 1.0);

    // 2 ohms falls in range 5. Tiny or negative values fall to range 9, the smallest. 500000 is
    // still range 0, the largest, and anything above it or NaN has no range.
    EXPECT_EQ(RangeForOhms(2.0), 5);
    EXPECT_EQ(RangeForOhms(0.0005), 9);
    EXPECT_EQ(RangeForOhms(-3), 9);
    EXPECT_EQ(RangeForOhms(500000), 0);
    EXPECT_EQ(RangeForOhms(500000.1), std::nullopt);
    EXPECT_EQ(RangeForOhms(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(RangeBoundOf(4), 50);
    EXPECT_EQ(RangeBoundOf(10), std::nullopt);

    // The edition letter A to D gives hundreds 1 to 4, plus the number after the point: "C.03"
    // gives 3 × 100 + 3 = 303.
    EXPECT_EQ(CQX6xLink::EditionNumber("C.03"), 303);
    EXPECT_EQ(CQX6xLink::EditionNumber("A.05"), 105);
    EXPECT_EQ(CQX6xLink::EditionNumber("D.03"), 403);
}

TEST(DriverReplies, CommandNumbersUseAPointInEveryLocale)
{
    // Switches the process to a decimal-comma locale for this scope; the test is skipped when no
    // such locale exists.
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma is available";
    // NumberG keeps six significant digits, so 123456789 becomes "1.23457e+08". NumberFixed1 keeps
    // one decimal: 0.25 gives "0.2", 23.46 gives "23.5".
    EXPECT_EQ(NumberG(1.5), "1.5");
    EXPECT_EQ(NumberG(1.5e-05), "1.5e-05");
    EXPECT_EQ(NumberG(123456789.0), "1.23457e+08");
    EXPECT_EQ(NumberG(11000), "11000");
    EXPECT_EQ(NumberFixed1(0.25), "0.2");
    EXPECT_EQ(NumberFixed1(23.46), "23.5");
    EXPECT_EQ(NumberFixed1(60), "60.0");
}
