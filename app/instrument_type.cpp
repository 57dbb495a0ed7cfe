/*
 * Gives each InstrumentType a display name by indexing kNames, groups the kinds into the QX6x
 * family, and recognises a connected instrument from its PP number and model text. The order of
 * kNames has to follow the enum values 0 to 7.
 */
#include "app/instrument_type.h"

#include <array>

namespace {

constexpr std::array<const char *, 8> kNames{"QX50",      "QX61", "QX62",     "QX63",
                                             "QX64",      "Undefined", "QX61-R15", "QX62-R15"};

}  // namespace

bool IsQX6xType(InstrumentType type)
{
    // The family is kinds 1 to 4 plus both R15 variants; QX50 and Undefined are outside it.
    return (type >= kQX61 && type <= kQX64) || type == kQX61R15 || type == kQX62R15;
}

bool IsStorableInstrument(InstrumentType type)
{
    return type >= kQX50 && type <= kQX62R15 && type != kUndefined;
}

const char *GetInstrumentName(InstrumentType type)
{
    // Any value outside 0..7, such as -1 or 8, is named "Undefined".
    if (type < 0 || type >= static_cast<InstrumentType>(kNames.size()))
        return kNames[kUndefined];
    return kNames[static_cast<size_t>(type)];
}

InstrumentType InstrumentFromIdentity(std::string_view model, int32_t pp)
{
    // The PP number is checked first because it tells the variants apart, which the model text
    // cannot.
    if (pp == kPPQX61R15)
        return kQX61R15;
    if (pp == kPPQX62R15)
        return kQX62R15;
    if (pp == kPPQX50)
        return kQX50;
    // "QX61" is tested before "QX61-R15": the variants are told apart by their PP number only.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (model.find(kNames[i]) != std::string_view::npos)
            return static_cast<InstrumentType>(i);
    // When no name occurs in model, for instance when it is empty, the kind is Undefined.
    return kUndefined;
}
