// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/number_text.h"

#include "../support/comma_locale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <limits>
#include <string>

namespace {

// Each test runs with a chosen separator and gives the user's back afterwards.
class Separator {
public:
    // Reads the separator in force before setting the new one, so the destructor puts back
    // whatever was there. Separators can therefore nest, as in the loops below where a per-row one
    // is undone before the next is made.
    explicit Separator(char c) : m_saved(GetDecimalSeparator()) { SetDecimalSeparator(c); }
    ~Separator() { SetDecimalSeparator(m_saved); }

private:
    char m_saved;
};

// One row of a table test: the separator in force, the value to write, and the exact text
// expected.
struct Case {
    char separator;
    double value;
    const char *expected;
};

// With ',' set, ToLocalDecimal turns every '.' into ',' (both of "1.5.2"). FromLocalDecimal turns
// ',' into the character it is given, so asking for ',' leaves "1,5" as it is.
TEST(NumberText, SeparatorSettingKeepsTheTextCopyInStep)
{
    Separator comma(',');
    EXPECT_EQ(GetDecimalSeparator(), ',');
    EXPECT_EQ(g_strDecimalSep, ",");
    EXPECT_EQ(ToLocalDecimal("1.5.2", '.'), "1,5,2");
    EXPECT_EQ(FromLocalDecimal("1,5", '.'), "1.5");
    EXPECT_EQ(FromLocalDecimal("1,5", ','), "1,5");
}

TEST(NumberText, TextsFollowTheSettingWhateverTheProcessLocale)
{
    // CommaLocale moves the process locale to one with a decimal comma, so any text that followed
    // the locale instead of SetDecimalSeparator would show up here.
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed, and localedef (package "
                        "'locales') could not compile de_DE";
    {
        Separator point('.');
        EXPECT_EQ(DoubleToText(1.5, 6), "1.5");
        // With 3 significant digits, 1.5e-7 is written in exponent form, with a capital E and a
        // two-digit exponent.
        EXPECT_EQ(DoubleToText(1.5e-7, 3), "1.5E-07");
        EXPECT_EQ(FormatFixed(1.25, 6, 2, false), "  1.25");
        EXPECT_EQ(FormatExponent(-1.5e12, 9), "-1.500e12");
        EXPECT_EQ(FormatWidth8(12.25, false), "12.25   ");
        // 123456789 needs nine characters, one more than width 8 allows, so it falls back to the
        // eight-character exponent form.
        EXPECT_EQ(FormatWidth8(123456789.0, false), "1.2346e8");
        EXPECT_EQ(TextToDouble("1.5"), 1.5);
    }
    Separator comma(',');
    EXPECT_EQ(FormatFixed(1.25, 6, 2, true), "1,25");
    EXPECT_EQ(FormatWidth8(0.5, false), "0,5     ");
    EXPECT_EQ(TextToDouble("2,5"), 2.5);
}

// Any text that is not wholly a finite decimal number reads as -DBL_MAX: trailing characters or a
// trailing blank, infinities, NaN, hex and an overflowing exponent. Leading blanks and a sign are
// accepted, the empty text reads as 0, and '.' is still read with ',' set.
TEST(NumberText, TextToDoubleReadsDecimalNumbersOnly)
{
    struct {
        char separator;
        const char *text;
        double expected;
    } cases[] = {
        {'.', "1.5", 1.5},
        {',', "1,5", 1.5},
        {'.', "-0.25", -0.25},
        {'.', "+3", 3.0},
        {'.', "  12", 12.0},
        {'.', "1e3", 1000.0},
        {'.', "", 0.0},
        {'.', "1.5x", -DBL_MAX},
        {',', "1.5", 1.5},
        {'.', "inf", -DBL_MAX},
        {'.', "-infinity", -DBL_MAX},
        {'.', "nan", -DBL_MAX},
        {'.', "0x1A", -DBL_MAX},
        {'.', "1e999", -DBL_MAX},
        {'.', "12 ", -DBL_MAX},
        {'.', " ", -DBL_MAX},
        {'.', "+-1", -DBL_MAX},
    };
    for (const auto &c : cases) {
        Separator sep(c.separator);
        EXPECT_EQ(TextToDouble(c.text), c.expected) << '"' << c.text << "\" with " << c.separator;
    }
    Separator point('.');
    // Only the first 79 characters count: the rest of a long text is never looked at.
    EXPECT_EQ(TextToDouble(std::string(79, '1') + "x"), TextToDouble(std::string(79, '1')));
}

TEST(NumberText, DoubleToTextUsesGeneralFormat)
{
    // With 6 significant digits, 1234567 needs seven, so it is written as "1.23457E+06" with the
    // last digit rounded. Infinity and NaN both give "Err".
    const Case cases[] = {
        {'.', 0.1235, "0.1235"},
        {',', 0.1235, "0,1235"},
        {'.', 1234567.0, "1.23457E+06"},
        {'.', std::numeric_limits<double>::infinity(), "Err"},
        {'.', std::numeric_limits<double>::quiet_NaN(), "Err"},
    };
    for (const Case &c : cases) {
        Separator sep(c.separator);
        EXPECT_EQ(DoubleToText(c.value, 6), c.expected);
    }
    Separator point('.');
    // A precision of 40 still gives only 15 significant digits.
    EXPECT_EQ(DoubleToText(1.0 / 3.0, 40), "0.333333333333333");
}

TEST(NumberText, DecimalsForWidth8)
{
    // Decimals that fill exactly eight characters: 5 gives "5.000000" (6) and -50 gives "-50.0000"
    // (4). 999999.9 keeps 1. 999999.96 gets 0, because one decimal would round it to "1000000.0",
    // nine characters.
    const std::pair<double, int> cases[] = {{5.0, 6}, {50.0, 5},      {1234567.0, 0}, {-5.0, 5},
                                            {0.5, 6}, {-0.5, 5},      {999999.96, 0}, {999999.9, 1},
                                            {-50, 4}, {-1234567.0, 0}};
    for (const auto &[value, decimals] : cases)
        EXPECT_EQ(DecimalsForWidth8(value), decimals) << value;
}

TEST(NumberText, FormatFixedAndExponent)
{
    // 1234567.891 with 3 decimals would need 11 characters, so it is rounded to no decimals and
    // padded to " 1234568". -9999999.5 rounds to -10000000, nine characters, so it falls to
    // exponent form. At width 5, 123456 gives five stars instead.
    struct {
        char separator;
        double value;
        int width, decimals;
        bool trim;
        const char *expected;
    } cases[] = {
        {'.', 123456789.0, 8, 2, false, "1.2346e8"},
        {',', 123456789.0, 8, 2, false, "1,2346e8"},
        {'.', 1234567.891, 8, 3, false, " 1234568"},
        {'.', 1234567.891, 8, 3, true, "1234568"},
        {'.', 3.14159, 8, 3, false, "   3.142"},
        {',', 3.14159, 8, 3, true, "3,142"},
        {'.', 123456.0, 5, 0, false, "*****"},
        {'.', -9999999.0, 8, 0, false, "-9999999"},
        {'.', -9999999.5, 8, 0, false, "-1.000e7"},
        {'.', -12345678.0, 8, 0, false, "-1.235e7"},
        {'.', std::numeric_limits<double>::quiet_NaN(), 8, 2, false, "Err"},
    };
    for (const auto &c : cases) {
        Separator sep(c.separator);
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals, c.trim), c.expected) << c.value;
    }
    Separator point('.');
    // The mantissa gives up digits as the exponent grows, so the text stays at the width given:
    // "1.5000e8" and "2.500e123".
    EXPECT_EQ(FormatExponent(1.5e8, 8), "1.5000e8");
    EXPECT_EQ(FormatExponent(2.5e123, 9), "2.500e123");
    EXPECT_EQ(FormatExponent(0.0, 8), "0.0000e0");
}

