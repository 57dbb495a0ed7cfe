// SPDX-License-Identifier: GPL-3.0-or-later
// How a connected instrument is recognised.
#pragma once

#include "common/instrument_type.h"

#include <cstdint>
#include <string_view>

// PP numbers by which the R15 variants and the QX50 identify themselves without their model text.
inline constexpr int32_t kPPQX61R15 = 45164;
inline constexpr int32_t kPPQX62R15 = 45165;
inline constexpr int32_t kPPQX50 = 45150000;

// model: second field of the identification reply; pp: the PP number (0 when unknown).
InstrumentType InstrumentFromIdentity(std::string_view model, int32_t pp);
