// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command.h"
#include "instrument_ranges.h"
#include "instrument_session.h"
#include "qx50/programming.h"
#include "qx50com.h"

namespace kcli {

namespace {

// Reads a 16-bit little-endian value: bytes 0x34, 0x12 give 0x1234.
unsigned u16(const uint8_t *p)
{
    return static_cast<unsigned>(p[0] | (p[1] << 8));
}

// Places a decimal point `decimals` digits from the right: digits 1234 with 1 decimal give
// "123.4", with 0 decimals "1234".
std::string fixedText(unsigned digits, int decimals)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << digits / std::pow(10.0, decimals);
    return out.str();
}

std::string hundredths(unsigned value)
{
    return fixedText(value, 2);
}

// Decodes a limit's flag byte: bit 0 is HI/LO, bit 1 ON/OFF, bit 2 OHM/MOHM, bits 3-4 the decimals
// and bits 5-6 the beeper, where 3 also reads BUZ_NONE. Flags 0x0B with value 1234 print "ON HI
// 123.4 MOHM BUZ_HI".
void printLimit(int k, uint8_t flags, unsigned value)
{
    static constexpr std::string_view beepers[] = {"BUZ_HI", "BUZ_LO", "BUZ_NONE", "BUZ_NONE"};
    int decimals = (flags >> 3) & 0x03;
    std::cout << "limit " << k << ": " << ((flags & 0x02) ? "ON" : "OFF") << " "
              << ((flags & 0x01) ? "HI" : "LO") << " " << fixedText(value, decimals) << " "
              << ((flags & 0x04) ? "OHM" : "MOHM") << " " << beepers[(flags >> 5) & 0x03] << "\n";
}

// The record's fields by the names the programming dialog gives them.
nlohmann::ordered_json programmingJson(const uint8_t (&record)[QX50_PROG_RECORD_SIZE],
                                       int32_t locked)
{
    // Only the first kProgrammingRecordSize bytes of the record are copied into the array that
    // ValuesFromProgrammingRecord takes.
    std::array<uint8_t, kProgrammingRecordSize> bytes{};
    std::copy(record, record + kProgrammingRecordSize, bytes.begin());
    const ProgrammingValues v = ValuesFromProgrammingRecord(bytes, '.');
    nlohmann::ordered_json thresholds = nlohmann::ordered_json::array();
    for (const ThresholdValues &t : v.thresholds)
        thresholds.push_back({{"on", t.on},
                              {"value", t.value},
                              {"way", t.way},
                              {"unit", t.unit},
                              {"beeper", t.beeper}});
    // The lock is normalised to 0 or 1, whatever nonzero value was reported.
    return {{"measurementType", v.measurementType},
            {"range", v.range},
            {"thresholds", std::move(thresholds)},
            {"temperatureDisplay", v.temperatureDisplay},
            {"temperatureUnit", v.temperatureUnit},
            {"referenceTemperature", v.referenceTemperature},
            {"ambientSource", v.ambientSource},
            {"ambientTemperature", v.ambientTemperature},
            {"metal", v.metal},
            {"alpha", v.alpha},
            {"lock", locked != 0 ? 1 : 0}};
}

int show(bool json)
{
    uint8_t record[QX50_PROG_RECORD_SIZE];
    // Two separate queries, the set-up record and then the keypad lock; a failure in either is
    // reported and returns status 1 before anything is printed.
    int32_t rc = QX50GetProgrammation(record);
    if (rc != 0) {
        printLinkError("programming", rc);
        return 1;
    }
    int32_t locked = 0;
    if ((rc = QX50GetProgBloque(&locked)) != 0) {
        printLinkError("keypad lock", rc);
        return 1;
    }
    if (json) {
        std::cout << programmingJson(record, locked).dump(2) << "\n";
        return 0;
    }
    // Index 0 of modes and metals prints "?" for a code with no name; the set commands below send
    // mode and metal codes starting from 1.
    static constexpr std::string_view modes[] = {"?", "ASELF", "SELF", "AUTO"};
    static constexpr std::string_view metals[] = {"?", "CU", "AL", "OTHER"};
    // Bit 7 of byte 1 selects Fahrenheit; bit 7 of byte 2 selects the measured ambient
    // temperature.
    const char *unit = (record[1] & 0x80) ? "FAR" : "CEL";
    // Byte 0 holds the mode in bits 0-1, the metal in bits 2-3, the range in bits 4-6 and the
    // temperature display in bit 7.
    std::cout << "mode: " << modes[record[0] & 0x03] << "\n"
              << "range: " << rangeMnemonic((record[0] >> 4) & 0x07) << "\n"
              << "metal: " << metals[(record[0] >> 2) & 0x03] << "\n"
              << "temperature display: " << ((record[0] & 0x80) ? "ON" : "OFF") << "\n";
    // Limit values sit at offsets 4 and 6; the reference temperature, ambient temperature and
    // coefficient sit at 8, 10 and 12, all three in hundredths, so 2000 prints "20.00".
    printLimit(1, record[1], u16(record + 4));
    printLimit(2, record[2], u16(record + 6));
    std::cout << "temperature unit: " << unit << "\n"
              << "reference temperature: " << hundredths(u16(record + 8)) << " CEL\n"
              << "ambient temperature: " << hundredths(u16(record + 10)) << " CEL "
              << ((record[2] & 0x80) ? "MEAS" : "ENTRY") << "\n"
              << "coefficient: " << hundredths(u16(record + 12)) << " e-3\n"
              << "keypad: " << (locked ? "LOCK" : "UNLOCK") << "\n";
    return 0;
}

// Sends a setting once the port is open, with its words as typed (texts go to the instrument as
// they are, with a point for decimals).
using Send = int32_t (*)(const std::vector<std::string> &words);

// One positional argument of a setting: either a closed list of choices, or free text that, with
// `number` set, must parse as a number within plus or minus one billion.
struct Word {
    const char *name;
    std::vector<std::string> choices;  // empty: any text
    bool number = false;
};

// The position of `word` among `choices`.
int choice(const std::string &word, std::initializer_list<std::string_view> choices)
{
    // The order of `choices` gives the code that is sent: {"OFF", "ON"} maps OFF to 0 and ON to 1;
    // a word not in the list gives -1.
    int i = 0;
    for (std::string_view c : choices) {
        if (word == c)
            return i;
        ++i;
    }
    return -1;
}

void addSetting(CLI::App &set, const GlobalOptions &options, const std::string &name,
                const std::string &summary, const std::vector<Word> &words, Send send)
{
    // The parsed words live in a shared vector with one slot per word, captured by the run
    // callback so it outlives this function; `options` must outlive the command.
    auto values = std::make_shared<std::vector<std::string>>(words.size());
    CLI::App *command = addCommand(set, name, summary, [&options, values, send, name] {
        InstrumentSession session(options);
        if (!session.isOpen())
            return 1;
        // `send` is called only once the session reports an open port.
        if (const int32_t rc = send(*values); rc != 0) {
            printLinkError("program set " + name, rc);
            return 1;
        }
        return 0;
    });
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Every word is required, so `send` always receives words.size() filled strings.
        CLI::Option *option = command->add_option(words[i].name, (*values)[i])->required();
        if (!words[i].choices.empty())
            option->check(CLI::IsMember(words[i].choices));
        if (words[i].number)
            option->check(CLI::Number)->check(CLI::Range(-1.0e9, 1.0e9));
    }
}

