#include "common/format_text.h"

#include "../support/comma_locale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

TEST(FormatText, NumbersKeepThePointWhateverTheProcessLocale)
{
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma is available";
    EXPECT_EQ(FormatText("%.1f s - %g Ohm - %3.2f e-3", 2.5, 0.25, 3.93),
              "2.5 s - 0.25 Ohm - 3.93 e-3");
    // The point is kept per thread, so a text made on another thread is the same.
    std::string other;
    std::thread([&other] { other = FormatText("%g", 1.5); }).join();
    EXPECT_EQ(other, "1.5");
    // Formatting leaves the caller's locale as it found it.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5");
}

TEST(FormatText, LongTextsAreWhole)
{
    const std::string name(500, 'x');
    EXPECT_EQ(FormatText("%s-%d", name.c_str(), 7), name + "-7");
    EXPECT_EQ(FormatText("%s", ""), "");
}
