// SPDX-License-Identifier: GPL-3.0-or-later
// The text export of a QX50 document: its title, the column titles, then one line per
// test led by its object's name; bytes as the document holds them, "\n" line ends.
#pragma once

#include "qx50/document.h"

#include <string>
#include <string_view>

std::string ExportText(const CQX50Doc &doc, std::string_view title);
