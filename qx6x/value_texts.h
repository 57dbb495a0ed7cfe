// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the coded fields of configurations and bursts. A code outside its table
// gives an empty text, so a damaged file never indexes past a table.
#pragma once

#include "common/instrument_type.h"

#include <cstdint>
#include <string>

namespace qx6x {

enum UnitCode : std::uint32_t { UnitKOhm = 0, UnitOhm = 1, UnitMOhm = 2, UnitUOhm = 3 };
constexpr std::uint32_t kExternalCurrent = 7;

std::string CurrentText(std::uint32_t current);
std::string ModeText(std::uint32_t mode);
std::string RangeText(std::uint32_t range);
std::string ExtRangeText(std::uint32_t extRange);
std::string VRefText(std::uint32_t vRef);
std::string UnitText(std::uint32_t unit);
std::string RelModeText(std::uint32_t relMode);
std::string R0SourceText(std::uint32_t r0Source);
std::string ClampText(std::uint32_t clamp);
std::string TempMeasText(std::uint32_t tempMeas, InstrumentType instrument);
std::string TempSourceText(std::uint32_t tempSource);
std::string MetalText(std::uint32_t metal);
std::string RtIndexText(std::uint32_t rtIndex);
std::string OnOffText(std::uint32_t on);
// The mode of a burst: three modes only, and "unknown" for any other code.
std::string BurstModeText(std::uint32_t mode);

// Ohms per unit: 1000, 1, 0.001, 0.000001; 1 for a code outside the table.
double UnitMultiplier(std::uint32_t unit);
// Ohms into the unit: multiplied by 0.001, 1, 1000 or 1000000, so that a value is shown as the
// instrument showed it (1.5 mOhm, not 1.4999...); unchanged for a code outside the table.
double ScaleToUnit(double ohms, std::uint32_t unit);

}  // namespace qx6x
