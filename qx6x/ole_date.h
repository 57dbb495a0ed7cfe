// SPDX-License-Identifier: GPL-3.0-or-later
// Date-times as the family files keep them: a 32-bit status (0 valid, 1 invalid, 2 null)
// and an OLE automation date, the local time in days since 1899-12-30 with the time of
// day as the fraction (before that day the fraction still counts forward from midnight).
#pragma once

#include <cstdint>
#include <string>

struct OleDateTime {
    enum Status : std::int32_t { Valid = 0, Invalid = 1, Null = 2 };

    std::int32_t status = Valid;
    double date = 0.0;

    friend bool operator==(const OleDateTime &, const OleDateTime &) = default;
};

// The current local time to the second.
OleDateTime OleDateTimeNow();
OleDateTime OleDateTimeFromLocal(int year, int month, int day, int hour, int minute, int second);
// "YYYY-MM-DD HH:MM:SS"; empty unless the status is valid and the date lies within the
// years 100 to 9999.
std::string OleDateTimeText(const OleDateTime &value);
