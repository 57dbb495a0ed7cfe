// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/codepage.h"
#include "common/string_table.h"

#include <gtest/gtest.h>

// All 256 bytes go to UTF-8 and back unchanged, so no byte is lost or merged with another.
TEST(Codepage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Codepage, KnownCharacters)
{
    EXPECT_EQ(Cp1252ToUtf8("20.0 \xB0"
                           "C"),
              "20.0 \u00B0C");
    EXPECT_EQ(Cp1252ToUtf8("\x80\x9C\xE9"), "\u20AC\u0153\u00E9");
    // A character with no Windows-1252 form becomes '?'.
    EXPECT_EQ(Utf8ToCp1252("\u20AC \u00E9 \u4E2D"), "\x80 \xE9 ?");
}

TEST(Codepage, MalformedUtf8BecomesQuestionMarks)
{
    // Each malformed byte gives its own '?', so the surrogate's three bytes give three.
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");          // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");       // overlong '/'
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
    EXPECT_EQ(Utf8ToCp1252("\xFF"), "?");
}

TEST(StringTable, TextsByNumber)
{
    EXPECT_EQ(LoadString(IDS_OBJECT), "Object ");
    EXPECT_EQ(LoadString(158), "Threshold  2");
    EXPECT_EQ(LoadString(167), "Invalide operation.");
    // A number with no text gives an empty string.
    EXPECT_TRUE(LoadString(1).empty());
}
