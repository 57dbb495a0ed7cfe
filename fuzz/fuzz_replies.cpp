// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument's replies on arbitrary bytes: every parser takes any reply without a crash,
// every text it gives is UTF-8, and what it repairs or converts comes out well-formed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numbers.h"
#include "qx50com.h"
#include "replies.h"
#include "text.h"

namespace {

// Checks byte structure only. A lead byte below 0x80 is one byte, 110xxxxx starts two bytes and
// 1110xxxx starts three. Any other lead byte gives length 0 and fails, including four-byte leads
// and stray continuation bytes. For example, C3 A9 passes: C3 >> 5 is 6, so the length is 2, and
// A9 & C0 is 0x80.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 0;
        // A sequence cut off by the end of the text fails as well.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

void expectUtf8(std::string_view text)
{
    if (!isUtf8(text))
        std::abort();
}

void parseEverything(std::string_view reply)
{
    qx50::Identity id = qx50::parseIdentity(reply);
    for (const std::string *text : {&id.maker, &id.model, &id.serialNumber, &id.version})
        expectUtf8(*text);
    qx50::TextPair pair = qx50::parsePair(reply);
    expectUtf8(pair.first);
    expectUtf8(pair.second);
    expectUtf8(qx50::parseBuildDate(reply));
    qx50::parsePP(reply);
    qx50::Measurement measurement = qx50::parseMeasurement(reply);
    if (measurement.unit)
        expectUtf8(*measurement.unit);
    // Limit 0 must give empty text, and 4 and 79 must cut to at most that many bytes, all still
    // UTF-8.
    for (std::size_t limit : {0, 4, 79}) {
        std::string text = qx50::measurementText(reply, limit);
        if (text.size() > limit)
            std::abort();
        expectUtf8(text);
    }
    qx50::MemoryStatus status = qx50::parseMemoryStatus(reply);
    // The percentage is bounded only for a reply parsed as OK.
    if (status.result == QX50_OK && status.percent > 100)
        std::abort();
    qx50::ErrorReply error = qx50::parseErrorReply(reply);
    expectUtf8(error.message);
    qx50::AdjustInput input = qx50::parseAdjustInput(reply);
    expectUtf8(input.text);
    qx50::parseLocked(reply);
    qx50::parsePass(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::string_view reply(reinterpret_cast<const char *>(data), size);
    // The same reply is parsed once with each decimal separator set.
    for (char separator : {'.', ','}) {
        qx50::setDecimalSeparator(separator);
        parseEverything(reply);
    }

    // As a block: its header, at most nine count digits as the transport reads them.
    if (size >= 2) {
        // A count is read only when the two header bytes give a digit count. substr stops at the
        // end of a short reply.
        if (auto digits = qx50::blockCountDigits(data[0], data[1])) {
            auto count = qx50::blockCount(reply.substr(2, *digits));
            // Nine digits reach at most 999,999,999, so a larger count means more digits were
            // read.
            if (count && *count >= 1'000'000'000)
                std::abort();
        }
    }

    // As a test record and as a text field of the adjustment report.
    uint8_t record[QX50_TEST_RECORD_SIZE] = {};
    // Shorter input is zero-padded to the record size, and longer input is truncated.
    std::memcpy(record, data, std::min(size, sizeof record));
    qx50::repairTestRecord(record);
    // Whatever the first call returned, a record it has repaired must then pass with QX50_OK.
    if (qx50::repairTestRecord(record) != QX50_OK)
        std::abort();
    uint8_t field[20] = {};
    std::memcpy(field, data, std::min(size, sizeof field));
    qx50::convertFixedField(field, sizeof field);
    // The text runs to the first zero byte, or through all 20 bytes. It must be UTF-8, and every
    // byte after it must be zero.
    std::size_t text = strnlen(reinterpret_cast<const char *>(field), sizeof field);
    expectUtf8(std::string_view(reinterpret_cast<const char *>(field), text));
    for (std::size_t i = text; i < sizeof field; ++i)
        if (field[i] != 0)
            std::abort();
    return 0;
}
