// SPDX-License-Identifier: GPL-3.0-or-later
// The ".qx6" side of the file commands ls, describe and convert.
#pragma once

#include "command.h"
#include "common/instrument_type.h"

#include <string>
#include <string_view>

class CObjQX6x;
class CQX6xDoc;

namespace kcli {

// The family instrument the documents are for, from --instrument.
InstrumentType selectedInstrument(const GlobalOptions &options);
// The element at `path` of `doc`, or null after saying on stderr that there is none.
const CObjQX6x *elementAt(std::string_view command, const CQX6xDoc &doc, const std::string &file,
                          const std::string &path);

// The folder at `path` (the root when empty): name, type, creation date and summary of
// each element, tab-separated, one line each.
int lsQx6(const GlobalOptions &options, const std::string &file, const std::string &path);
// The description of the element at `path`, with its CR LF line ends.
int describeQx6(const GlobalOptions &options, const std::string &file, const std::string &path);
// Loads `in` and writes `out` in `format`: ".qx6", ".csv" or ".json".
int convertQx6(const GlobalOptions &options, const std::string &in, const std::string &out,
               const std::string &format);

}  // namespace kcli
