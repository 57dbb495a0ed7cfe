#include "numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace qx50 {

namespace {

std::optional<char> &separator()
{
    static std::optional<char> value;
    return value;
}

// The environment's choice, not the process's current locale: a GUI toolkit may have switched
// the latter, and the library must read numbers the way the user writes them.
char environmentSeparator()
{
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr))
        return '.';
    const char *radix = nl_langinfo_l(RADIXCHAR, loc);
    char c = (radix != nullptr && radix[0] != '\0' && static_cast<unsigned char>(radix[0]) < 0x80)
                 ? radix[0]
                 : '.';
    freelocale(loc);
    return c;
}

locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

char decimalSeparator()
{
    if (!separator())
        separator() = environmentSeparator();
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
    if (text.empty())
        return noNumber;
    char *end = nullptr;
    double value = strtod_l(text.c_str(), &end, cLocale());
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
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
    char buffer[400];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, r.ptr);
}

}  // namespace qx50
