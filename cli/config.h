// SPDX-License-Identifier: GPL-3.0-or-later
// "config read" and "config send": family configurations between the instrument and a
// ".qx6" document, through the family command driver. addConfig (command.h) declares them.
#pragma once

#include "command.h"

#include <optional>
#include <string>

namespace kcli {

// Reads the working set-up (single-memory types) or memories 1..6 (or memory `slot`, 1..6)
// into folder `folder` of `file`, created when missing. The configurations read before a
// failure are kept and saved.
int configRead(const GlobalOptions &options, std::optional<int> slot, const std::string &file,
               const std::string &folder);
// Sends the configuration at `path` of `file`; with `slot` (1..6), saves it into that memory.
int configSend(const GlobalOptions &options, const std::string &file, const std::string &path,
               std::optional<int> slot);

}  // namespace kcli
