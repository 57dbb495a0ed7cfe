// SPDX-License-Identifier: GPL-3.0-or-later
#if defined(_WIN32)
#include "common/user_separator.h"

#include <windows.h>

char ReadUserDecimalSeparator()
{
    wchar_t decimal[8] = {};
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    // n counts the terminating null, so 2 means exactly one character. A failed call returns 0 and
    // gives '.'.
    return n == 2 && decimal[0] > L' ' && decimal[0] < 0x7F ? static_cast<char>(decimal[0]) : '.';
}
#endif
