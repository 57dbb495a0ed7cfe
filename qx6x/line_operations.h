// SPDX-License-Identifier: GPL-3.0-or-later
// The family's line operations over the link library's serial line: a command confirmed
// by the error query, a query and its one-line reply, and the parsing of reply fields.
// Every failure is raised as a CQX6xFailure carrying the text the user is to read; the
// sequences of CQX6xLink catch it, and showing it is their caller's job.
#pragma once

#include "common/format_text.h"
#include "qx6x/mnemonics.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

class CQX6xFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises the program's text `id` with its "%s" filled.
[[noreturn]] void RaiseText(int id, std::initializer_list<std::string_view> args = {});

// Discards pending input, then the text for a failed line operation: 293 port not open,
// 294 no answer, 295 any other failure.
std::string LinkErrorText(std::int32_t code);

// Sends `text` and "*WAI"; with `checked`, the error query must then answer "NONE ERROR"
// (text 296 otherwise). Does nothing for an empty text.
void SendCommand(const std::string &text, bool checked);
// Sends `request` and returns its reply line (line feed included).
std::string QueryLine(const std::string &request);

// One family sequence: discards pending input, sends "REM" and "CL_ERR", runs `body`, and
// sends "LOC", after a failure too. True on success; otherwise the failure's text is in
// `failure` (emptied on success).
bool RunSequence(std::string &failure, const std::function<void()> &body);

// Field `index` (from 0) of a comma-separated reply, white space trimmed; empty when the
// reply has fewer fields.
std::string ReplyField(std::string_view reply, int index);
// The code of the first entry whose mnemonic stands in `text` as a whole word; -1 if none.
int FindMnemonic(std::string_view text, MnemonicTable table);
// The mnemonic of `code`, empty when the table does not hold it.
std::string MnemonicOf(int code, MnemonicTable table);
// The code of the mnemonic in field `index`; text 297 when there is none.
int ReplyMnemonic(const std::string &request, const std::string &reply, int index,
                  MnemonicTable table);
// Field `index` as a whole decimal number within [low, high]; text 297 otherwise, so that a
// value never wraps into the record field it is meant for.
long long ReplyInt(const std::string &request, const std::string &reply, int index, long long low,
                   long long high);
// Field `index` as a finite decimal number, bare or followed by a unit mnemonic. With
// `unit`, the unit must be there and in `unitTable`, and its code goes to `unit`. Anything
// else (text, infinities, NaN, hexadecimal, an unknown unit) is text 297.
double ReplyNumber(const std::string &request, const std::string &reply, int index,
                   std::uint32_t *unit = nullptr, MnemonicTable unitTable = kUnitTable);

// Number texts of the commands, "%g" and "%.1f" with a point whatever the locale.
std::string NumberG(double value);
std::string NumberFixed1(double value);
