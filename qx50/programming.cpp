// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/programming.h"

#include "common/number_text.h"
#include "common/string_table.h"

#include <cmath>

namespace {

// Reads a little-endian 16-bit word from the two bytes at offset, low byte first: bytes 0x10 and
// 0x27 give 0x2710, which is 10000.
int Word(const std::array<std::uint8_t, 14> &r, std::size_t offset)
{
    return r[offset] | (r[offset + 1] << 8);
}

// Unpacks one threshold flag byte: bit 0 is the way, bit 1 on, bit 2 the unit, bits 3-4 the number
// of decimals (passed negated as the exponent of the digits), and bits 5-6 the beeper. For
// example, 0x4B gives way 1, on 1, unit 0, one decimal and beeper 2. A beeper code of 3 fits the
// two bits but is refused later by CheckProgramming.
ThresholdValues ThresholdFromRecord(std::uint8_t flags, int digits, char separator)
{
    ThresholdValues t;
    t.way = flags & 0x01;
    t.on = (flags >> 1) & 0x01;
    t.unit = (flags >> 2) & 0x01;
    t.beeper = (flags >> 5) & 0x03;
    t.value = FormatFixedPoint(digits, -((flags >> 3) & 0x03), separator);
    return t;
}

// A radio group counts as chosen only for an index from 0 to count - 1, so the -1 of "none chosen"
// fails.
bool Chosen(int index, int count)
{
    return index >= 0 && index < count;
}

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// A text the instrument reads as a number: finite, whatever separator the user typed it with.
bool IsNumber(const std::string &text)
{
    // The finite test turns away infinities and NaN, which a conversion can produce from text that
    // is not empty.
    const double v = TextToDouble(text);
    return !text.empty() && v != NotANumber() && std::isfinite(v);
}

// Id 0 and code 0 mark a refusal whose whole message is its text, with no string-table message or
// library code.
ProgrammingRefusal Refusal(std::string text)
{
    return {0, 0, std::move(text)};
}

}  // namespace

// Byte 0 packs the measurement type in bits 0-1, the metal in bits 2-3, the range in bits 4-6 and
// the temperature display in bit 7. Subtracting one turns each instrument code into a radio index,
// so a code of 0 becomes -1, meaning none chosen. For 0x35, the type is 1 and gives index 0, the
// metal is 1 and gives 0, the range is 3 and gives 2, and the display is 0.
ProgrammingValues ValuesFromProgrammingRecord(const std::array<std::uint8_t, 14> &record,
                                              char separator)
{
    ProgrammingValues v;
    v.measurementType = (record[0] & 0x03) - 1;
    v.metal = ((record[0] >> 2) & 0x03) - 1;
    v.range = ((record[0] >> 4) & 0x07) - 1;
    v.temperatureDisplay = record[0] >> 7;
    v.thresholds[0] = ThresholdFromRecord(record[1], Word(record, 4), separator);
    v.thresholds[1] = ThresholdFromRecord(record[2], Word(record, 6), separator);
    // The top bits of the two threshold flag bytes carry the temperature unit and the ambient
    // source; ThresholdFromRecord reads only bits 0-6 of those bytes.
    v.temperatureUnit = record[1] >> 7;
    v.ambientSource = record[2] >> 7;
    const bool fahrenheit = v.temperatureUnit == 1;
    // Both temperatures are formatted in the unit that the top bit of byte 1 selects.
    v.referenceTemperature = FormatTemperature(Word(record, 8), fahrenheit, separator);
    v.ambientTemperature = FormatTemperature(Word(record, 10), fahrenheit, separator);
    // The alpha word is read with two decimal places, so a word of 393 shows as 3.93, that is
    // 3.93e-3 per degree.
    v.alpha = FormatFixedPoint(Word(record, 12), -2, separator);
    return v;
}

