// SPDX-License-Identifier: GPL-3.0-or-later
// The family instrument a command talks to: identified as the program identifies it, and held
// against --instrument before anything is read, sent or erased.
#pragma once

#include "command.h"

#include "common/instrument_type.h"

#include <optional>
#include <string_view>

namespace kcli {

// The type --instrument names; nothing when it was not given.
std::optional<InstrumentType> namedInstrument(const GlobalOptions &options);

// With the port open: the connected instrument's family type. Refused, with the reason printed
// and nothing returned: an instrument that is not of the family, one whose type --instrument
// contradicts, and one that cannot be told without --instrument.
std::optional<InstrumentType> connectedFamilyInstrument(std::string_view command,
                                                        const GlobalOptions &options);

}  // namespace kcli
