// SPDX-License-Identifier: GPL-3.0-or-later
// What the file commands do with a ".d50" document: opening it with a clear message, and
// its CSV and JSON forms (UTF-8, numbers with a point).
#pragma once

#include "qx50/document.h"

#include <string>
#include <string_view>

namespace kcli {

// Opens `path` into `doc`; on failure prints the reason and returns false. Warns once
// when the file holds codes that show as "Err".
bool openD50(std::string_view command, const std::string &path, CQX50Doc &doc);

// One row per test with named columns, RFC 4180 (CRLF line ends, quotes where needed).
std::string d50Csv(const CQX50Doc &doc);
// The whole document with every stored field.
std::string d50Json(const CQX50Doc &doc);

}  // namespace kcli
