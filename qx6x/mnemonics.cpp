// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/mnemonics.h"

// The last two mode mnemonics contain a comma, so each matches the text "ALTERNATE,AVR" or
// "ALTERNATE,MAX" as a single word. A burst's mode is matched by the bare "ALTERNATE" in its own
// table.
const MnemonicEntry kModeTable[] = {
    {0, "DIRECT"}, {1, "PULSE"}, {2, "ALTERNATE,AVR"}, {3, "ALTERNATE,MAX"}, {-1, ""}};
const MnemonicEntry kBurstModeTable[] = {{0, "DIRECT"}, {1, "PULSE"}, {2, "ALTERNATE"}, {-1, ""}};
const MnemonicEntry kCurrentTable[] = {{0, "UA10"}, {1, "UA100"}, {2, "MA1"},
                                       {3, "MA10"}, {4, "MA100"}, {5, "A1"},
                                       {6, "A10"},  {7, "EXT"},   {-1, ""}};
const MnemonicEntry kVRefTable[] = {{0, "MV100"}, {1, "V1"}, {-1, ""}};
const MnemonicEntry kUnitTable[] = {{0, "KOHM"}, {1, "OHM"}, {2, "MOHM"}, {3, "UOHM"}, {-1, ""}};
const MnemonicEntry kRangeTable[] = {{0, "KOHM200"}, {1, "KOHM20"},  {2, "KOHM2"},   {3, "OHM200"},
                                     {4, "OHM20"},   {5, "OHM2"},    {6, "MOHM200"}, {7, "MOHM20"},
                                     {8, "MOHM2"},   {9, "UOHM200"}, {-1, ""}};
const MnemonicEntry kRangeModeTable[] = {{0, "MANUAL"}, {1, "AUTO"}, {-1, ""}};
const MnemonicEntry kSourceTable[] = {{0, "MEAS"}, {1, "FIXED"}, {-1, ""}};
const MnemonicEntry kRelModeTable[] = {{0, "OFF"}, {1, "DR"}, {2, "DR_R"}, {-1, ""}};
const MnemonicEntry kTempMeasTable[] = {{0, "OFF"}, {1, "RT"}, {2, "DT"}, {-1, ""}};
const MnemonicEntry kClampTable[] = {{0, "OFF"}, {1, "MV20"}, {2, "MV50"}, {-1, ""}};
const MnemonicEntry kMetalTable[] = {{0, "CU"}, {1, "AL"}, {2, "OTHER"}, {-1, ""}};
const MnemonicEntry kMemoryTable[] = {{0, "MEM_OFF"}, {1, "MEM_ON"}, {-1, ""}};
const MnemonicEntry kSwitchTable[] = {{0, "OFF"}, {1, "ON"}, {-1, ""}};
const MnemonicEntry kLimitLevelTable[] = {{0, "LO"}, {1, "HI"}, {-1, ""}};

// The bounds rise tenfold as the codes fall, so the first bound not below a resistance belongs to
// the smallest range that holds it.
const std::array<RangeBound, 10> RangeBoundTable{{{9, 0.0005},
                                                  {8, 0.005},
                                                  {7, 0.05},
                                                  {6, 0.5},
                                                  {5, 5},
                                                  {4, 50},
                                                  {3, 500},
                                                  {2, 5000},
                                                  {1, 50000},
                                                  {0, 500000}}};

// Example: 3 ohms passes the bounds 0.0005 to 0.5 and stops at 5, code 5. 600000 passes every
// bound and gives none, as does NaN, for which every comparison is false.
std::optional<int> RangeForOhms(double ohms)
{
    for (const RangeBound &b : RangeBoundTable)
        if (b.ohms >= ohms)
            return b.code;
    return std::nullopt;
}

// A linear search by code; any code outside 0 to 9 gives none.
std::optional<double> RangeBoundOf(int code)
{
    for (const RangeBound &b : RangeBoundTable)
        if (b.code == code)
            return b.ohms;
    return std::nullopt;
}
