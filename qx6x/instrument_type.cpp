#include "qx6x/instrument_type.h"

#include <array>
#include <utility>

std::optional<InstrumentType> InstrumentTypeFromName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, InstrumentType>, 7> names{{
        {"QX50", InstrumentType::QX50},
        {"QX61", InstrumentType::QX61},
        {"QX62", InstrumentType::QX62},
        {"QX63", InstrumentType::QX63},
        {"QX64", InstrumentType::QX64},
        {"QX61-R15", InstrumentType::QX61_R15},
        {"QX62-R15", InstrumentType::QX62_R15},
    }};
    for (const auto &[text, type] : names)
        if (text == name)
            return type;
    return std::nullopt;
}
