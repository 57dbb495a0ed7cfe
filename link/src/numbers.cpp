// SPDX-License-Identifier: LGPL-3.0-or-later
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform.h"

namespace qx50 {

namespace {

// Unset until first asked for. decimalSeparator then fills it once from the environment, and
// setDecimalSeparator overrides it at any time.
std::optional<char> &separator()
{
    static std::optional<char> value;
    return value;
}

}  // namespace

char decimalSeparator()
{
    if (!separator())
        separator() = environmentDecimalSeparator();
    return *separator();
}

void setDecimalSeparator(char c)
{
    separator() = c;
}

double readReplyNumber(std::string_view field)
{
    std::string text(field.substr(0, 79));
    char sep = decimalSeparator();
    for (char &c : text)
        if (c == sep)
            c = '.';
    // Blanks before the number and a plus sign are the instrument's to send; the rest is read
    // the same on every system, whatever the process locale.
    const char *p = text.data();
    const char *end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    // from_chars takes no plus sign, so it is skipped here, but only when something other than a
    // minus follows. "+-1" and a lone "+" keep it and fail.
    if (p != end && *p == '+' && p + 1 != end && p[1] != '-')
        ++p;
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    // p == end rejects an empty or all-blank field, and isfinite rejects the infinities and NaN
    // that from_chars would accept.
    if (p == end || ec != std::errc() || stop != end || !std::isfinite(value))
        return noNumber;
    return value;
}

bool readLeadingInt(std::string_view field, long long &value)
{
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    std::size_t digits = 0;
    long long v = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i, ++digits)
        if (v < 1'000'000'000'000LL)
            v = v * 10 + (field[i] - '0');
    if (digits == 0)
        return false;
    value = negative ? -v : v;
    return true;
}

std::string formatFixed(double value)
{
    // Fixed notation with six decimals needs at most about 317 characters for the largest double,
    // so 400 is enough.
    char buffer[400];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, r.ptr);
}

}  // namespace qx50
