// SPDX-License-Identifier: GPL-3.0-or-later
// Summary figures as the user reads them, already scaled into the unit they are shown in,
// with the user's decimal separator.
#pragma once

#include <optional>
#include <string>

// A level (minimum, maximum, mean) in at most eight characters, as the instrument writes its
// own Max, Min and Avg, so that the two read side by side. Empty for none.
std::string LevelText(std::optional<double> shown);
// A spread or a rate (standard deviation, span, slope) with six significant digits: its size
// may lie far below the levels' last decimal. Empty for none.
std::string SpreadText(std::optional<double> shown);
