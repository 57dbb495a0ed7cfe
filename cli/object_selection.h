// "--objects 3,12" or "--all": the objects a memory command works on.
#pragma once

#include "command.h"
#include "qx50/memory_import.h"

#include <string>
#include <string_view>
#include <vector>

namespace kcli {

struct ObjectSelection {
    bool all = false;
    std::vector<int> objects;       // 1..99, ascending, no repeats
    std::vector<std::string> rest;  // the arguments that are not about the selection
};

// False (with a usage error printed, status in `status`) on a malformed or missing selection.
bool parseObjectSelection(std::string_view command, const std::vector<std::string> &args,
                          ObjectSelection &selection, int &status);

// Prints "kelvane-cli: <command>: object N is not in the instrument's memory" for every chosen
// object the directory does not list with tests; false when there was one.
bool checkObjectsListed(std::string_view command, const ObjectSelection &selection,
                        const ObjectTable &listed);

}  // namespace kcli
