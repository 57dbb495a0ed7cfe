// SPDX-License-Identifier: GPL-3.0-or-later
// The family's command set as pairs of a record code and the mnemonic the instrument
// speaks. Each table ends with the end marker (code -1, empty mnemonic), so a code that is
// not in a table has the empty mnemonic.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct MnemonicEntry {
    int code;
    const char *mnemonic;
};

using MnemonicTable = const MnemonicEntry *;

extern const MnemonicEntry kModeTable[];        // mode
extern const MnemonicEntry kBurstModeTable[];   // the mode of a burst read from memory
extern const MnemonicEntry kCurrentTable[];     // current
extern const MnemonicEntry kVRefTable[];        // vRef
extern const MnemonicEntry kUnitTable[];        // every unit field
extern const MnemonicEntry kRangeTable[];       // range
extern const MnemonicEntry kRangeModeTable[];   // autoRange
extern const MnemonicEntry kSourceTable[];      // r0Source, tempSource
extern const MnemonicEntry kRelModeTable[];     // relMode
extern const MnemonicEntry kTempMeasTable[];    // tempMeas
extern const MnemonicEntry kClampTable[];       // clamp
extern const MnemonicEntry kMetalTable[];       // metal
extern const MnemonicEntry kMemoryTable[];      // memoryOn in replies
extern const MnemonicEntry kSwitchTable[];      // on/off fields in replies
extern const MnemonicEntry kLimitLevelTable[];  // lim1High, lim2High in replies

// The external current's reference ohms covered by each range, searched in this order to
// choose the smallest range that holds a resistance.
struct RangeBound {
    int code;
    double ohms;
};
extern const std::array<RangeBound, 10> RangeBoundTable;

// The first range whose bound is not below `ohms`; none above the largest bound (or for a
// value that is not a number).
std::optional<int> RangeForOhms(double ohms);
// The bound of a range code; none for a code the table does not hold.
std::optional<double> RangeBoundOf(int code);
