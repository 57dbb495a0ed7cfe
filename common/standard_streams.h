// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input and output carrying a document's bytes. Both are put in binary mode first:
// Windows would otherwise turn every LF into CR LF on the way out and stop reading at a ^Z.
#pragma once

#include <string>
#include <string_view>

// Reads the standard input to its end into `bytes`; otherwise `error` says why.
bool ReadStandardInput(std::string &bytes, std::string &error);

// Writes `bytes` to the standard output and flushes it; otherwise `error` says why (a closed
// pipe, a full disk).
bool WriteStandardOutput(std::string_view bytes, std::string &error);
