// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "d50_output.h"
#include "file_type.h"
#include "qx6_output.h"
#include "stats_table.h"

#include "common/codepage.h"
#include "common/figure_text.h"
#include "document_stream.h"
#include "qx50/object_stats.h"
#include "qx6x/burst.h"
#include "qx6x/burst_stats.h"
#include "qx6x/value_texts.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace kcli {

namespace {

// Filled by the options of addStats. `kind` tells the type of the standard input, and `window` is
// only allowed for .qx6 documents.
struct StatsArguments {
    std::string file;
    std::string path;
    TimeWindow window;
    std::string format = "text";
    std::string out;
    std::string kind;
};

std::string unitName(std::uint32_t unit)
{
    // Drops one leading blank that UnitText may start with, so " mOhm" becomes "mOhm". Empty text
    // stays empty.
    std::string text = qx6x::UnitText(unit);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::optional<double> scaled(std::optional<double> ohms, double multiplier)
{
    // Converts an ohm figure to the display unit by dividing by the unit's multiplier. For
    // example, 0.0042 ohm with multiplier 0.001 gives 4.2. No figure stays none.
    return ohms ? std::optional(*ohms / multiplier) : std::nullopt;
}

std::string countText(std::size_t n)
{
    return std::to_string(n);
}

void addBurstRow(StatsTable &table, const CBurst &burst, const std::string &path,
                 const TimeWindow &window)
{
    // The statistics only cover the measurements inside the time window.
    const BurstStats stats = SummariseBurst(burst, window);
    const SeriesStats &v = stats.values;
    // The machine row keeps the figures in ohms (12 values, matching the 12 keys), followed by the
    // instrument's own minimum, maximum and average.
    table.rows.push_back({Cp1252ToUtf8(path), v.Count(), v.Skipped(), v.Minimum(), v.Maximum(),
                          v.Mean(), v.StdDev(), v.Span(), stats.seconds,
                          std::optional(burst.minimum), std::optional(burst.maximum),
                          std::optional(burst.average)});
    // The text row has 13 cells, matching the 13 titles. The computed figures are scaled to the
    // burst's display unit and get a Unit column. Each instrument figure is divided by the
    // multiplier of its own unit, and that unit is appended.
    const double m = qx6x::UnitMultiplier(burst.displayUnit);
    table.texts.push_back({Cp1252ToUtf8(path), countText(v.Count()), countText(v.Skipped()),
                           LevelText(scaled(v.Minimum(), m)), LevelText(scaled(v.Maximum(), m)),
                           LevelText(scaled(v.Mean(), m)), SpreadText(scaled(v.StdDev(), m)),
                           SpreadText(scaled(v.Span(), m)), unitName(burst.displayUnit),
                           SpreadText(stats.seconds),
                           LevelText(burst.minimum / qx6x::UnitMultiplier(burst.minUnit)) + ' ' +
                               unitName(burst.minUnit),
                           LevelText(burst.maximum / qx6x::UnitMultiplier(burst.maxUnit)) + ' ' +
                               unitName(burst.maxUnit),
                           LevelText(burst.average / qx6x::UnitMultiplier(burst.avgUnit)) + ' ' +
                               unitName(burst.avgUnit)});
}

// Every burst at or below `scope`, depth first in stored order, with its path from the root.
void collectBursts(StatsTable &table, const CObjQX6x &element, const std::string &path,
                   const CObjQX6x *scope, bool inScope, const TimeWindow &window)
{
    // Once the walk reaches `scope`, every descendant inherits inScope. Ancestors of the scope are
    // visited for their paths but add no rows.
    inScope = inScope || &element == scope;
    if (const auto *burst = dynamic_cast<const CBurst *>(&element); burst && inScope)
        addBurstRow(table, *burst, path, window);
    // Only folders have children. They are visited in stored order.
    if (const auto *folder = dynamic_cast<const CRep *>(&element))
        for (std::size_t i = 0; i < folder->GetCount(); ++i) {
            const CObjQX6x &child = *folder->GetAt(i);
            // The root's path is empty, so its children's paths have no leading "/", for example
            // "A" then "A/B".
            collectBursts(table, child, path.empty() ? child.name : path + "/" + child.name,
                          scope, inScope, window);
        }
}

bool burstTable(const StatsArguments &a, StatsTable &table)
{
    CQX6xDoc doc;
    if (!openQx6("stats", a.file, doc))
        return false;
    // findElement returns the root for an empty path, so no PATH means the whole tree.
    const CObjQX6x *scope = findElement(doc, a.path);
    if (!scope) {
        std::cerr << "kelvane-cli stats: " << inputName(a.file) << ": no element at \"" << a.path
                  << "\"\n";
        return false;
    }
    // Any other kind of element has no bursts to summarise.
    if (!dynamic_cast<const CRep *>(scope) && !dynamic_cast<const CBurst *>(scope)) {
        std::cerr << "kelvane-cli stats: " << inputName(a.file) << ": \"" << a.path
                  << "\" is neither a folder nor a burst\n";
        return false;
    }
    // The three "instrument." keys nest as one "instrument" object in JSON because they are
    // adjacent.
    table.keys = {"path",   "count",          "skipped",        "min",
                  "max",    "mean",           "stddev",         "span",
                  "seconds", "instrument.min", "instrument.max", "instrument.mean"};
    table.titles = {"Burst", "Count",    "Skipped",    "Min",        "Max",        "Mean",
                    "Std dev", "Span", "Unit", "Seconds", "Instr. min", "Instr. max", "Instr. avg"};
    // The walk starts at the root, not at `scope`, so each path is given in full from the root.
    collectBursts(table, doc.Root(), "", scope, false, a.window);
    return true;
}

void addObjectRow(StatsTable &table, const std::string &name, const ObjectStats &stats)
{
    const SeriesStats &v = stats.values;
    // Eleven figures stay in ohms, matching the keys. The text row adds a twelfth cell for the
    // unit.
    table.rows.push_back({name, stats.tests, v.Count(), stats.errors, stats.crossed1,
                          stats.crossed2, v.Minimum(), v.Maximum(), v.Mean(), v.StdDev(),
                          v.Span()});
    // One unit is chosen for the whole row. For example, with milliohms, a mean of 0.0042 ohm
    // shows as 4.2 and "mOhm". A row with no measured values shows no unit.
    const bool milli = ShownInMilliohms(v);
    const double m = milli ? 0.001 : 1.0;
    table.texts.push_back({name, countText(stats.tests), countText(v.Count()),
                           countText(stats.errors), countText(stats.crossed1),
                           countText(stats.crossed2), LevelText(scaled(v.Minimum(), m)),
                           LevelText(scaled(v.Maximum(), m)), LevelText(scaled(v.Mean(), m)),
                           SpreadText(scaled(v.StdDev(), m)), SpreadText(scaled(v.Span(), m)),
                           v.Count() == 0 ? std::string() : milli ? "mOhm" : "Ohm"});
}

bool objectTable(const StatsArguments &a, StatsTable &table)
{
    CQX50Doc doc;
    if (!openD50("stats", a.file, doc))
        return false;
    table.keys = {"object", "tests", "count", "errors", "crossed1", "crossed2",
                  "min",    "max",   "mean",  "stddev", "span"};
    table.titles = {"Object", "Tests", "Measured", "Errors", "Threshold 1", "Threshold 2",
                    "Min",    "Max",   "Mean",     "Std dev", "Span",       "Unit"};
    // Names are stored in Windows-1252, so the UTF-8 argument is converted and compared exactly.
    const std::string wanted = Utf8ToCp1252(a.path);
    // Without a path every object matches. Several objects sharing the wanted name each get a row.
    bool found = a.path.empty();
    for (const CDut &object : doc.GetObjects())
        if (a.path.empty() || object.GetName() == wanted) {
            addObjectRow(table, Cp1252ToUtf8(object.GetName()), SummariseObject(object));
            found = true;
        }
    if (!found) {
        std::cerr << "kelvane-cli stats: " << inputName(a.file) << ": no object named \"" << a.path
                  << "\"\n";
        return false;
    }
    // The "*" total row always covers every object of the document, even when PATH picked one.
    addObjectRow(table, "*", SummariseObjects(doc.GetObjects()));
    return true;
}

int writeOutput(const std::string &text, const std::string &out)
{
    std::string error;
    // With no -o, the output goes to "-", the standard output.
    if (!writeDocument(out.empty() ? "-" : out, text, error)) {
        std::cerr << "kelvane-cli stats: " << error << "\n";
        return 1;
    }
    return 0;
}

int stats(const StatsArguments &a)
{
    // The type comes from the file name, or from --kind for the standard input.
    const std::string type = documentKind(a.file, a.kind);
    if (type != ".qx6" && type != ".d50")
        return unsupportedInput("stats", a.file);
    if (type == ".d50" && a.window.Restricts())
        return usageError("stats", "--from and --to are for the bursts of .qx6 documents");
    // Equal times are allowed and keep only the measurements at that instant.
    if (a.window.from && a.window.to && *a.window.from > *a.window.to) {
        std::cerr << "kelvane-cli stats: --from " << *a.window.from << " comes after --to "
                  << *a.window.to << "; give the earlier time to --from\n";
        return 1;
    }
    StatsTable table;
    // The document is opened and the table filled only after the arguments have been checked.
    if (!(type == ".qx6" ? burstTable(a, table) : objectTable(a, table)))
        return 1;
    // This name becomes the single key of the JSON object.
    const std::string name = type == ".qx6" ? "bursts" : "objects";
    if (a.format == "json")
        return writeOutput(StatsJson(table, name), a.out);
    if (a.format == "csv")
        return writeOutput(StatsCsv(table), a.out);
    // Text is the default. CLI11 only accepts "text", "json" or "csv".
    return writeOutput(StatsText(table), a.out);
}

}  // namespace

void addStats(CLI::App &app, const GlobalOptions &)
{
    auto a = std::make_shared<StatsArguments>();
    CLI::App *command = addCommand(
        app, "stats",
        "count, minimum, maximum, mean, standard deviation and span of the bursts of a QX6x "
        "document or the objects of a QX50 document",
        [a] { return stats(*a); });
    command->add_option("FILE", a->file, "the document (.qx6 or .d50), - for the standard input")
        ->required();
    addKindOption(*command, "--kind", a->kind, {"d50", "qx6"},
                  "the kind of FILE, which the standard input has no name to tell");
    command->add_option("PATH", a->path,
                        "in a .qx6 document, a folder or a burst: names joined by '/' (the "
                        "whole tree without it); in a .d50 document, an object's name");
    // The callback sets the bound only when the option is given, so a window without --from stays
    // open at its start.
    command
        ->add_option_function<double>(
            "--from", [a](double s) { a->window.from = s; },
            "keep the measurements taken at S seconds or later")
        ->option_text("S");
    command
        ->add_option_function<double>(
            "--to", [a](double s) { a->window.to = s; },
            "keep the measurements taken at S seconds or earlier")
        ->option_text("S");
    command->add_option("--format", a->format, "the form of the rows")
        ->check(CLI::IsMember({"text", "json", "csv"}))
        ->option_text("text|json|csv")
        ->capture_default_str();
    command
        ->add_option("-o,--output", a->out,
                     "the file written (the standard output without it, or with -)")
        ->option_text("OUT");
}

}  // namespace kcli
