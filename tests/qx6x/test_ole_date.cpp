// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ole_date.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Dates count days from 1899-12-30, and the fraction is the time of day, so 36526.75 is 18:00. For
// -1.25 the fraction still counts forward from midnight, giving 06:00 on the day before the base.
TEST(OleDate, KnownDates)
{
    struct Case {
        int y, mo, d, h, mi, s;
        double date;
        const char *text;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0, "1899-12-30 00:00:00"},
        {2000, 1, 1, 0, 0, 0, 36526.0, "2000-01-01 00:00:00"},
        {2000, 1, 1, 18, 0, 0, 36526.75, "2000-01-01 18:00:00"},
        {1899, 12, 29, 6, 0, 0, -1.25, "1899-12-29 06:00:00"},
        {2026, 12, 12, 13, 40, 7, 46368.0 + (13 * 3600 + 40 * 60 + 7) / 86400.0,
         "2026-12-12 13:40:07"},
    };
    for (const Case &c : cases) {
        const OleDateTime v = OleDateTimeFromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_DOUBLE_EQ(v.date, c.date) << c.text;
        EXPECT_EQ(OleDateTimeText({0, c.date}), c.text);
    }
}

// A non-zero status, a NaN, or a day number far from the base each give empty text rather than a
// wrong date.
TEST(OleDate, InvalidDatesShowNothing)
{
    EXPECT_EQ(OleDateTimeText({1, 36526.0}), "");
    EXPECT_EQ(OleDateTimeText({0, std::numeric_limits<double>::quiet_NaN()}), "");
    EXPECT_EQ(OleDateTimeText({0, 1e300}), "");
    EXPECT_EQ(OleDateTimeText({0, -700000.0}), "");
}

TEST(OleDate, NowIsValid)
{
    const OleDateTime now = OleDateTimeNow();
    EXPECT_EQ(now.status, OleDateTime::Valid);
    EXPECT_GT(now.date, 45000.0);
    // The text has the fixed form YYYY-MM-DD hh:mm:ss, which is 19 characters.
    EXPECT_EQ(OleDateTimeText(now).size(), 19u);
}

}  // namespace
