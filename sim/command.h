// SPDX-License-Identifier: GPL-3.0-or-later
// One received command line, split the way the instrument reads it, and the
// checks its arguments go through.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace qxsim {

// The instrument's error numbers.
enum ErrorNumber : int {
    kUnknownHeader = 1,
    kArgumentTooLong = 2,
    kArgumentCount = 3,
    kArgumentLimits = 4,
    kUnknownMnemonic = 5,
    kArgumentType = 7,
    kKeyboardActive = 8,
    kIncompatibleArgument = 11,
    kNoMeasurementFile = 12,
    kMemoryRead = 13,
    kMemoryWrite = 14,
    kLimitsConfiguration = 15,
    kCorrectionConfiguration = 16,
    kBadRange = 17,
    kAdjustmentImpossible = 18,
};

// Thrown by a command that the instrument refuses; it raises `error` and sends no reply.
struct Rejected {
    int error;
};

struct Command {
    std::string header;             // up to the first blank, e.g. "TEST?"
    std::vector<std::string> args;  // comma-separated, blanks trimmed
};

Command parseCommand(const std::string &line);

void expectArgs(const Command &c, std::size_t count);
// A whole decimal number within [lo, hi]: type error 7 when not a number, `outOfRange` outside.
long integerArg(const std::string &text, long lo, long hi, int outOfRange = kArgumentLimits);
// A decimal number with a point.
double numberArg(const std::string &text, double lo, double hi, int outOfRange = kArgumentLimits);
// The index of `text` among `mnemonics`; unknown mnemonic 5 otherwise.
int mnemonicArg(const std::string &text, std::initializer_list<const char *> mnemonics);

}  // namespace qxsim