// The checks run in a fixed order and the first failure is returned; a plan exists only once every
// field has passed. Refusals with a string-table id carry library code 4 or 11, whose text follows
// the message.
std::variant<ProgrammingPlan, ProgrammingRefusal> CheckProgramming(const ProgrammingValues &values)
{
    // A group without a choice would be sent as its index -1 plus one.
    if (!Chosen(values.measurementType, 3))
        return Refusal("Choose the measurement type before sending.");
    if (!Chosen(values.range, 7))
        return Refusal("Choose the range before sending.");
    if (!Chosen(values.ambientSource, 2))
        return ProgrammingRefusal{IDS_AMBIENT_TEMPERATURE_ERROR, 4, {}};
    if (!Chosen(values.temperatureUnit, 2))
        return ProgrammingRefusal{IDS_TEMPERATURE_UNIT_ERROR, 4, {}};
    // The length limits come before the numeric checks: up to 4 characters for each temperature
    // and 5 for alpha.
    for (const std::string *t : {&values.referenceTemperature, &values.ambientTemperature})
        if (t->empty() || t->size() > 4)
            return ProgrammingRefusal{IDS_TEMPERATURE_SETTING_ERROR, 11, {}};
    if (values.alpha.empty() || values.alpha.size() > 5)
        return ProgrammingRefusal{IDS_ALPHA_SETTING_ERROR, 11, {}};
    if (!Chosen(values.metal, 3))
        return Refusal("Choose the metal before sending.");
    if (!IsNumber(values.referenceTemperature))
        return Refusal("The reference temperature " + Quoted(values.referenceTemperature) +
                       " is not a number. Type the temperature at which the resistance is "
                       "displayed, in the chosen unit.");
    if (!IsNumber(values.ambientTemperature))
        return Refusal("The ambient temperature " + Quoted(values.ambientTemperature) +
                       " is not a number. Type the ambient temperature in the chosen unit.");
    if (!IsNumber(values.alpha))
        return Refusal("Alpha " + Quoted(values.alpha) +
                       " is not a number. Type the temperature coefficient of the metal in "
                       "units of 0.001 per degree.");

    ProgrammingPlan plan;
    // Adding one turns each radio index back into the instrument's code, which starts at 1.
    plan.mode = values.measurementType + 1;
    plan.range = values.range + 1;
    plan.metal = values.metal + 1;
    plan.alpha = FromLocalDecimal(values.alpha, '.');
    plan.compensation = values.temperatureDisplay;
    plan.referenceTemperature = FromLocalDecimal(values.referenceTemperature, '.');
    plan.fahrenheit = values.temperatureUnit;
    plan.ambientMeasured = values.ambientSource;
    plan.ambientTemperature = FromLocalDecimal(values.ambientTemperature, '.');
    // The thresholds are checked after the plan's other fields are filled, but the plan is
    // returned only at the end, so a refused threshold still sends nothing.
    for (std::size_t i = 0; i < 2; ++i) {
        const ThresholdValues &t = values.thresholds[i];
        const std::string name = "Threshold " + std::to_string(i + 1) + ": ";
        if (!Chosen(t.unit, 2))
            return ProgrammingRefusal{IDS_THRESHOLD_UNIT_ERROR, 4, {}};
        if (!Chosen(t.way, 2))
            return ProgrammingRefusal{IDS_THRESHOLD_WAY_ERROR, 4, {}};
        if (!Chosen(t.beeper, 3))
            return Refusal(name + "choose the beeper setting before sending.");
        if (!IsNumber(t.value))
            return Refusal(name + Quoted(t.value) +
                           " is not a number. Type a value from 0 to 25000.");
        const double value = TextToDouble(t.value);
        // Both limits are inclusive: "25000" passes, while "25000.5" and "-1" are refused.
        if (value < 0 || value > 25000)
            return Refusal(name + Quoted(t.value) +
                           " is outside the limits. Type a value from 0 to 25000.");
        // The order follows Limit: active, value, unit, way, beeper.
        plan.limits[i] = {t.on, static_cast<float>(value), t.unit, t.way, t.beeper};
    }
    // The lock is not read from the record; it is taken as the caller set it in values.
    plan.locked = values.lock;
    return plan;
}
