// The kind of instrument the program serves, as the user selected it. Several family
// texts depend on it (the 15-degree variants, the difference function of the QX62).
#pragma once

#include <optional>
#include <string_view>

enum class InstrumentType : int {
    QX50 = 0,
    QX61 = 1,
    QX62 = 2,
    QX63 = 3,
    QX64 = 4,
    Undefined = 5,
    QX61_R15 = 6,
    QX62_R15 = 7,
};

// The instruments whose temperature compensation refers to 15 degrees instead of 20.
constexpr bool IsReference15(InstrumentType type)
{
    return type == InstrumentType::QX61_R15 || type == InstrumentType::QX62_R15;
}

// The instruments that offer the "difference" special function.
constexpr bool HasDifferenceFunction(InstrumentType type)
{
    return type == InstrumentType::QX62 || type == InstrumentType::QX62_R15;
}

// "QX61", "QX62-R15", ... as the command line and the settings name them.
std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name);
