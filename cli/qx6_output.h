// SPDX-License-Identifier: GPL-3.0-or-later
// What the file commands do with a ".qx6" document: opening it with a clear message,
// finding an element by its path, and its CSV and JSON forms (UTF-8, numbers with a point).
#pragma once

#include "qx6x/qx6x_doc.h"

#include <string>
#include <string_view>

namespace kcli {

// Opens `path` into `doc`; on failure prints the reason and returns false.
bool openQx6(std::string_view command, const std::string &path, CQX6xDoc &doc);

// Saves `doc` at `path`, or writes its bytes to the standard output for "-"; on failure prints
// the reason and returns false.
bool saveQx6(std::string_view command, const CQX6xDoc &doc, const std::string &path);

// Whether a command that adds to the document at `path` finds one there to open: not on the
// standard output, which starts a new document.
bool existingDocument(const std::string &path);

// The element at `path`: names below the root joined by "/" (UTF-8), the root when empty.
// A name matches exactly, or else without regard to letter case. Null when nothing matches.
const CObjQX6x *findElement(const CQX6xDoc &doc, const std::string &path);

// One row per burst measurement with named columns, RFC 4180.
std::string qx6Csv(const CQX6xDoc &doc);
// The whole document with every stored field.
std::string qx6Json(const CQX6xDoc &doc);

}  // namespace kcli
