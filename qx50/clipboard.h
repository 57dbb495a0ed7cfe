// SPDX-License-Identifier: GPL-3.0-or-later
// The two clipboard forms of copied tests: the "CF_QX50" block (a 32-bit little-endian
// count, then one 168-byte TestData record per test) and the tab-separated text.
#pragma once

#include "qx50/test.h"

#include <string>
#include <string_view>
#include <vector>

std::string QX50RecordsPayload(const std::vector<CTest> &tests);
// Throws ArchiveError unless the block is exactly the count and that many records.
std::vector<CTest> ParseQX50RecordsPayload(std::string_view payload);

// The column titles of a copy from the tree, joined by tabs.
std::string TestsTitleLine();
// One line per test with every column, lines separated by "\n" (none after the last),
// the title line first when asked. The clipboard's text form carries it with one NUL after.
std::string TestsText(const std::vector<CTest> &tests, bool withTitle);
