// SPDX-License-Identifier: LGPL-3.0-or-later
#include "ranges.h"

#include "qx50com.h"

namespace qx50 {

namespace {

// The position in this array is the range index used both ways (0 PT100, 3 MOHM250, 7 OHM2500);
// inserting an entry shifts every later index.
constexpr const char *mnemonics[] = {"PT100",    "MOHM5", "MOHM25", "MOHM250",
                                     "MOHM2500", "OHM25", "OHM250", "OHM2500"};

}  // namespace

const char *rangeMnemonic(long index)
{
    // Taken as long so negative and large indexes are rejected without narrowing first.
    if (index < 0 || index >= static_cast<long>(std::size(mnemonics)))
        return nullptr;
    return mnemonics[index];
}

int rangeIndex(std::string_view mnemonic)
{
    for (int i = 0; i < static_cast<int>(std::size(mnemonics)); ++i)
        if (mnemonic == mnemonics[i])
            return i;
    // The error code itself is returned, so callers cannot tell it from an index without checking
    // its value.
    return QX50_ERR_RANGE;
}

}  // namespace qx50
