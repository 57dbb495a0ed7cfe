#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "command.h"
#include "instrument_ranges.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

unsigned u16(const uint8_t *p)
{
    return static_cast<unsigned>(p[0] | (p[1] << 8));
}

// Index of `word` among `choices`, -1 when it is none of them.
int choice(const std::string &word, std::initializer_list<std::string_view> choices)
{
    int i = 0;
    for (std::string_view c : choices) {
        if (word == c)
            return i;
        ++i;
    }
    return -1;
}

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

void printLimit(int k, uint8_t flags, unsigned value)
{
    static constexpr std::string_view beepers[] = {"BUZ_HI", "BUZ_LO", "BUZ_NONE", "BUZ_NONE"};
    int decimals = (flags >> 3) & 0x03;
    std::cout << "limit " << k << ": " << ((flags & 0x02) ? "ON" : "OFF") << " "
              << ((flags & 0x01) ? "HI" : "LO") << " " << fixedText(value, decimals) << " "
              << ((flags & 0x04) ? "OHM" : "MOHM") << " " << beepers[(flags >> 5) & 0x03] << "\n";
}

int show()
{
    uint8_t record[QX50_PROG_RECORD_SIZE];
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
    static constexpr std::string_view modes[] = {"?", "ASELF", "SELF", "AUTO"};
    static constexpr std::string_view metals[] = {"?", "CU", "AL", "OTHER"};
    const char *unit = (record[1] & 0x80) ? "FAR" : "CEL";
    std::cout << "mode: " << modes[record[0] & 0x03] << "\n"
              << "range: " << rangeMnemonic((record[0] >> 4) & 0x07) << "\n"
              << "metal: " << metals[(record[0] >> 2) & 0x03] << "\n"
              << "temperature display: " << ((record[0] & 0x80) ? "ON" : "OFF") << "\n";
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

int bad(const std::string &message)
{
    return usageError("program", message);
}

using Setting = std::function<int32_t()>;

// The setting the arguments ask for, checked before the port is opened; an empty function and
// the usage message when they do not make one. Texts go to the instrument as typed, with a
// point for decimals.
Setting parseSetting(const std::vector<std::string> &a, std::string &problem)
{
    const std::string &what = a[1];
    auto argc = a.size() - 2;
    auto refuse = [&](const char *message) {
        problem = message;
        return Setting{};
    };
    if (what == "limit") {
        if (argc != 6)
            return refuse("set limit takes 1|2 ON|OFF VALUE OHM|MOHM HI|LO BUZ_HI|BUZ_LO|BUZ_NONE");
        int type = choice(a[2], {"1", "2"});
        int on = choice(a[3], {"OFF", "ON"});
        char *end = nullptr;
        double value = std::strtod(a[4].c_str(), &end);
        int ohm = choice(a[5], {"MOHM", "OHM"});
        int high = choice(a[6], {"LO", "HI"});
        int beeper = choice(a[7], {"BUZ_HI", "BUZ_LO", "BUZ_NONE"});
        if (type < 0 || on < 0 || a[4].empty() || *end != '\0' || ohm < 0 || high < 0 || beeper < 0)
            return refuse("set limit takes 1|2 ON|OFF VALUE OHM|MOHM HI|LO BUZ_HI|BUZ_LO|BUZ_NONE");
        return [=] {
            return QX50SetProgLimite(type + 1, on, static_cast<float>(value), ohm, high, beeper);
        };
    } else if (what == "cfg") {
        int mode = argc == 2 ? choice(a[2], {"ASELF", "SELF", "AUTO"}) : -1;
        int range = argc == 2 ? choice(a[3], {"PT100", "MOHM5", "MOHM25", "MOHM250", "MOHM2500",
                                              "OHM25", "OHM250", "OHM2500"})
                              : -1;
        if (mode < 0 || range < 1)
            return refuse("set cfg takes ASELF|SELF|AUTO and a range from MOHM5 to OHM2500");
        return [=] { return QX50SetProgGeneral(mode + 1, range); };
    } else if (what == "metal") {
        int metal = argc == 2 ? choice(a[2], {"CU", "AL", "OTHER"}) : -1;
        if (metal < 0)
            return refuse("set metal takes CU|AL|OTHER COEFFICIENT");
        return [=, coefficient = a[3]] { return QX50SetMetal(metal + 1, coefficient.c_str()); };
    } else if (what == "tcompensation" || what == "tambiant") {
        bool compensation = what == "tcompensation";
        int first = argc == 3 ? (compensation ? choice(a[2], {"OFF", "ON"})
                                              : choice(a[2], {"ENTRY", "MEAS"}))
                              : -1;
        int far = argc == 3 ? choice(a[4], {"CEL", "FAR"}) : -1;
        if (first < 0 || far < 0)
            return refuse(compensation ? "set tcompensation takes ON|OFF TEMPERATURE CEL|FAR"
                                       : "set tambiant takes MEAS|ENTRY TEMPERATURE CEL|FAR");
        return [=, temperature = a[3]] {
            return compensation ? QX50SetTCompensation(first, temperature.c_str(), far)
                                : QX50SetTAmbiant(first, temperature.c_str(), far);
        };
    } else if (what == "lock") {
        int lock = argc == 1 ? choice(a[2], {"UNLOCK", "LOCK"}) : -1;
        if (lock < 0)
            return refuse("set lock takes LOCK|UNLOCK");
        return [=] { return QX50SetProgBloque(lock); };
    }
    problem = "unknown setting '" + what + "'";
    return {};
}

}  // namespace

int cmdProgram(const GlobalOptions &options, const std::vector<std::string> &args)
{
    bool isShow = args.size() == 1 && args[0] == "show";
    bool isSet = args.size() >= 2 && args[0] == "set";
    if (!isShow && !isSet)
        return bad("expects 'show' or 'set SETTING ARGS'");
    Setting setting;
    if (isSet) {
        std::string problem;
        setting = parseSetting(args, problem);
        if (!setting)
            return bad(problem);
    }
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    if (isShow)
        return show();
    if (int32_t rc = setting(); rc != 0) {
        printLinkError("program set " + args[1], rc);
        return 1;
    }
    return 0;
}

}  // namespace kcli
