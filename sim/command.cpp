// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include <charconv>
#include <cmath>

namespace qxsim {
namespace {

std::string trim(const std::string &s)
{
    // Only spaces and tabs are trimmed; an all-blank line gives an empty string.
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

Command parseCommand(const std::string &line)
{
    Command c;
    std::string text = trim(line);
    // The header runs up to the first space; a tab does not split it. With no space, as in "*RST",
    // there are no arguments.
    std::size_t blank = text.find(' ');
    c.header = text.substr(0, blank);
    if (blank == std::string::npos)
        return c;
    std::string rest = text.substr(blank + 1);
    std::size_t start = 0;
    // Arguments are split at every comma and trimmed, and empty fields are kept: "X 1,,2" gives
    // "1", "" and "2". A trailing comma gives an empty last argument.
    while (true) {
        std::size_t comma = rest.find(',', start);
        c.args.push_back(trim(
            rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return c;
}

void expectArgs(const Command &c, std::size_t count)
{
    if (c.args.size() != count)
        throw Rejected{kArgumentCount};
}

long integerArg(const std::string &text, long lo, long hi, int outOfRange)
{
    long v = 0;
    const char *end = text.data() + text.size();
    // from_chars accepts no leading '+' or space, so "+5" or "12a" is a type error. On overflow it
    // still consumes every digit, so the range check below catches it.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || p != end)
        throw Rejected{kArgumentType};
    if (ec == std::errc::result_out_of_range || v < lo || v > hi)
        throw Rejected{outOfRange};
    return v;
}

double numberArg(const std::string &text, double lo, double hi, int outOfRange)
{
    // Only digits, a point and a sign: "nan", "inf" and exponents are not numbers here.
    if (text.empty() || text.find_first_not_of("0123456789.-") != std::string::npos)
        throw Rejected{kArgumentType};
    double v = 0;
    const char *end = text.data() + text.size();
    // The fixed format also refuses exponents. "1.2.3" stops after "1.2", and a lone "-" or "."
    // parses nothing; both leave p short of the end and are type errors.
    auto [p, ec] = std::from_chars(text.data(), end, v, std::chars_format::fixed);
    if (p != end)
        throw Rejected{kArgumentType};
    if (ec == std::errc::result_out_of_range || !std::isfinite(v) || v < lo || v > hi)
        throw Rejected{outOfRange};
    return v;
}

int mnemonicArg(const std::string &text, std::initializer_list<const char *> mnemonics)
{
    // Returns the mnemonic's position in the list, matched exactly and case-sensitively.
    int i = 0;
    for (const char *m : mnemonics) {
        if (text == m)
            return i;
        ++i;
    }
    throw Rejected{kUnknownMnemonic};
}

}  // namespace qxsim
