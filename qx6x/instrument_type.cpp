/*
 * Turns a command-line instrument name into its code by a linear search of a fixed seven-entry
 * table. The match is exact, so a name in another case gives no value, and no name yields
 * kInstrumentUndefined.
 */
#include "qx6x/instrument_type.h"

#include <array>
#include <utility>

namespace qx6x {

std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, InstrumentType>, 7> names{{
        {"QX50", kInstrumentQX50},
        {"QX61", kInstrumentQX61},
        {"QX62", kInstrumentQX62},
        {"QX63", kInstrumentQX63},
        {"QX64", kInstrumentQX64},
        {"QX61-R15", kInstrumentQX61R15},
        {"QX62-R15", kInstrumentQX62R15},
    }};
    for (const auto &[text, type] : names)
        if (text == name)
            return type;
    return std::nullopt;
}

}  // namespace qx6x
