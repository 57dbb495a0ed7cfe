// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/figure_text.h"

#include "common/number_text.h"

#include <cmath>

namespace {

std::string trimmed(std::string text)
{
    // A text of spaces only, or an empty one, trims to empty. Otherwise spaces are cut from both
    // ends.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string LevelText(std::optional<double> shown)
{
    if (!shown)
        return {};
    // Infinity and NaN show as "Err" before any formatting is tried.
    if (!std::isfinite(*shown))
        return "Err";
    return trimmed(FormatWidth8(*shown, true));
}

std::string SpreadText(std::optional<double> shown)
{
    if (!shown)
        return {};
    if (!std::isfinite(*shown))
        return "Err";
    return DoubleToText(*shown, 6);
}
