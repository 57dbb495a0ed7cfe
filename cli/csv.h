// SPDX-License-Identifier: GPL-3.0-or-later
// RFC 4180 rows: fields separated by commas, quoted when they hold a comma, a quote or a
// line break, rows ended by CR LF.
#pragma once

#include <string>
#include <vector>

namespace kcli {

std::string csvRow(const std::vector<std::string> &fields);
// A number as its shortest text that reads back to the same double, with a point.
std::string csvNumber(double value);

}  // namespace kcli
