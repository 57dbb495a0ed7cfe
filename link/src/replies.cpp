// SPDX-License-Identifier: LGPL-3.0-or-later
#include "replies.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "catalogue.h"
#include "numbers.h"
#include "qx50com.h"
#include "ranges.h"
#include "text.h"

namespace qx50 {

namespace {

// A double beyond float's range becomes an infinity of its sign, as the hardware rounds it.
float toFloat(double value)
{
    // Converting a double outside float's range is undefined in C++, hence the explicit
    // infinities; 1e39 gives +inf. NaN fails the comparison and is converted as it is.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string_view untilLineFeed(std::string_view text)
{
    // With no line feed, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

}  // namespace

Identity parseIdentity(std::string_view reply)
{
    Identity id;
    // Only four bytes after the commas are taken, cut further at a line feed: ",,,1.23\n" gives
    // version "1.23".
    if (reply.starts_with(",,,")) {
        id.maker = unnamedMaker;
        id.model = unnamedModel;
        id.serialNumber = "0";
        id.version = fromCp850(untilLineFeed(reply.substr(3, 4)));
        id.fields = 4;
        return id;
    }
    Fields fields(reply);
    std::string *targets[] = {&id.maker, &id.model, &id.serialNumber, &id.version};
    const char *delimiters[] = {",", ",", ",", "\n"};
    // Fields are taken in order and the loop stops at the first missing one, so `fields` counts
    // those that came; the version alone ends at the line feed.
    for (int i = 0; i < 4; ++i) {
        auto field = fields.next(delimiters[i]);
        if (!field)
            break;
        *targets[i] = fromCp850(*field);
        id.fields = i + 1;
    }
    return id;
}

TextPair parsePair(std::string_view reply)
{
    TextPair pair;
    Fields fields(reply);
    auto first = fields.next(",");
    if (!first)
        return pair;
    pair.first = fromCp850(*first);
    auto second = fields.next("\n");
    if (!second)
        return pair;
    pair.second = fromCp850(*second);
    pair.complete = true;
    return pair;
}

std::string parseBuildDate(std::string_view reply)
{
    // substr clamps, so a reply shorter than eight bytes is taken whole, then cut at its line
    // feed.
    return fromCp850(untilLineFeed(reply.substr(0, 8)));
}

std::optional<int32_t> parsePP(std::string_view reply)
{
    long long pp = 0;
    // Read as long long and then range-checked, so "3000000000" gives no value rather than a
    // wrapped int32.
    if (!readLeadingInt(reply, pp) || pp < INT32_MIN || pp > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(pp);
}

Measurement parseMeasurement(std::string_view reply)
{
    Measurement m;
    Fields fields(reply);
    auto number = fields.next(",");
    if (!number)
        return m;
    // The whole value, decimals included: a micro-ohmmeter's readings live below the integer.
    double measured = readReplyNumber(*number);
    // Unlike toFloat, a value beyond float's range is refused here, leaving the value and the unit
    // empty.
    if (measured == noNumber || std::fabs(measured) > std::numeric_limits<float>::max())
        return m;
    m.value = static_cast<float>(measured);
    if (auto unit = fields.next("\n"))
        m.unit = fromCp850(*unit);
    return m;
}

std::string measurementText(std::string_view reply, std::size_t limit)
{
    std::string converted = fromCp850(reply);
    // Conversion comes first, so `limit` counts the UTF-8 bytes of the result.
    converted.resize(utf8Prefix(converted, limit));
    // Only the last byte is dropped, and only when it is a line feed or a carriage return.
    if (!converted.empty() && (converted.back() == '\n' || converted.back() == '\r'))
        converted.pop_back();
    return converted;
}

MemoryStatus parseMemoryStatus(std::string_view reply)
{
    long long value = 0;
    if (!readLeadingInt(reply, value))
        return {QX50_ERR_NOT_IDENTIFIED, 0};
    // 150 gives {argument error, 150}; -5 gives {argument error, 0}, as a negative cannot be kept
    // as a percentage.
    if (value < 0 || value > 100)
        return {QX50_ERR_ARGUMENT,
                value > 0 && value <= UINT32_MAX ? static_cast<uint32_t>(value) : 0u};
    return {QX50_OK, static_cast<uint32_t>(value)};
}

ErrorReply parseErrorReply(std::string_view line)
{
    ErrorReply reply;
    Fields fields(untilNul(line));
    auto number = fields.next(",");
    if (!number)
        return reply;
    // The line has a first field, so hasNumber is set even when that field is no int32 and
    // `number` stays empty.
    reply.hasNumber = true;
    long long error = 0;
    if (readLeadingInt(*number, error) && error >= INT32_MIN && error <= INT32_MAX)
        reply.number = static_cast<int32_t>(error);
    if (auto message = fields.next(",")) {
        reply.hasMessage = true;
        reply.message = fromCp850(*message);
    }
    return reply;
}

AdjustInput parseAdjustInput(std::string_view reply)
{
    AdjustInput input;
    Fields fields(reply);
    // The range name ends at a comma, carriage return or line feed, whichever comes first.
    auto name = fields.next(",\r\n");
    if (!name)
        return input;
    // An unknown name gives QX50_ERR_RANGE, stored in the uint16_t as that code.
    input.range = static_cast<uint16_t>(rangeIndex(*name));
    auto reading = fields.next("\n");
    if (!reading)
        return input;
    input.complete = true;
    if ((*reading)[0] == 'E' || (*reading)[0] == 'e') {
        input.text = fromCp850(*reading);
    } else {
        // Here an out-of-range reading becomes an infinity through toFloat rather than being
        // refused.
        input.value = toFloat(readReplyNumber(*reading));
        input.text = "NO_ERR";
    }
    return input;
}

bool parseLocked(std::string_view reply)
{
    // An empty reply counts as locked.
    return reply.empty() || (reply[0] != 'U' && reply[0] != 'u');
}

bool parsePass(std::string_view reply)
{
    // "PASS" may stand anywhere in the reply, but only in capitals.
    return reply.find("PASS") != std::string_view::npos;
}

std::optional<std::size_t> blockCountDigits(uint8_t hash, uint8_t digit)
{
    // '#' with '4' gives 4 count digits; '#' with '0' gives 0, a block of lines up to an empty
    // one.
    if (hash != '#' || !std::isdigit(digit))
        return std::nullopt;
    return static_cast<std::size_t>(digit - '0');
}

std::optional<std::size_t> blockCount(std::string_view digits)
{
    std::size_t count = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Digits accumulate in decimal: "512" gives 512.
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return count;
}

int32_t repairTestRecord(uint8_t *record)
{
    bool repaired = false;
    // A first byte of 0 or above QX50_MAX_TESTS is set to 1.
    if (record[0] == 0 || record[0] > QX50_MAX_TESTS) {
        record[0] = 1;
        repaired = true;
    }
    const struct {
        int shift;
        uint8_t mask;
    } parts[] = {{0, 0x03}, {2, 0x03}, {4, 0x07}};  // mode, metal, range
    for (auto part : parts)
        if (((record[1] >> part.shift) & part.mask) == 0) {
            record[1] = static_cast<uint8_t>(record[1] | (1u << part.shift));
            repaired = true;
        }
    return repaired ? QX50_ERR_INCOHERENT : QX50_OK;
}

}  // namespace qx50
