// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring set-up of the QX50 as the programming dialog shows and edits it: the values
// taken from the instrument's 14-byte programming record, and the check that turns what the
// user typed and chose into the library calls of a send.
//
// Every field is checked before the first command leaves: a refused field must not leave the
// instrument half programmed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

constexpr std::size_t kProgrammingRecordSize = 14;

// Radio groups hold the index of the chosen button, -1 when none is chosen.
struct ThresholdValues {
    int on = 0;
    std::string value;  // with the user's decimal separator
    int way = -1;       // 0 low, 1 high
    int unit = -1;      // 0 milliohm, 1 ohm
    int beeper = -1;    // 0 high, 1 low, 2 off
};

struct ProgrammingValues {
    int measurementType = -1;  // 0 "No Inductive", 1 "Inductive", 2 "Auto no Inductive"
    int range = -1;            // 0 5 mOhm .. 6 2500 Ohm
    std::array<ThresholdValues, 2> thresholds;
    int temperatureDisplay = 0;
    int temperatureUnit = -1;  // 0 Celsius, 1 Fahrenheit
    std::string referenceTemperature;
    int ambientSource = -1;  // 0 value typed by the user, 1 measured by the PT100 input
    std::string ambientTemperature;
    int metal = -1;     // 0 copper, 1 aluminium, 2 other
    std::string alpha;  // in units of 0.001 per degree
    int lock = 0;
};

// Every field of the record but the keypad lock, which the instrument reports separately.
ProgrammingValues ValuesFromProgrammingRecord(const std::array<std::uint8_t, 14> &record,
                                              char separator);

// The arguments of the library calls of a send, in the order they are made.
struct ProgrammingPlan {
    std::int32_t mode = 0;   // QX50SetProgGeneral
    std::int32_t range = 0;  //
    std::int32_t metal = 0;  // QX50SetMetal
    std::string alpha;
    std::int32_t compensation = 0;  // QX50SetTCompensation
    std::string referenceTemperature;
    std::int32_t fahrenheit = 0;
    std::int32_t ambientMeasured = 0;  // QX50SetTAmbiant
    std::string ambientTemperature;
    struct Limit {  // QX50SetProgLimite, threshold 1 then 2
        std::int32_t active = 0;
        float value = 0;
        std::int32_t unitOhm = 0;
        std::int32_t high = 0;
        std::int32_t buzzer = 0;
    };
    std::array<Limit, 2> limits;
    std::int32_t locked = 0;  // QX50SetProgBloque
};

// Why a send was refused. A message of the string table (id) is followed by the library's text
// for `code`; a refusal without a number of its own says everything in `text`.
struct ProgrammingRefusal {
    int id = 0;
    std::int32_t code = 0;
    std::string text;
};

std::variant<ProgrammingPlan, ProgrammingRefusal> CheckProgramming(const ProgrammingValues &values);
