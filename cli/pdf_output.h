// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to PDF from the command line: the same page painter as the program's, on A4.
#pragma once

#include <string>
#include <string_view>

class CPageSource;

namespace kcli {

// Writes the pages of `source` to `out` through a temporary file; says on stderr why not, and
// warns when the pages cannot look as asked. Gives the exit status.
int writePdfPages(std::string_view command, CPageSource &source, const std::string &out,
                  const std::string &title);

}  // namespace kcli
