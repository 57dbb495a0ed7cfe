// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/access_code.h"

int CheckAccessCode1(std::string_view text)
{
    // The comparison is exact, so surrounding blanks or a longer text give 0.
    return text == "8024" ? 1 : 0;
}

int CheckAccessCode2(std::string_view text)
{
    return text == "3691" ? 1 : 0;
}
