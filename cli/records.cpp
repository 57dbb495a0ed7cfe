// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command.h"
#include "common/codepage.h"
#include "instrument_ranges.h"
#include "instrument_session.h"
#include "qx50/instrument_records.h"
#include "qx50/list_columns.h"
#include "qx50com.h"

namespace kcli {

namespace {

// Builds, for example, "threshold 1 OFF", or "threshold 2 ON" followed by the way, the value and
// the unit, with " crossed" appended when IsCrossed is set.
std::string thresholdText(const CTest &test, int k)
{
    std::string text = "threshold " + std::to_string(k) + " ";
    if (!test.IsActive(k))
        return text + "OFF";
    text += "ON " + test.ThresholdWayText(k) + " " + test.ThresholdText(k) + " " + test.UnitText();
    if (test.IsCrossed(k))
        text += " crossed";
    return text;
}

std::string recordLine(const CTest &test)
{
    // The range is shown by its mnemonic from rangeMnemonic, not by its number.
    std::string line = "test " + test.TestText() + ": mode " + test.TypeText() + ", range " +
                       std::string(rangeMnemonic(test.Range())) + ", value " + test.MeasureText();
    // A Measured() value of 0xFF00 or above gets its MeasureText without a unit.
    if (test.Measured() < 0xFF00)
        line += " " + test.UnitText();
    // Both thresholds are always listed, in order 1 then 2. The compensation fields only appear
    // when compensation is on.
    line += ", " + thresholdText(test, 1) + ", " + thresholdText(test, 2);
    if (test.IsCompensated())
        line += ", compensation on, metal " + test.MetalText() + ", Tref " + test.TrefText() +
                ", Tamb " + test.TambText() + " " + test.TambModeText() + ", alpha " +
                test.AlphaText();
    else
        line += ", compensation off";
    // The test texts are the documents' Windows-1252.
    return Cp1252ToUtf8(line);
}

// The fields of the test as ls lists them, by name.
nlohmann::ordered_json recordJson(const CTest &test)
{
    // These names are paired by position with the columns of ListColumnTexts, so their order must
    // follow that order.
    static constexpr const char *kNames[kListColumnCount] = {
        "object", "test",  "measure", "unit",  "type",  "threshold1", "threshold2",
        "tref",   "tamb",  "mode",    "metal", "alpha", "comment"};
    const std::array<std::string, kListColumnCount> texts = ListColumnTexts(test);
    nlohmann::ordered_json record;
    // Without the blanks that align the list's columns.
    for (std::size_t i = 0; i < kListColumnCount; ++i) {
        // Trims the blanks on both sides, so "  12.5 " becomes "12.5". An all-blank column has no
        // non-blank character and becomes an empty string.
        const std::size_t first = texts[i].find_first_not_of(' ');
        const std::size_t last = texts[i].find_last_not_of(' ');
        record[kNames[i]] = first == std::string::npos
                                ? std::string()
                                : Cp1252ToUtf8(texts[i].substr(first, last - first + 1));
    }
    return record;
}

int records(const GlobalOptions &options, int object, bool json)
{
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    // The buffer is sized for the largest possible object, so one call can return every record.
    std::vector<uint8_t> records(QX50_MAX_TESTS * QX50_TEST_RECORD_SIZE);
    int32_t count = 0;
    // `count` receives the number of records actually filled, which is the number parsed below.
    int32_t rc = QX50GetObjetAllTestsEx(records.data(), static_cast<int32_t>(object),
                                        QX50_MAX_TESTS, &count);
    // Return code 19 is not treated as a failure. The records received are still printed, and the
    // library's text for 19 follows as a warning.
    if (rc != 0 && rc != 19) {
        printLinkError("records of object " + std::to_string(object), rc);
        return 1;
    }
    // A single CDut receives the tests. The object number fits uint8_t because the option only
    // accepts 1 to QX50_MAX_OBJECTS.
    std::vector<CDut> objects(1);
    AddTestsFromRecords(objects, static_cast<uint8_t>(object), records.data(),
                        static_cast<std::size_t>(count));
    if (json) {
        // An empty object prints an empty JSON array "[]".
        nlohmann::ordered_json tests = nlohmann::ordered_json::array();
        for (const CTest &test : objects.front().GetTests())
            tests.push_back(recordJson(test));
        std::cout << tests.dump(2) << "\n";
    } else {
        // The header shows the library's count, while the lines come from the parsed tests.
        std::cout << "object " << object << ": " << count << " tests\n";
        for (const CTest &test : objects.front().GetTests())
            std::cout << recordLine(test) << "\n";
    }
    if (rc == 19) {
        char text[500];
        // The message is looked up in the language chosen for the library and cut to the 500-byte
        // buffer.
        QX50ComGetTextError(rc, text, sizeof text, libraryLanguage());
        notices() << "kelvane-cli: warning: " << text << "\n";
    }
    return 0;
}

}  // namespace

void addRecords(CLI::App &app, const GlobalOptions &options)
{
    // Held by shared_ptr so the values outlive addRecords and can be read by the callback after
    // parsing.
    auto object = std::make_shared<int>(0);
    auto json = std::make_shared<bool>(false);
    CLI::App *command = addCommand(
        app, "records", "print the test records of one object of the instrument memory",
        [&options, object, json] { return records(options, *object, *json); });
    command->add_option("OBJECT", *object, "object number")
        ->required()
        ->check(CLI::Range(1, QX50_MAX_OBJECTS));
    addJsonFormat(*command, *json);
}

}  // namespace kcli
