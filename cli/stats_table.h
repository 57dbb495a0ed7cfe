// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of `kelvane-cli stats` in its three forms: JSON and CSV keep the figures in ohms
// with 17 significant digits and a point; the text table shows what a user reads, aligned.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kcli {

// A name (UTF-8), a count, or a figure (none: JSON null, an empty CSV field).
using StatsValue = std::variant<std::string, std::size_t, std::optional<double>>;

struct StatsTable {
    // Machine keys; "a.b" nests b in an object a in JSON and stays "a.b" in the CSV header.
    std::vector<std::string> keys;
    std::vector<std::vector<StatsValue>> rows;
    // The text table: its own titles and cells; the first column is aligned left.
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> texts;
};

// {"<name>": [ {...}, ... ]}
std::string StatsJson(const StatsTable &table, const std::string &name);
std::string StatsCsv(const StatsTable &table);
std::string StatsText(const StatsTable &table);

}  // namespace kcli
