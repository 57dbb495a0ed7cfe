// SPDX-License-Identifier: GPL-3.0-or-later
// The family driver's reply parsing on arbitrary bytes: a field is read or refused as not
// understood, never crashes, and every number it gives is finite and every integer within
// the bounds it was asked for.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qx6x/line_operations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string reply(reinterpret_cast<const char *>(data), size);
    FindMnemonic(reply, kModeTable);
    for (int index = 0; index < 7; ++index) {
        ReplyField(reply, index);
        for (MnemonicTable table : {kCurrentTable, kUnitTable, kRangeTable, kClampTable})
            try {
                const int code = ReplyMnemonic("Q?", reply, index, table);
                if (MnemonicOf(code, table).empty())
                    std::abort();
            } catch (const CQX6xFailure &) {
            }
        try {
            const long long count = ReplyInt("Q?", reply, index, 0, 0xFFFF);
            if (count < 0 || count > 0xFFFF)
                std::abort();
        } catch (const CQX6xFailure &) {
        }
        try {
            std::uint32_t unit = 99;
            const double value = ReplyNumber("Q?", reply, index, &unit);
            if (!std::isfinite(value) || unit > 3)
                std::abort();
        } catch (const CQX6xFailure &) {
        }
        try {
            if (!std::isfinite(ReplyNumber("Q?", reply, index)))
                std::abort();
        } catch (const CQX6xFailure &) {
        }
    }
    return 0;
}
