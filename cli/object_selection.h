// SPDX-License-Identifier: GPL-3.0-or-later
// "--objects 3,12" or "--all": the objects a memory command works on.
#pragma once

#include "command.h"
#include "qx50/memory_import.h"

#include <set>
#include <string_view>

namespace kcli {

struct ObjectSelection {
    bool all = false;
    std::set<int> objects;  // 1..99
};

// Declares the selection on `command`: exactly one of --objects LIST (or --object N) and --all.
void addObjectSelection(CLI::App &command, ObjectSelection &selection);

// Prints "kelvane-cli: <command>: object N is not in the instrument's memory" for every chosen
// object the directory does not list with tests; false when there was one.
bool checkObjectsListed(std::string_view command, const ObjectSelection &selection,
                        const ObjectTable &listed);

}  // namespace kcli