TEST(NumberText, FormatWidth8BlanksTrailingZeros)
{
    // Trailing zeros and a bare point become blanks, keeping eight characters: 12.25 is written
    // "12.25000" and shown as "12.25   ", and 5 becomes "5       ".
    const Case cases[] = {
        {'.', 5.0, "5       "},  {',', 0.5, "0,5     "},       {'.', 12.25, "12.25   "},
        {'.', -5.0, "-5      "}, {'.', 1234567.0, " 1234567"}, {'.', 123456789.0, "1.2346e8"},
        {'.', 0.0, "0       "},
    };
    for (const Case &c : cases) {
        Separator sep(c.separator);
        EXPECT_EQ(FormatWidth8(c.value, false), c.expected) << c.value;
    }
    Separator point('.');
    EXPECT_EQ(FormatWidth8(1234567.0, true), "1234567");
}

TEST(NumberText, FormatFixedPointAndTemperature)
{
    // The text is value times ten to the exponent: 5 at -2 gains a leading "0." to give "0.05",
    // and 12 at 2 gains zeros to give "1200". The smallest long long is written without overflow.
    EXPECT_EQ(FormatFixedPoint(1234, -2, '.'), "12.34");
    EXPECT_EQ(FormatFixedPoint(5, -2, '.'), "0.05");
    EXPECT_EQ(FormatFixedPoint(-5, -1, ','), "-0,5");
    EXPECT_EQ(FormatFixedPoint(-1234, -2, '.'), "-12.34");
    EXPECT_EQ(FormatFixedPoint(12, 2, '.'), "1200");
    EXPECT_EQ(FormatFixedPoint(-12, 0, '.'), "-12");
    EXPECT_EQ(FormatFixedPoint(std::numeric_limits<long long>::min(), -3, '.'),
              "-9223372036854775.808");

    // 2000 gives "20.0", so the value is in hundredths, written with one decimal. With the flag
    // set, 2000 gives "68,0", which is 20 * 9 / 5 + 32. INT_MAX gives 21474836.47, rounded to
    // ".5".
    EXPECT_EQ(FormatTemperature(2000, false, '.'), "20.0");
    EXPECT_EQ(FormatTemperature(2000, true, ','), "68,0");
    EXPECT_EQ(FormatTemperature(-15, false, '.'), "-0.1");
    EXPECT_EQ(FormatTemperature(2147483647, false, '.'), "21474836.5");
}

}  // namespace
