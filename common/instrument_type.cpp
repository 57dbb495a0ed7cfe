// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/instrument_type.h"

#include <array>

namespace {

// Each name's position in the array is its instrument code, so "Undefined" sits at 5, between QX64
// and the R15 variants.
constexpr std::array<const char *, 8> kNames{"QX50", "QX61",      "QX62",     "QX63",
                                             "QX64", "Undefined", "QX61-R15", "QX62-R15"};

}  // namespace

bool IsQX6xType(InstrumentType type)
{
    return (type >= kQX61 && type <= kQX64) || type == kQX61R15 || type == kQX62R15;
}

bool IsStorableInstrument(InstrumentType type)
{
    return type >= kQX50 && type <= kQX62R15 && type != kUndefined;
}

const char *GetInstrumentName(InstrumentType type)
{
    // Negative codes and codes from 8 up fall back to "Undefined".
    if (type < 0 || type >= static_cast<InstrumentType>(kNames.size()))
        return kNames[kUndefined];
    return kNames[static_cast<size_t>(type)];
}

std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name)
{
    // Names must match exactly, case included. Index 5 is skipped, so "Undefined" never maps back
    // to a code.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (i != kUndefined && name == kNames[i])
            return static_cast<InstrumentType>(i);
    return std::nullopt;
}
