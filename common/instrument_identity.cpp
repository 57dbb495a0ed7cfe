// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/instrument_identity.h"

InstrumentType InstrumentFromIdentity(std::string_view model, int32_t pp)
{
    if (pp == kPPQX61R15)
        return kQX61R15;
    if (pp == kPPQX62R15)
        return kQX62R15;
    if (pp == kPPQX50)
        return kQX50;
    // "QX61" is tested before "QX61-R15": the variants are told apart by their PP number only.
    for (InstrumentType t = kQX50; t <= kQX62R15; ++t)
        if (t != kUndefined && model.find(GetInstrumentName(t)) != std::string_view::npos)
            return t;
    return kUndefined;
}
