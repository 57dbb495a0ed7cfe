// SPDX-License-Identifier: GPL-3.0-or-later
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

TEST(FormatText, WritesWhatPrintfWritesInTheCLocale)
{
    // Each format with one argument, as printf writes it in the "C" locale the tests run in.
    const auto expect = [](const char *format, auto value) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, format, value);
        EXPECT_EQ(FormatText(format, value), buffer) << format;
    };
    for (double v : {0.0, -0.0, 2.5, 3.5, -1.25, 1234567.891, 1e-7, 6.02e23, -9.999995}) {
        expect("%f", v);
        expect("%.0f", v);
        expect("%1.f", v);
        expect("%3.2f|", v);
        expect("[%-10.3f]", v);
        expect("[%+08.2f]", v);
        expect("[% .1f]", v);
        expect("%g", v);
        expect("%.4G", v);
        expect("%e", v);
        expect("%-12.2E|", v);
    }
    expect("%d", -42);
    expect("[%5d]", 7);
    expect("[%-6s]", "ab");
    expect("%ld", 1234567L);
    expect("%c%%", 'x');
}
