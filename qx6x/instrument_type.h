// The kind of instrument the user selected. Several family texts depend on it (the
// 15-degree variants, the difference function of the QX62). The type is the program's
// own instrument kind, a plain 32-bit code, so both may be used together.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

using InstrumentType = std::int32_t;

namespace qx6x {

inline constexpr InstrumentType kInstrumentQX50 = 0;
inline constexpr InstrumentType kInstrumentQX61 = 1;
inline constexpr InstrumentType kInstrumentQX62 = 2;
inline constexpr InstrumentType kInstrumentQX63 = 3;
inline constexpr InstrumentType kInstrumentQX64 = 4;
inline constexpr InstrumentType kInstrumentUndefined = 5;
inline constexpr InstrumentType kInstrumentQX61R15 = 6;
inline constexpr InstrumentType kInstrumentQX62R15 = 7;

// The instruments whose temperature compensation refers to 15 degrees instead of 20.
constexpr bool IsReference15(InstrumentType type)
{
    return type == kInstrumentQX61R15 || type == kInstrumentQX62R15;
}

// The instruments that offer the "difference" special function.
constexpr bool HasDifferenceFunction(InstrumentType type)
{
    return type == kInstrumentQX62 || type == kInstrumentQX62R15;
}

// "QX61", "QX62-R15", ... as the command line names them.
std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name);

}  // namespace qx6x
