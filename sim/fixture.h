// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures: the instrument's state and faults described in JSON, every record
// field by name (format in sim/README.md).
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "qxsim/faults.h"

namespace qxsim {

class Instrument;
class QX50Instrument;

// Applies `fixture` to a new instrument; `qx50` is null for the family models,
// which take only the identity, errors and faults. Throws std::invalid_argument
// naming the first thing it cannot use.
void applyFixture(const nlohmann::json &fixture, Instrument &instrument, QX50Instrument *qx50,
                  std::vector<Fault> &faults);

}  // namespace qxsim
