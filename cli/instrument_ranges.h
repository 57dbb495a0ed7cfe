// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring ranges of the QX50 as its commands and records name them.
#pragma once

#include <array>
#include <string_view>

namespace kcli {

// By range index: 0 is the PT100 probe input, 1..7 the measuring ranges.
inline constexpr std::array<std::string_view, 8> rangeMnemonics{
    "PT100", "MOHM5", "MOHM25", "MOHM250", "MOHM2500", "OHM25", "OHM250", "OHM2500"};

inline std::string_view rangeMnemonic(int index)
{
    return index >= 0 && index < static_cast<int>(rangeMnemonics.size()) ? rangeMnemonics[index]
                                                                         : "?";
}

}  // namespace kcli
