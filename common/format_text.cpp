// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/format_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// One parsed conversion. Width and precision stay -1 when the format gives none, flags and length
// keep their characters in order, and conversion holds the final letter.
struct Directive {
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char conversion = '\0';
};

// printf's own text for one conversion of a whole number, a character or a text:
// those carry no decimal point, so the process locale cannot touch them.
template <typename T> std::string printfText(const Directive &directive, T value)
{
    std::string format = "%" + directive.flags;
    if (directive.width >= 0)
        format += std::to_string(directive.width);
    if (directive.precision >= 0)
        format += "." + std::to_string(directive.precision);
    format += directive.length;
    format += directive.conversion;
    // A first call with no buffer measures the text. The buffer then holds one byte more for
    // snprintf's terminator, which resize drops again. A failure or an empty result gives an empty
    // text.
    const int n = std::snprintf(nullptr, 0, format.c_str(), value);
    if (n <= 0)
        return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), value);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// A floating-point conversion as printf writes it in the "C" locale, through to_chars, which
// knows no locale. Flags "-", "+", " " and "0" apply as in printf.
std::string floatingText(const Directive &directive, double value)
{
    const char c = directive.conversion;
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    // As in printf, a missing precision means six digits.
    const int precision = directive.precision >= 0 ? directive.precision : 6;
    std::string body;
    if (!std::isfinite(value)) {
        body = std::isnan(value) ? "nan" : "inf";
    } else {
        std::chars_format format = std::chars_format::general;
        if (c == 'f' || c == 'F')
            format = std::chars_format::fixed;
        else if (c == 'e' || c == 'E')
            format = std::chars_format::scientific;
        char buffer[512];
        // Digits are written from the magnitude and the sign is added below, so -0.0 keeps its
        // minus. With a precision, to_chars follows printf's %f, %e and %g rules. A result longer
        // than the 512-byte buffer leaves the body empty.
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                             format, precision);
        body.assign(buffer, ec == std::errc() ? end : buffer);
    }
    if (upper)
        for (char &ch : body)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string sign;
    // NaN never takes a minus. '+' outranks ' ', as in printf.
    if (std::signbit(value) && !std::isnan(value))
        sign = "-";
    else if (directive.flags.find('+') != std::string::npos)
        sign = "+";
    else if (directive.flags.find(' ') != std::string::npos)
        sign = " ";
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    if (length >= width)
        return sign + body;
    // For example, "%08.2f" with -3.14159 gives sign "-", body "3.14", length 5 and pad 3, so the
    // result is "-0003.14". '-' outranks '0', and inf or nan are padded with spaces, never with
    // zeros.
    const std::size_t pad = width - length;
    if (directive.flags.find('-') != std::string::npos)
        return sign + body + std::string(pad, ' ');
    if (directive.flags.find('0') != std::string::npos && std::isfinite(value))
        return sign + std::string(pad, '0') + body;
    return std::string(pad, ' ') + sign + body;
}

int readNumber(const char *&p)
{
    // Reads digits up to the first non-digit and leaves p there. No digits reads as 0, so "%.f"
    // means precision 0.
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return n;
}

}  // namespace

std::string FormatText(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out;
    for (const char *p = format; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Directive directive;
        while (*p != '\0' && std::strchr("-+ 0#", *p) != nullptr)
            directive.flags += *p++;
        if (*p == '*') {
            ++p;
            // A negative width taken from the arguments means left-justified, as in printf.
            directive.width = va_arg(args, int);
            if (directive.width < 0) {
                directive.flags += '-';
                directive.width = -directive.width;
            }
        } else {
            directive.width = *p >= '0' && *p <= '9' ? readNumber(p) : -1;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                ++p;
                // A negative precision stays below zero and so counts as none.
                directive.precision = va_arg(args, int);
            } else {
                directive.precision = readNumber(p);
            }
        }
        while (*p != '\0' && std::strchr("hlLjzt", *p) != nullptr)
            directive.length += *p++;
        directive.conversion = *p;
        // A format that ends inside a conversion writes nothing for it. Breaking out of the loop
        // still reaches va_end.
        if (*p == '\0')
            break;
        ++p;
        const std::string &l = directive.length;
        switch (directive.conversion) {
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            // An 'L' argument is read as the long double the caller passed and then narrowed to
            // double.
            out += floatingText(directive, l == "L" ? static_cast<double>(va_arg(args, long double))
                                               : va_arg(args, double));
            break;
        // Each argument is fetched with the type its length names. With no length, or with 'h' or
        // 'hh', it is read as int, the type smaller ones are promoted to.
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
            if (l == "ll" || l == "j")
                out += printfText(directive, va_arg(args, long long));
            else if (l == "l")
                out += printfText(directive, va_arg(args, long));
            else if (l == "z" || l == "t")
                out += printfText(directive, va_arg(args, std::size_t));
            else
                out += printfText(directive, va_arg(args, int));
            break;
        case 'c':
            out += printfText(directive, va_arg(args, int));
            break;
        case 's':
            out += printfText(directive, va_arg(args, const char *));
            break;
        // Any other conversion letter writes nothing and takes no argument.
        default:
            break;
        }
    }
    va_end(args);
    return out;
}

std::string FillText(std::string_view format, std::span<const std::string_view> args)
{
    std::string out;
    auto next = args.begin();
    // Only "%s" is replaced. Any other '%', including one at the end, is copied, and arguments
    // beyond the last "%s" are ignored. For example, "%s of %s" with {"3"} gives "3 of %s".
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string FillText(std::string_view format, std::initializer_list<std::string_view> args)
{
    // The span views the list, which lives until this call returns.
    return FillText(format, std::span<const std::string_view>(args.begin(), args.size()));
}
