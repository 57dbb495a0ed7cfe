// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument's state and its wire records, with named fields.
// Records are encoded field by field as little-endian packed bytes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qxsim {

using RecordBytes = std::array<uint8_t, 18>;

struct Threshold {
    bool high = false;  // direction: 1 high, 0 low
    bool active = false;
    bool ohm = false;      // value in ohm (else milliohm)
    uint8_t decimals = 0;  // 0..7
    bool crossed = false;  // the measurement crossed it
    uint16_t value = 0;    // in units of its last decimal
};

// One stored measurement, the 18-byte answer to "TEST? o, t".
struct TestRecord {
    uint8_t number = 1;  // 1..99 within its object
    uint8_t mode = 1;    // 1 ASELF, 2 SELF, 3 AUTO
    uint8_t metal = 1;   // 1 copper, 2 aluminium, 3 other
    uint8_t range = 1;   // 1 MOHM5 .. 7 OHM2500
    bool ambientMeasured = false;
    Threshold threshold1;
    Threshold threshold2;
    bool fahrenheit = false;
    bool compensation = false;
    uint16_t referenceTemperature = 2000;  // hundredths of a degree
    uint16_t ambientTemperature = 2000;
    uint16_t coefficient = 393;  // hundredths of 1e-3 per degree
    uint16_t reserved = 0;
    uint16_t value = 0;  // digits of the range; 0xFF00 + n: instrument error n

    RecordBytes encode() const;
    static TestRecord decode(const RecordBytes &bytes);
};

// Object number (1..99) -> its test records, as raw bytes so that a memory may
// also hold incoherent records. An object present with no record exists but is empty.
using Memory = std::map<int, std::vector<RecordBytes>>;

struct LimitSetting {
    bool high = false;
    bool active = false;
    bool ohm = false;
    uint8_t decimals = 0;  // 0..3
    uint8_t beeper = 2;    // 0 high, 1 low, 2 off
    uint16_t value = 0;    // in units of its last decimal
};

// The measuring set-up, the 14-byte answer to "PROG?".
struct ProgrammingState {
    uint8_t mode = 1;   // 1 ASELF, 2 SELF, 3 AUTO
    uint8_t metal = 1;  // 1 copper, 2 aluminium, 3 other
    uint8_t range = 3;  // 1..7
    bool temperatureDisplay = false;
    bool fahrenheit = false;
    bool ambientFromProbe = false;  // ambient temperature from the PT100 input
    LimitSetting limit1;
    LimitSetting limit2;
    uint8_t reserved = 0;
    uint16_t referenceTemperature = 2000;  // hundredths of a degree Celsius
    uint16_t ambientTemperature = 2000;
    uint16_t coefficient = 393;

    std::array<uint8_t, 14> encode() const;
    static ProgrammingState decode(const std::array<uint8_t, 14> &bytes);
};

// The 140-byte answer to "ADJ_RPT?". Index 0 is the PT100 input, 1..7 the ranges.
struct AdjustmentReport {
    std::string text1;  // code page 850 bytes, at most 20
    std::string text2;
    std::string serialNumber;
    std::string date = "01012025";  // DDMMYYYY
    std::array<float, 8> offset{};
    std::array<float, 8> gain{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 8> counter{};

    std::array<uint8_t, 140> encode() const;
    static AdjustmentReport decode(const std::array<uint8_t, 140> &bytes);
};

struct Identity {
    std::string maker = "ZARN";
    std::string model = "QX50";
    std::string serialNumber = "50-1042";
    std::string version = "B.03";
    bool unnamed = false;               // "*IDN?" answered by three commas and the version
    std::string programFirst = "M.02";  // "IDN_PROGRAM?"
    std::string programSecond = "P.07";
    // "SOFT_MINVER?"; none: an older instrument that does not know the query.
    std::optional<std::pair<std::string, std::string>> minVersion =
        std::pair<std::string, std::string>{"B.01", "B.03"};
    std::string buildDate = "15032019";      // "BUILD_DATE?", DDMMYYYY
    std::optional<long long> pp = 45150000;  // "PP?"; none: the query is unknown
};

struct Measurement {
    // "MEAS?" is answered "value,unit".
    std::string value = "12.345";
    std::string unit = "mOhm";
    // "ADJ_IN? <range>" is answered "<range>,<text>" with this range's text (a
    // number, or "E" and an error number); index as in AdjustmentReport.
    std::array<std::string, 8> adjustInput{"107.79", "2.0004", "10.002", "100.01",
                                           "1000.2", "10.001", "100.02", "1000.1"};
};

}  // namespace qxsim
