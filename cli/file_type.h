// SPDX-License-Identifier: GPL-3.0-or-later
// File commands choose their format by the file name's extension, whatever its case.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace kcli {

// The extension with its dot, in lower case ("" when the name has none).
std::string fileExtension(const std::string &path);
// The name without its folder: what the program shows as a document's title.
std::string fileTitle(const std::string &path);
// The kind of the document at `path` as an extension: ".d50" for `kind` "d50" when --kind or
// --to named one, else the name's own ("" for "-", the standard stream, which has no name).
std::string documentKind(const std::string &path, const std::string &kind);
// Declares `option` ("--kind", "--to") naming the kind of a document, one of `kinds`, for the
// standard stream or a name that does not tell it.
void addKindOption(CLI::App &command, const std::string &option, std::string &kind,
                   const std::vector<std::string> &kinds, const std::string &help);
// Prints that the command does not read documents like `path`; returns the exit status, a
// failure (1) as for any unreadable document. For "-" it says which option names the kind: a
// usage error (2).
int unsupportedInput(std::string_view command, const std::string &path,
                     std::string_view kindOption = "--kind d50|qx6");
// Prints that the command does not write documents like `path`, or for "-" which option names
// the kind; returns the exit status of a usage error.
int unsupportedOutput(std::string_view command, const std::string &path,
                      std::string_view kindOption);

}  // namespace kcli
