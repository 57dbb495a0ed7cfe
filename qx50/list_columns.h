// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen columns of the single-channel test list, as the list view shows them.
#pragma once

#include "qx50/test.h"

#include <array>
#include <string>

constexpr std::size_t kListColumnCount = 13;

// Object, test, measure, unit, type, threshold 1, threshold 2, Tref, Tamb, mode, metal,
// alpha, comment.
std::array<std::string, kListColumnCount> ListColumnTexts(const CTest &test);
