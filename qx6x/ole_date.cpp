// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ole_date.h"

#include "common/local_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

using namespace std::chrono;

// Day zero of the OLE scale. sys_days counts whole days, so subtracting it gives an exact day
// count.
constexpr sys_days kOleEpoch = sys_days{year{1899} / December / 30};
// 0100-01-01 and the day after 9999-12-31, the range an OLE date may hold.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;

}  // namespace

// Example: 1899-12-29 06:00 gives days -1 and fraction 0.25, stored as -1.25. 1900-01-01 12:00
// gives 2.5.
OleDateTime OleDateTimeFromLocal(int y, int mo, int d, int h, int mi, int s)
{
    const sys_days day{year{y} / month{static_cast<unsigned>(mo)} /
                       std::chrono::day{static_cast<unsigned>(d)}};
    const double days = static_cast<double>((day - kOleEpoch).count());
    const double fraction = (h * 3600 + mi * 60 + s) / 86400.0;
    // Before the epoch the integer part counts back while the fraction still counts forward.
    return {OleDateTime::Valid, days < 0 ? days - fraction : days + fraction};
}

OleDateTime OleDateTimeNow()
{
    const std::time_t now = std::time(nullptr);
    // The tm year counts from 1900 and the month from 0, hence the offsets.
    const std::tm local = LocalTime(now);
    return OleDateTimeFromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
}

std::string OleDateTimeText(const OleDateTime &value)
{
    // The range check comes first, so the conversions to integers below stay within range.
    if (value.status != OleDateTime::Valid || !std::isfinite(value.date) ||
        value.date < kFirstDay || value.date >= kLastDay)
        return {};
    const double whole = std::trunc(value.date);
    // fabs reads the fraction forward from midnight on either side of the epoch: -1.25 gives day
    // -1 and 21600 seconds, 06:00. Rounding can reach a whole day, which is carried into the day
    // count.
    long long seconds = std::llround(std::fabs(value.date - whole) * 86400.0);
    long long days = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    const year_month_day ymd{kOleEpoch + std::chrono::days{days}};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), seconds / 3600, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}
