// SPDX-License-Identifier: GPL-3.0-or-later
#include "qxsim/faults.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace qxsim {
namespace {

// Fault names are matched exactly and with case, in this order, by faultKindFromName.
constexpr std::array<std::pair<const char *, FaultKind>, 10> kNames{{
    {"silence", FaultKind::Silence},
    {"cut", FaultKind::Cut},
    {"garble", FaultKind::Garble},
    {"error", FaultKind::Error},
    {"reply", FaultKind::Reply},
    {"delay", FaultKind::Delay},
    {"block-length", FaultKind::BlockLength},
    {"incoherent-record", FaultKind::IncoherentRecord},
    {"bad-header", FaultKind::BadHeader},
    {"vanish", FaultKind::Vanish},
}};

long long parseCount(const std::string &text, const std::string &what)
{
    long long v = 0;
    // The whole text must be a decimal with no sign. "12x", "-1", "" and values too big for long
    // long all throw with `what` naming the field.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < 0)
        throw std::invalid_argument(what + " must be a whole number >= 0, not \"" + text + "\"");
    return v;
}

// The one value a fault kind takes, from its text.
void setValue(Fault &f, const std::string &value)
{
    // Only Error, Cut, BlockLength, Vanish, Delay and Reply take a value. Any other kind throws,
    // but faultFromText calls this only when the value is not empty.
    switch (f.kind) {
    case FaultKind::Error: f.error = static_cast<int>(parseCount(value, "an error number")); break;
    case FaultKind::Cut:
    case FaultKind::BlockLength:
    case FaultKind::Vanish:
        f.length = static_cast<std::size_t>(parseCount(value, "a length"));
        break;
    case FaultKind::Delay: f.delay = std::chrono::milliseconds(parseCount(value, "a delay")); break;
    case FaultKind::Reply: f.text = value; break;
    default: throw std::invalid_argument("this fault takes no value: \"" + value + "\"");
    }
}

// A reply given on the command line may need any byte, and a colon would end it:
// \n \r \t \\ and \xHH stand for them.
std::string unescape(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            unsigned v = 0;
            auto [end, ec] = std::from_chars(text.data() + i + 1,
                                             text.data() + std::min(text.size(), i + 3), v, 16);
            // Exactly two hex digits must follow: "\x4" at the end of the text, or "\xg1", throws.
            if (ec != std::errc{} || end != text.data() + i + 3)
                throw std::invalid_argument("\\x needs two hexadecimal digits in \"" + text + "\"");
            out += static_cast<char>(v);
            i += 2;
            break;
        }
        // An unknown escape drops its backslash: "\\" gives one backslash and "\q" gives "q".
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

FaultKind faultKindFromName(const std::string &name)
{
    for (const auto &[n, k] : kNames)
        if (name == n)
            return k;
    throw std::invalid_argument("unknown fault \"" + name + "\"");
}

Fault faultFromJson(const nlohmann::json &j)
{
    if (!j.is_object())
        throw std::invalid_argument("a fault must be a JSON object");
    Fault f;
    bool haveKind = false;
    // nlohmann::json's default object keeps its keys sorted, so "times" is read after "always" and
    // wins when both are given. A wrong JSON type makes get() throw.
    for (const auto &[key, v] : j.items()) {
        if (key == "kind") {
            f.kind = faultKindFromName(v.get<std::string>());
            haveKind = true;
        } else if (key == "command") {
            f.command = v.get<std::string>();
        } else if (key == "times") {
            f.times = v.get<int>();
        } else if (key == "always") {
            // "always": true means times 0; false leaves times as it was.
            if (v.get<bool>())
                f.times = 0;
        } else if (key == "error") {
            f.error = v.get<int>();
        } else if (key == "length") {
            f.length = v.get<std::size_t>();
        } else if (key == "text") {
            f.text = v.get<std::string>();
        } else if (key == "delayMs") {
            f.delay = std::chrono::milliseconds(v.get<int>());
        } else {
            throw std::invalid_argument("unknown fault field \"" + key + "\"");
        }
    }
    if (!haveKind)
        throw std::invalid_argument("a fault needs its \"kind\"");
    // Only a negative "times" is refused. In JSON, value fields are not checked against the kind,
    // unlike in the text form.
    if (f.times < 0)
        throw std::invalid_argument("a fault's \"times\" must be >= 0");
    return f;
}

Fault faultFromText(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // Splits on every colon, so "cut:MODE?:5:2" gives four parts. A colon in a reply text must
        // be written as an escape.
        std::size_t colon = text.find(':', start);
        parts.push_back(
            text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("a fault is KIND:COMMAND[:VALUE[:TIMES]], not \"" + text +
                                    "\"");
    Fault f;
    f.kind = faultKindFromName(parts[0]);
    f.command = parts[1];
    // An empty value part is skipped, so "cut:MODE?::3" sets only the count.
    if (parts.size() >= 3 && !parts[2].empty())
        setValue(f, f.kind == FaultKind::Reply ? unescape(parts[2]) : parts[2]);
    if (parts.size() == 4)
        f.times = parts[3] == "always" ? 0 : static_cast<int>(parseCount(parts[3], "TIMES"));
    return f;
}

}  // namespace qxsim
