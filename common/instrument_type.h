// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of instrument a run serves. The cores and the program share one code for it,
// the number stored in the settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

using InstrumentType = std::int32_t;

enum : InstrumentType {
    kQX50 = 0,
    kQX61 = 1,
    kQX62 = 2,
    kQX63 = 3,
    kQX64 = 4,
    kUndefined = 5,
    kQX61R15 = 6,
    kQX62R15 = 7,
};

bool IsQX6xType(InstrumentType type);
// A value the settings may hold: 0..7 except "Undefined".
bool IsStorableInstrument(InstrumentType type);
// "QX50", "QX61", ..., "Undefined", "QX61-R15", "QX62-R15"; "Undefined" for any other code.
const char *GetInstrumentName(InstrumentType type);
// The reverse of GetInstrumentName for the real instruments; nothing for "Undefined" or an unknown
// name.
std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name);

// The instruments whose temperature compensation refers to 15 degrees instead of 20.
constexpr bool IsReference15(InstrumentType type)
{
    return type == kQX61R15 || type == kQX62R15;
}

// The instruments that offer the "difference" special function.
constexpr bool HasDifferenceFunction(InstrumentType type)
{
    return type == kQX62 || type == kQX62R15;
}
