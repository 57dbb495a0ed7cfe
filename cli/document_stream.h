// SPDX-License-Identifier: GPL-3.0-or-later
// "-" for a document is the standard stream: the input where a command reads one, the output
// where it writes one. Nothing else then goes to the standard output.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kcli {

bool isStandardStream(const std::string &path);

// Reads the document at `path`, the standard input for "-"; otherwise `error` says why.
bool readDocument(const std::string &path, std::string &bytes, std::string &error);

// Writes the document at `path` through a temporary file, or to the standard output for "-";
// otherwise `error` says why.
bool writeDocument(const std::string &path, std::string_view bytes, std::string &error);

// What messages call the document read from `path`: its name, or "the standard input".
std::string inputName(const std::string &path);
// What messages call the document written to `path`.
std::string outputName(const std::string &path);

// Where messages about a document written to `path` send the user's eye: the standard error
// when the document itself is on the standard output.
std::ostream &reportStream(const std::string &path);

}  // namespace kcli
