// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/number_text.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "common/user_separator.h"

namespace {

// The setting lives in a function-local static, made on first use, so that g_strDecimalSep, a
// global set up at start-up, can read it whatever order the globals are initialised in; it starts
// as the locale's separator.
std::atomic<char> &separatorStore()
{
    static std::atomic<char> separator{LocaleDecimalSeparator()};
    return separator;
}

std::string replaceAll(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

void trimLeft(std::string &text)
{
    // When the text is all blanks, find_first_not_of gives npos and the min erases the whole text.
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
}

// `value` in `format` with `precision` digits, right-aligned in `width` characters, with a point
// whatever the process locale. Finite values only.
std::string printed(std::chars_format format, int width, int precision, double value)
{
    char buffer[512];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // A failed conversion gives an empty text, which the padding below then fills with `width`
    // blanks.
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

// Made once at start-up from the setting; SetDecimalSeparator keeps it in step afterwards.
std::string g_strDecimalSep(1, GetDecimalSeparator());

char LocaleDecimalSeparator()
{
    static const char separator = ReadUserDecimalSeparator();
    return separator;
}

char GetDecimalSeparator()
{
    return separatorStore().load();
}

void SetDecimalSeparator(char separator)
{
    separatorStore().store(separator);
    g_strDecimalSep.assign(1, separator);
}

std::string ToLocalDecimal(std::string text, char c)
{
    const char sep = GetDecimalSeparator();
    // Nothing to replace when `c` already is the separator; otherwise, with "," set, "1.5" becomes
    // "1,5".
    return c == sep ? text : replaceAll(std::move(text), c, sep);
}

std::string FromLocalDecimal(std::string text, char c)
{
    const char sep = GetDecimalSeparator();
    return c == sep ? text : replaceAll(std::move(text), sep, c);
}

double NotANumber()
{
    return -DBL_MAX;
}

double TextToDouble(const std::string &text)
{
    // Input past 79 characters is cut before parsing. With "," set, "1,5" becomes "1.5" for
    // from_chars. An empty text counts as 0 rather than as no number.
    const std::string t = FromLocalDecimal(text.substr(0, 79), '.');
    if (t.empty())
        return 0.0;
    const char *p = t.data();
    const char *end = p + t.size();
    // Leading blanks and one sign are part of a decimal number as the user types it.
    while (p != end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // from_chars takes no "+", so one leading plus is stepped over. "+-5" then fails the digit
    // check below, while "-5" reaches from_chars with its sign.
    const bool plus = p != end && *p == '+';
    if (plus)
        ++p;
    const char *digits = (p != end && *p == '-' && !plus) ? p + 1 : p;
    // from_chars would accept "inf" and "nan"; a number here starts with a digit or a point.
    if (digits == end || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.'))
        return NotANumber();
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(p, end, value, std::chars_format::general);
    // Trailing characters, blanks included, leave `stop` short of `end`, so "1.5 " gives
    // NotANumber().
    if (ec != std::errc() || stop != end || !std::isfinite(value))
        return NotANumber();
    return value;
}

std::string DoubleToText(double value, unsigned significant)
{
    if (!std::isfinite(value))
        return "Err";
    // Precision beyond 15 is capped: 1234.5 with 3 digits prints as "1.23e+03" and leaves as
    // "1.23E+03".
    const int n = static_cast<int>(std::min(significant, 15u));
    std::string text = printed(std::chars_format::general, 0, n, value);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return ToLocalDecimal(std::move(text), '.');
}

int DecimalsForWidth8(double value)
{
    // Each threshold above the magnitude adds a decimal. 12.5 is below five of them, giving
    // 12.50000 in eight characters. A negative value gets one decimal fewer for its sign, so -12.5
    // gets four.
    static constexpr float thresholds[] = {999999.95f, 99999.995f, 9999.9995f, 999.99995f,
                                           99.999995f, 9.9999995f, 0.99999995f};
    const double a = std::fabs(value);
    int decimals = 0;
    for (float t : thresholds)
        if (static_cast<double>(t) > a)
            ++decimals;
    if (value < 0)
        --decimals;
    decimals = std::clamp(decimals, 0, 6);
    // A negative value below one still reaches six after the decrement; five keeps -0.5 at
    // "-0.50000", eight characters.
    return value < 0 ? std::min(decimals, 5) : decimals;
}

namespace {

// The texts below are made with a point and take the user's separator in one step at the end,
// so that a text never mixes two separators while another thread changes the setting.
std::string exponentText(double value, int width)
{
    const double magnitude = std::fabs(value);
    const int e = magnitude > 0 ? static_cast<int>(std::log10(magnitude)) : 0;
    const int exponentDigits = std::abs(e) < 10 ? 1 : std::abs(e) < 100 ? 2 : 3;
    const int w = std::clamp(width, 1, 9);
    // The width is shared among the exponent digits, the leading digit, the point, the 'e' and any
    // minus sign. 1.5e8 in nine characters gets precision 9 - 1 - 3 = 5 and prints as 1.50000e+08,
    // cut below to 1.50000e8.
    const int precision = std::clamp(w - exponentDigits - 3 - (value < 0 ? 1 : 0), 0, 9);
    const std::string full = printed(std::chars_format::scientific, w, precision, value);
    const std::size_t letter = full.find('e');
    if (letter == std::string::npos)
        return full;
    std::string text = full.substr(0, letter + 1);
    std::size_t i = letter + 1;
    // Only the sign of a negative exponent carries meaning; "+" and leading zeros go.
    if (i < full.size() && (full[i] == '+' || full[i] == '-')) {
        if (full[i] == '-')
            text += '-';
        ++i;
    }
    // `i + 1 < size` keeps the last digit, so an exponent of zero stays "0".
    while (i + 1 < full.size() && full[i] == '0')
        ++i;
    text += full.substr(i);
    return text;
}

std::string fixedText(double value, int width, int decimals, bool trim)
{
    // Values past these bounds take the exponent form whatever the width.
    if (value > 99999999.0 || value < -9999999.0)
        return exponentText(value, width);
    const int w = std::clamp(width, 1, 9);
    int d = std::clamp(decimals, 0, 9);
    std::string text = printed(std::chars_format::fixed, w, d, value);
    // Each pass drops as many decimals as the text overflows. 123456.789 at width 8 with 6
    // decimals prints 123456.789000, 13 characters, then retries with 1 decimal for 123456.8. With
    // no decimal left to drop, the text becomes w stars.
    while (static_cast<int>(text.size()) > w) {
        if (d == 0) {
            text.assign(static_cast<std::size_t>(w), '*');
            break;
        }
        d = std::max(0, d - (static_cast<int>(text.size()) - w));
        text = printed(std::chars_format::fixed, w, d, value);
    }
    text.resize(std::min(text.size(), static_cast<std::size_t>(w)));
    if (trim)
        trimLeft(text);
    return text;
}

}  // namespace

std::string FormatExponent(double value, int width)
{
    if (!std::isfinite(value))
        return "Err";
    return ToLocalDecimal(exponentText(value, width), '.');
}

std::string FormatFixed(double value, int width, int decimals, bool trim)
{
    if (!std::isfinite(value))
        return "Err";
    return ToLocalDecimal(fixedText(value, width, decimals, trim), '.');
}

std::string FormatWidth8(double value, bool trim)
{
    if (!std::isfinite(value))
        return "Err";
    const int d = DecimalsForWidth8(value);
    std::string text = fixedText(value, 8, d, false);
    text.resize(std::min<std::size_t>(text.size(), 8));
    // Trailing zeros turn to blanks, so the text keeps eight characters: 12.5 becomes "12.5    ",
    // and 0 passes through "0." to "0       ". Exponent texts are left as they are.
    if (d > 0 && text.find('e') == std::string::npos) {
        std::size_t i = text.size();
        while (i > 0 && text[i - 1] == '0')
            text[--i] = ' ';
        if (i > 0 && text[i - 1] == '.')
            text[i - 1] = (i - 1 == 0) ? '0' : ' ';
    }
    if (trim)
        trimLeft(text);
    return ToLocalDecimal(std::move(text), '.');
}

std::string FormatFixedPoint(long long value, int power, char separator)
{
    std::string text = std::to_string(value);
    if (power < 0) {
        // A negative power puts the separator k digits from the right. Zeros go in after any minus
        // sign until a digit stands before it: -5 with power -2 grows to "-005" and becomes
        // "-0.05".
        const std::size_t k = static_cast<std::size_t>(-static_cast<long long>(power));
        const std::size_t sign = value < 0 ? 1 : 0;
        while (text.size() <= k + sign)
            text.insert(sign, 1, '0');
        text.insert(text.size() - k, 1, separator);
    } else if (power > 0) {
        text.append(static_cast<std::size_t>(power), '0');
    }
    return text;
}

std::string FormatTemperature(std::int32_t centi, bool fahrenheit, char separator)
{
    long long tenths;
    if (fahrenheit)
        tenths = static_cast<long long>(std::floor((centi * 0.01 * 1.8 + 32.0) * 10.0 + 0.5));
    else
        tenths = (static_cast<long long>(centi) + 5) / 10;
    return FormatFixedPoint(tenths, -1, separator);
}
