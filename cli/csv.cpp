// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <charconv>

namespace kcli {

// A field is copied as it is unless it holds a comma, quote, CR or LF. Then it is quoted and each
// quote is doubled, so a"b becomes "a""b".
std::string csvRow(const std::vector<std::string> &fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        const std::string &f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            row += f;
            continue;
        }
        row += '"';
        for (char c : f) {
            if (c == '"')
                row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\r\n";
}

// to_chars with no format gives the shortest round-trip text without any locale.
std::string csvNumber(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace kcli
