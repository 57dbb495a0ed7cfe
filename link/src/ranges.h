// SPDX-License-Identifier: LGPL-3.0-or-later
// The measuring ranges by index, as the instrument names them.
#pragma once

#include <string_view>

namespace qx50 {

// "PT100", "MOHM5" .. "OHM2500" for 0..7; nullptr for any other index.
const char *rangeMnemonic(long index);
// The index of a mnemonic (whole text, case-sensitive); 17 (bad range) when none matches.
int rangeIndex(std::string_view mnemonic);

}  // namespace qx50
