// SPDX-License-Identifier: GPL-3.0-or-later
// The broken-down local time of a moment, safely from any thread.
#pragma once

#include <ctime>

std::tm LocalTime(std::time_t moment);
