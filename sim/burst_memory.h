// SPDX-License-Identifier: GPL-3.0-or-later
// The bursts a family instrument has recorded: what each holds, the lines in which the
// instrument sends its catalogue and one burst, fixtures and random memories of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "family_instrument.h"

namespace qxsim {

struct Burst {
    std::string recorded = "01/01/2024 08:00:00";  // first reply line
    // The second reply line instead of "B_nn" of the burst's place (a wrong one on demand).
    std::optional<std::string> label;
    // The count field as sent instead of the number of values (a false count on demand).
    std::optional<std::string> count;
    // The count of its catalogue line instead of the number of values (a burst that holds
    // fewer measurements than the catalogue lists, on demand).
    std::optional<std::string> listed;
    std::string type = "ABS";  // ABS REL RT DT
    FamilySetup::Resistance r0{0, 1};
    std::string current = "MA10";  // a current mnemonic
    FamilySetup::Resistance rRef{100, 2};
    std::string mode = "DIRECT";  // DIRECT PULSE ALTERNATE
    double delay = 1.0;           // seconds between measurements
    double ambient = 20.0;        // degrees Celsius
    double tc = 0.393;            // % per degree
    double heating = 0.0;         // degrees
    // Each measurement as its line reads, "12.3450 MOHM": its decimals and unit are the
    // instrument's own.
    std::vector<std::string> values;
};

// The reply to "MEMORY?" and to "OUT_BURST? n" for the burst at `index`.
std::vector<std::string> catalogueReply(const std::vector<Burst> &bursts);
std::vector<std::string> burstReply(const Burst &burst, int index);

// Throws std::invalid_argument naming the first thing it cannot use.
std::vector<Burst> burstsFromJson(const nlohmann::json &j);
// Plausible bursts for `model` (1 to 4): the same seed gives the same memory.
std::vector<Burst> randomBursts(std::uint32_t seed, int model);

}  // namespace qxsim
