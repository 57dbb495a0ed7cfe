// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats_table.h"

#include "common/format_text.h"
#include "csv.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace kcli {

namespace {

std::string figure(const std::optional<double> &value)
{
    // "%.17g" gives enough digits for a double to read back unchanged. None, NaN and infinities
    // all become an empty string.
    return value && std::isfinite(*value) ? FormatText("%.17g", *value) : std::string();
}

std::string jsonValue(const StatsValue &value)
{
    if (const auto *text = std::get_if<std::string>(&value))
        return nlohmann::json(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const auto *count = std::get_if<std::size_t>(&value))
        return std::to_string(*count);
    const std::string number = figure(std::get<std::optional<double>>(value));
    // No figure becomes JSON null.
    return number.empty() ? "null" : number;
}

std::string csvValue(const StatsValue &value)
{
    if (const auto *text = std::get_if<std::string>(&value))
        return *text;
    if (const auto *count = std::get_if<std::size_t>(&value))
        return std::to_string(*count);
    return figure(std::get<std::optional<double>>(value));
}

// The JSON is written by hand so that adjacent keys with the same prefix share one nested object.
// For example, "seconds", "instrument.min", "instrument.max" give "seconds": s, "instrument":
// {"min": a, "max": b}. Keys with the same prefix must be adjacent to share that object.
std::string jsonRow(const StatsTable &table, const std::vector<StatsValue> &row)
{
    std::string out = "{";
    std::string group;
    for (std::size_t i = 0; i < table.keys.size(); ++i) {
        const std::string &key = table.keys[i];
        const std::size_t dot = key.find('.');
        const std::string prefix = dot == std::string::npos ? std::string() : key.substr(0, dot);
        if (prefix != group) {
            // A change of prefix first closes the object that was open.
            if (!group.empty())
                out += '}';
            if (i > 0)
                out += ", ";
            if (!prefix.empty())
                out += nlohmann::json(prefix).dump() + ": {";
            group = prefix;
        } else if (i > 0) {
            out += ", ";
        }
        // Inside a group, only the part after the first dot is written as the key. `row` is
        // indexed by key position, so each row needs at least as many values as there are keys.
        out += nlohmann::json(prefix.empty() ? key : key.substr(dot + 1)).dump() + ": " +
               jsonValue(row[i]);
    }
    if (!group.empty())
        out += '}';
    return out + '}';
}

// Characters, not bytes, for the alignment of UTF-8 names.
std::size_t width(const std::string &text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), that is, one per code
    // point. For example, "Ω" is two bytes but has width 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string StatsJson(const StatsTable &table, const std::string &name)
{
    // The rows are joined by ",\n  ". An empty table gives {"name": []}.
    std::string out = "{" + nlohmann::json(name).dump() + ": [";
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        out += (r == 0 ? "\n  " : ",\n  ") + jsonRow(table, table.rows[r]);
    return out + (table.rows.empty() ? "]}\n" : "\n]}\n");
}

std::string StatsCsv(const StatsTable &table)
{
    // The header is the machine keys, with dotted names as they are.
    std::string out = csvRow(table.keys);
    for (const auto &row : table.rows) {
        std::vector<std::string> fields;
        for (const StatsValue &value : row)
            fields.push_back(csvValue(value));
        out += csvRow(fields);
    }
    return out;
}

std::string StatsText(const StatsTable &table)
{
    // Each column is as wide as its widest title or cell. Cells beyond the number of titles are
    // never shown.
    std::vector<std::size_t> widths;
    for (const std::string &title : table.titles)
        widths.push_back(width(title));
    for (const auto &row : table.texts)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], width(row[i]));
    const auto line = [&](const std::vector<std::string> &cells) {
        std::string out;
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            // The first column pads on the right and every other column pads on the left after a
            // two-space gap, so the figures align on their right edge.
            const std::string pad(widths[i] - width(cells[i]), ' ');
            if (i == 0)
                out += cells[i] + pad;
            else
                out += "  " + pad + cells[i];
        }
        // Removes the padding left by blank last cells. A line of blanks only becomes empty.
        out.erase(out.find_last_not_of(' ') + 1);
        return out + '\n';
    };
    std::string out = line(table.titles);
    for (const auto &row : table.texts)
        out += line(row);
    return out;
}

}  // namespace kcli
