// The ".qx6" side of the file commands ls, describe and convert.
#pragma once

#include "command.h"

#include <string>

namespace kcli {

// The folder at `path` (the root when empty): name, type, creation date and summary of
// each element, tab-separated, one line each.
int lsQx6(const GlobalOptions &options, const std::string &file, const std::string &path);
// The description of the element at `path`, with its CR LF line ends.
int describeQx6(const GlobalOptions &options, const std::string &file, const std::string &path);
// The description of the element at `path` on A4 pages, as the family tree prints it.
int printQx6(const GlobalOptions &options, const std::string &file, const std::string &path,
             const std::string &out);
// Loads `in` and writes `out` as ".qx6", ".csv" or ".json" by its extension.
int convertQx6(const GlobalOptions &options, const std::string &in, const std::string &out);

}  // namespace kcli
