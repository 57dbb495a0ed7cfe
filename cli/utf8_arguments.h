// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the console in UTF-8, the encoding of every text of kelvane-cli.
#pragma once

#include <string>
#include <vector>

namespace kcli {

// The arguments, the program's name first. On Windows they come from the wide command line, so
// a file name keeps every character whatever the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char **argv);

// Has a Windows console show the UTF-8 that kelvane-cli writes, and obey the control sequences
// of its progress lines; other terminals take the locale's encoding, which is theirs to choose.
void UseUtf8Console();

}  // namespace kcli
