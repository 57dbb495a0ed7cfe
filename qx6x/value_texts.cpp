// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/value_texts.h"

#include <array>
#include <string_view>

namespace qx6x {

namespace {

// Returns the table entry for the code, or an empty string for any code of N or more. For example,
// CurrentText(8) gives an empty string because the table has eight entries, 0 to 7.
template <std::size_t N>
std::string Lookup(const std::array<std::string_view, N> &table, std::uint32_t code)
{
    return code < N ? std::string(table[code]) : std::string();
}

}  // namespace

std::string CurrentText(std::uint32_t current)
{
    // Index 7 matches kExternalCurrent.
    static constexpr std::array<std::string_view, 8> texts{"10 uA",  "100 uA", "1 mA", "10 mA",
                                                           "100 mA", "1 A",    "10 A", "I extern"};
    return Lookup(texts, current);
}

std::string ModeText(std::uint32_t mode)
{
    static constexpr std::array<std::string_view, 4> texts{"Continuous", "Pulsed", "Alternate, ave",
                                                           "Alternate, max"};
    return Lookup(texts, mode);
}

std::string RangeText(std::uint32_t range)
{
    // Range 9 (200 uOhm) has no text of its own.
    static constexpr std::array<std::string_view, 9> texts{"200 kOhm", "20 kOhm", "2 kOhm",
                                                           "200 Ohm",  "20 Ohm",  "2 Ohm",
                                                           "200 mOhm", "20 mOhm", "2 mOhm"};
    // RangeText(9) gives an empty string, as the table stops at index 8.
    return Lookup(texts, range);
}

std::string ExtRangeText(std::uint32_t extRange)
{
    static constexpr std::array<std::string_view, 4> texts{"0.02 * Rref", "0.2 * Rref", "2 * Rref",
                                                           "20 * Rref"};
    return Lookup(texts, extRange);
}

std::string VRefText(std::uint32_t vRef)
{
    static constexpr std::array<std::string_view, 2> texts{"100 mV", "1 V"};
    return Lookup(texts, vRef);
}

std::string UnitText(std::uint32_t unit)
{
    // Indices follow UnitCode. The space before "Ohm" gives all four texts the same width of four
    // characters.
    static constexpr std::array<std::string_view, 4> texts{"kOhm", " Ohm", "mOhm", "uOhm"};
    return Lookup(texts, unit);
}

std::string RelModeText(std::uint32_t relMode)
{
    static constexpr std::array<std::string_view, 3> texts{"OFF", "(R-R0)", "(R-R0)/R0"};
    return Lookup(texts, relMode);
}

std::string R0SourceText(std::uint32_t r0Source)
{
    static constexpr std::array<std::string_view, 2> texts{"Measured", "Fixed "};
    return Lookup(texts, r0Source);
}

std::string ClampText(std::uint32_t clamp)
{
    static constexpr std::array<std::string_view, 3> texts{"OFF", "20 mV", "50 mV"};
    return Lookup(texts, clamp);
}

std::string TempMeasText(std::uint32_t tempMeas, InstrumentType instrument)
{
    // Code 1 takes its text from the instrument's reference temperature, so the table's empty
    // entry at index 1 is never returned. The literal is split after the escape so that the
    // following "C" is not read as more hex digits of it.
    if (tempMeas == 1)
        return IsReference15(instrument) ? "Resistance @ 15 \xB0"
                                           "C"
                                         : "Resistance @ 20 \xB0"
                                           "C";
    static constexpr std::array<std::string_view, 3> texts{"OFF", "", "Heating measurement"};
    return Lookup(texts, tempMeas);
}

std::string TempSourceText(std::uint32_t tempSource)
{
    static constexpr std::array<std::string_view, 2> texts{"measured, period", "Fixed "};
    return Lookup(texts, tempSource);
}

std::string MetalText(std::uint32_t metal)
{
    // The same split after each escape keeps "C" out of the hex escape.
    static constexpr std::array<std::string_view, 3> texts{"0.3931% / \xB0"
                                                           "C  <Cu>",
                                                           "0.4030 % / \xB0"
                                                           "C  <Al>",
                                                           "OTHER"};
    return Lookup(texts, metal);
}

std::string RtIndexText(std::uint32_t rtIndex)
{
    // Codes 0 to 9 give "Rt 0" to "Rt 9"; 10 gives "Auto"; anything else gives an empty string.
    if (rtIndex < 10)
        return "Rt " + std::to_string(rtIndex);
    return rtIndex == 10 ? "Auto" : std::string();
}

std::string OnOffText(std::uint32_t on)
{
    // Any nonzero code reads as ON.
    return on ? "ON" : "OFF";
}

std::string BurstModeText(std::uint32_t mode)
{
    static constexpr std::array<std::string_view, 3> texts{"Continuous", "Pulsed", "Alternate"};
    // Unlike the other lookups, an out-of-table code gives "unknown" rather than an empty string.
    return mode < texts.size() ? std::string(texts[mode]) : std::string("unknown");
}

double UnitMultiplier(std::uint32_t unit)
{
    // Example: unit 2 (mOhm) gives 0.001, so a value of 1.5 in that unit is 0.0015 ohm.
    static constexpr std::array<double, 4> multipliers{1000.0, 1.0, 0.001, 0.000001};
    return unit < multipliers.size() ? multipliers[unit] : 1.0;
}

double ScaleToUnit(double ohms, std::uint32_t unit)
{
    static constexpr std::array<double, 4> factors{0.001, 1.0, 1000.0, 1000000.0};
    // Multiplying by the exact factor avoids dividing by an inexact 0.001. For example, 0.0015 ohm
    // with unit 2 gives 0.0015 × 1000 = 1.5.
    return unit < factors.size() ? ohms * factors[unit] : ohms;
}

}  // namespace qx6x