const std::vector<std::string> onOff{"ON", "OFF"};
const std::vector<std::string> temperatureUnits{"CEL", "FAR"};

}  // namespace

void addProgram(CLI::App &app, const GlobalOptions &options)
{
    CLI::App *program =
        app.add_subcommand("program", "show or change the instrument's measuring set-up");
    program->require_subcommand(1);
    // Shared with the run callback, which reads the value after addJsonFormat has set it from the
    // command line.
    auto json = std::make_shared<bool>(false);
    CLI::App *showCommand = addCommand(
        *program, "show", "print the measuring set-up and the keypad lock", [&options, json] {
            InstrumentSession session(options);
            return session.isOpen() ? show(*json) : 1;
        });
    addJsonFormat(*showCommand, *json);
    CLI::App *set = program->add_subcommand("set", "change one setting");
    set->require_subcommand(1);
    addSetting(*set, options, "limit", "set a limit",
               {{"LIMIT", {"1", "2"}},
                {"STATE", onOff},
                {"VALUE", {}, true},
                {"UNIT", {"OHM", "MOHM"}},
                {"WAY", {"HI", "LO"}},
                {"BEEPER", {"BUZ_HI", "BUZ_LO", "BUZ_NONE"}}},
               [](const std::vector<std::string> &w) {
                   // Limit "1" or "2" is sent as 1 or 2, and the value text is converted with
                   // strtod; state, unit, way and beeper are sent as their positions in the lists
                   // given here.
                   return QX50SetProgLimite(
                       choice(w[0], {"1", "2"}) + 1, choice(w[1], {"OFF", "ON"}),
                       static_cast<float>(std::strtod(w[2].c_str(), nullptr)),
                       choice(w[3], {"MOHM", "OHM"}), choice(w[4], {"LO", "HI"}),
                       choice(w[5], {"BUZ_HI", "BUZ_LO", "BUZ_NONE"}));
               });
    addSetting(*set, options, "cfg", "set the measuring mode and range",
               {{"MODE", {"ASELF", "SELF", "AUTO"}},
                {"RANGE", {rangeMnemonics.begin() + 1, rangeMnemonics.end()}}},
               [](const std::vector<std::string> &w) {
                   // Starts at 1 because the RANGE choices skip rangeMnemonics[0]; the option
                   // check guarantees a match, so the search ends. A mode of "SELF" sends 2.
                   int range = 1;
                   while (rangeMnemonics[range] != w[1])
                       ++range;
                   return QX50SetProgGeneral(choice(w[0], {"ASELF", "SELF", "AUTO"}) + 1, range);
               });
    addSetting(*set, options, "metal", "set the metal and its temperature coefficient",
               {{"METAL", {"CU", "AL", "OTHER"}}, {"COEFFICIENT", {}}},
               [](const std::vector<std::string> &w) {
                   // The coefficient text is passed as typed, without the number check that VALUE
                   // gets.
                   return QX50SetMetal(choice(w[0], {"CU", "AL", "OTHER"}) + 1, w[1].c_str());
               });
    addSetting(*set, options, "tcompensation", "set the temperature compensation",
               {{"STATE", onOff}, {"TEMPERATURE", {}}, {"UNIT", temperatureUnits}},
               [](const std::vector<std::string> &w) {
                   return QX50SetTCompensation(choice(w[0], {"OFF", "ON"}), w[1].c_str(),
                                               choice(w[2], {"CEL", "FAR"}));
               });
    addSetting(*set, options, "tambiant", "set how the ambient temperature is taken",
               {{"SOURCE", {"MEAS", "ENTRY"}}, {"TEMPERATURE", {}}, {"UNIT", temperatureUnits}},
               [](const std::vector<std::string> &w) {
                   // ENTRY maps to 0 and MEAS to 1, the reverse of the order in which the option
                   // lists them.
                   return QX50SetTAmbiant(choice(w[0], {"ENTRY", "MEAS"}), w[1].c_str(),
                                          choice(w[2], {"CEL", "FAR"}));
               });
    addSetting(*set, options, "lock", "lock or unlock the keypad", {{"STATE", {"LOCK", "UNLOCK"}}},
               [](const std::vector<std::string> &w) {
                   return QX50SetProgBloque(choice(w[0], {"UNLOCK", "LOCK"}));
               });
}

}  // namespace kcli
