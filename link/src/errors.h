// SPDX-License-Identifier: LGPL-3.0-or-later
// The instrument's error list: querying it and showing what it says.
#pragma once

#include <cstdint>

namespace qx50 {

// Asks "ERR?" (not recorded as the last command, so the box names the command at fault) and
// returns the instrument's error number, or a failure of the query.
int32_t checkError(bool show, uint16_t timeoutSeconds);

}  // namespace qx50
