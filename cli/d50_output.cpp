// SPDX-License-Identifier: GPL-3.0-or-later
#include "d50_output.h"

#include "command.h"
#include "csv.h"
#include "document_stream.h"

#include "common/archive.h"
#include "common/codepage.h"
#include "common/number_text.h"
#include "common/standard_streams.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace kcli {

namespace {

// The texts of tests with a point, whatever the user's separator, for the run of `body`.
template <typename Body>
std::string withPoint(Body body)
{
    // Restore reads the separator when it is built and puts it back in its destructor. This brings
    // back the user's separator even when body throws, for example an ArchiveError.
    struct Restore {
        char saved = GetDecimalSeparator();
        ~Restore() { SetDecimalSeparator(saved); }
    } restore;
    SetDecimalSeparator('.');
    return body();
}

// Threshold k's flag byte is split into booleans, and its decimal count is taken with the mask and
// shift. The stored value and its display text come alongside.
nlohmann::json thresholdJson(const CTest &t, int k)
{
    const std::uint8_t f = t.ThresholdFlags(k);
    return {{"value", t.ThresholdValue(k)},
            {"way_high", (f & CTest::kWayHigh) != 0},
            {"active", (f & CTest::kActive) != 0},
            {"in_ohm", (f & CTest::kInOhm) != 0},
            {"decimals", (f & CTest::kDecimalsMask) >> CTest::kDecimalsShift},
            {"crossed", (f & CTest::kCrossed) != 0},
            {"text", t.ThresholdText(k)}};
}

// The whole standard input is read before Load parses it. A parse failure is reported with "the
// standard input" in front, since there is no file name.
bool loadStandardInput(CQX50Doc &doc, std::string &error)
{
    std::string bytes;
    if (!ReadStandardInput(bytes, error))
        return false;
    try {
        doc.Load(bytes);
    } catch (const ArchiveError &e) {
        error = std::string("the standard input: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace

// A path of "-" reads the standard input. Invalid codes only raise a warning through notices(),
// and the open still succeeds, so callers go on with tests that display "Err".
bool openD50(std::string_view command, const std::string &path, CQX50Doc &doc)
{
    std::string error;
    if (!(isStandardStream(path) ? loadStandardInput(doc, error) : doc.OpenFile(path, error))) {
        std::cerr << "kelvane-cli " << command << ": " << error << "\n";
        return false;
    }
    if (const std::size_t invalid = doc.CountInvalidTests(); invalid != 0)
        notices()
            << "kelvane-cli " << command << ": warning: " << inputName(path) << ": " << invalid
            << " test(s) hold a range, type or metal code that does not exist; they show \"Err\"\n";
    return true;
}

// A header row comes first, then one row per test, with objects in document order. `position`
// counts objects from 1 in the document, which is separate from the test's own object_number text.
std::string d50Csv(const CQX50Doc &doc)
{
    return withPoint([&] {
        std::string csv = csvRow({"object",         "object_name",       "object_number",
                                  "test_number",    "measure",           "unit",
                                  "type",           "threshold1_active", "threshold1",
                                  "threshold1_way", "threshold2_active", "threshold2",
                                  "threshold2_way", "compensation",      "tref",
                                  "tamb",           "temperature_unit",  "ambient_mode",
                                  "metal",          "alpha_e-3",         "alarm_state",
                                  "comment"});
        std::size_t position = 0;
        for (const CDut &object : doc.GetObjects()) {
            ++position;
            for (const CTest &t : object.GetTests()) {
                const bool comp = t.IsCompensated();
                // An inactive threshold gives "0" and two empty fields, so every row keeps the
                // header's 22 columns.
                auto threshold = [&](int k) -> std::vector<std::string> {
                    if (!t.IsActive(k))
                        return {"0", "", ""};
                    return {"1", t.ThresholdText(k), t.ThresholdWayText(k)};
                };
                std::vector<std::string> row = {std::to_string(position),
                                                Cp1252ToUtf8(object.GetName()),
                                                t.ObjectText(),
                                                t.TestText(),
                                                t.MeasureText(),
                                                t.UnitText(),
                                                t.TypeText()};
                for (int k = 1; k <= 2; ++k)
                    for (std::string &f : threshold(k))
                        row.push_back(std::move(f));
                // An uncompensated test leaves the six compensation columns empty rather than
                // printing the values it stores.
                row.push_back(comp ? "1" : "0");
                // Tref, Tamb and Alpha are stored in hundredths, as the JSON key names say.
                // FormatFixedPoint with -2 places the point two digits in, always using '.'.
                row.push_back(comp ? FormatFixedPoint(t.Tref(), -2, '.') : "");
                row.push_back(comp ? FormatFixedPoint(t.Tamb(), -2, '.') : "");
                row.push_back(comp ? ((t.TemperatureFlags() & CTest::kFahrenheit) ? "F" : "C")
                                   : "");
                row.push_back(comp ? t.TambModeText() : "");
                row.push_back(comp ? t.MetalText() : "");
                row.push_back(comp ? FormatFixedPoint(t.Alpha(), -2, '.') : "");
                row.push_back(std::to_string(t.AlarmState()));
                // Names and comments are held as Windows-1252 and are converted, because both CSV
                // and JSON are written as UTF-8.
                row.push_back(Cp1252ToUtf8(t.Comment()));
                csv += csvRow(row);
            }
        }
        return csv;
    });
}

// Unlike the CSV, the JSON keeps the raw stored codes and flags, the values in hundredths, and the
// reserved fields. Only measure, unit, alarm state and threshold text are derived. Every object is
// present, including one with no tests.
std::string d50Json(const CQX50Doc &doc)
{
    return withPoint([&] {
        nlohmann::json objects = nlohmann::json::array();
        for (const CDut &object : doc.GetObjects()) {
            nlohmann::json tests = nlohmann::json::array();
            for (const CTest &t : object.GetTests()) {
                const std::uint8_t tf = t.TemperatureFlags();
                tests.push_back({{"object_number", t.ObjectNumber()},
                                 {"test_number", t.TestNumber()},
                                 {"range", t.Range()},
                                 {"type", t.Type()},
                                 {"threshold1", thresholdJson(t, 1)},
                                 {"threshold2", thresholdJson(t, 2)},
                                 {"compensation", (tf & CTest::kCompensation) != 0},
                                 {"ambient_measured", (tf & CTest::kAmbientMeasured) != 0},
                                 {"metal", t.Metal()},
                                 {"fahrenheit", (tf & CTest::kFahrenheit) != 0},
                                 {"tref_centi", t.Tref()},
                                 {"tamb_centi", t.Tamb()},
                                 {"alpha_centi_e-3", t.Alpha()},
                                 {"measured", t.Measured()},
                                 {"reserved", t.Reserved()},
                                 {"comment", Cp1252ToUtf8(t.Comment())},
                                 {"measure", t.MeasureText()},
                                 {"unit", t.UnitText()},
                                 {"alarm_state", t.AlarmState()}});
            }
            objects.push_back({{"name", Cp1252ToUtf8(object.GetName())},
                               {"reserved", object.GetReserved()},
                               {"tests", std::move(tests)}});
        }
        const nlohmann::json document = {{"format", "d50"},
                                         {"header", Cp1252ToUtf8(doc.GetHeader())},
                                         {"version", Cp1252ToUtf8(doc.GetDocVersion())},
                                         {"objects", std::move(objects)}};
        // The output is indented by two spaces and ends with a newline, so it reads well on a
        // terminal.
        return document.dump(2) + "\n";
    });
}

}  // namespace kcli
