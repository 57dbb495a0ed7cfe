// SPDX-License-Identifier: LGPL-3.0-or-later
// What the instrument's replies say, taken apart without any I/O. A reply is untrusted bytes:
// every parser takes any of them, and every text it gives is UTF-8 (converted from code page
// 850).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx50 {

// "*IDN?": "maker,model,serial,version". `fields` says how many came (4: all); those after a
// missing one are empty. An instrument never given a name answers ",,,version".
struct Identity {
    std::string maker, model, serialNumber, version;
    int fields = 0;
};
Identity parseIdentity(std::string_view reply);

// "IDN_PROGRAM?" and "SOFT_MINVER?": two parts, split at the first comma and the line feed.
struct TextPair {
    std::string first, second;
    bool complete = false;
};
TextPair parsePair(std::string_view reply);

// "BUILD_DATE?": its first eight bytes up to the line feed.
std::string parseBuildDate(std::string_view reply);

// "PP?": a leading integer.
std::optional<int32_t> parsePP(std::string_view reply);

// "MEAS?": "value,unit". The value is empty unless it is a finite float; the unit is only taken
// after a value.
struct Measurement {
    std::optional<float> value;
    std::optional<std::string> unit;
};
Measurement parseMeasurement(std::string_view reply);
// "MEAS?" as the instrument writes it, cut to `limit` bytes, without its line end.
std::string measurementText(std::string_view reply, std::size_t limit);

// "MEMORY_STATUS?": the percentage used and the result code it gives (0, 4 out of range with
// the percentage kept when it fits, -105 without a number).
struct MemoryStatus {
    int32_t result = 0;
    uint32_t percent = 0;
};
MemoryStatus parseMemoryStatus(std::string_view reply);

// "ERR?": "number,message". `hasNumber` is false for a line without any field (the
// instrument then sends another); `number` is empty when the first field is no int32.
struct ErrorReply {
    bool hasNumber = false;
    bool hasMessage = false;
    std::optional<int32_t> number;
    std::string message;
};
ErrorReply parseErrorReply(std::string_view line);

// "ADJ_IN? range": "RANGE,reading". `range` is the index of the range named (17 for an
// unknown name), empty when there is none; a reading that begins with "E" is the
// instrument's message about the input (value 0), any other one a number ("NO_ERR").
struct AdjustInput {
    std::optional<uint16_t> range;
    bool complete = false;
    float value = 0;
    std::string text;
};
AdjustInput parseAdjustInput(std::string_view reply);

// "LOC_PROG?": locked unless the reply begins with "U".
bool parseLocked(std::string_view reply);
// "ADJ_EXEC?": whether the instrument took the adjustment.
bool parsePass(std::string_view reply);

// The two bytes that open a block: how many count digits follow (0: lines up to an empty one);
// empty when they open no block.
std::optional<std::size_t> blockCountDigits(uint8_t hash, uint8_t digit);
// The byte count of a block from its count digits; empty when one of them is no digit.
std::optional<std::size_t> blockCount(std::string_view digits);

// A stored test record (QX50_TEST_RECORD_SIZE bytes): fields it cannot do without are set to
// their first value; any such repair means the memory is not to be trusted (19), else 0.
int32_t repairTestRecord(uint8_t *record);

}  // namespace qx50
