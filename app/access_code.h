// SPDX-License-Identifier: GPL-3.0-or-later
// The two compiled-in access codes of the maintenance functions.
#pragma once

#include <string_view>

// 1 when text is access code no. 1 (user adjustment), byte for byte; else 0.
int CheckAccessCode1(std::string_view text);
// 1 when text is access code no. 2 (maker adjustment and counters); else 0.
int CheckAccessCode2(std::string_view text);
