// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50_instrument.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qxsim {

// The order is the range index: 0 is the probe input and 1 to 7 are measuring ranges. rangeArg
// returns these indices, and adjust, adjustInput and general use them to index per-range data.
const char *const kRangeMnemonics[8] = {"PT100",    "MOHM5", "MOHM25", "MOHM250",
                                        "MOHM2500", "OHM25", "OHM250", "OHM2500"};

namespace {

int rangeArg(const std::string &text)
{
    // The result is the position in kRangeMnemonics, so it can index the adjustment report's gain,
    // offset and counter and the measurement's adjustment inputs directly.
    return mnemonicArg(text, {kRangeMnemonics[0], kRangeMnemonics[1], kRangeMnemonics[2],
                              kRangeMnemonics[3], kRangeMnemonics[4], kRangeMnemonics[5],
                              kRangeMnemonics[6], kRangeMnemonics[7]});
}

bool onOff(const std::string &text)
{
    // "OFF" is position 0 and "ON" position 1, so only "ON" gives true.
    return mnemonicArg(text, {"OFF", "ON"}) == 1;
}

// A temperature typed in Celsius or Fahrenheit, kept in hundredths of a degree
// Celsius in an unsigned word.
uint16_t temperatureArg(const std::string &text, bool fahrenheit)
{
    // Example in Fahrenheit: "77" gives (77 − 32) / 1.8 = 25 °C, stored as 2500. "-40" gives −40
    // °C, which is negative and is refused. Anything above 655.35 °C exceeds the word and is
    // refused too.
    double t = numberArg(text, -1000, 2000, kCorrectionConfiguration);
    double celsius = fahrenheit ? (t - 32.0) / 1.8 : t;
    long hundredths = std::lround(celsius * 100.0);
    if (hundredths < 0 || hundredths > 65535)
        throw Rejected{kCorrectionConfiguration};
    return static_cast<uint16_t>(hundredths);
}

std::string bytes(const uint8_t *data, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

}  // namespace

QX50Instrument::QX50Instrument() : Instrument(Identity{})
{
    report_.text1 = "ZARN";
    report_.text2 = "QX50";
    // The serial number is copied once, here; a later setIdentity does not change the one in the
    // adjustment report.
    report_.serialNumber = identity().serialNumber;
}

void QX50Instrument::setMemory(const Memory &memory)
{
    // Every object is checked before the assignment, so a refused memory leaves the old one in
    // place. The limits also keep object numbers and test counts within one byte each for the
    // MEMORY? directory.
    for (const auto &[object, tests] : memory) {
        if (object < 1 || object > 99)
            throw std::invalid_argument("object numbers run from 1 to 99");
        if (tests.size() > 99)
            throw std::invalid_argument("an object holds at most 99 tests");
    }
    memory_ = memory;
}

bool QX50Instrument::handleModel(const Command &c, std::optional<Reply> &reply)
{
    using Handler = std::optional<Reply> (QX50Instrument::*)(const Command &);
    // The header is matched exactly, entry by entry. The array size must equal the number of
    // entries listed.
    static const std::array<std::pair<const char *, Handler>, 23> kCommands{{
        {"IDN_PROGRAM?", &QX50Instrument::programIdentification},
        {"SOFT_MINVER?", &QX50Instrument::minVersion},
        {"BUILD_DATE?", &QX50Instrument::buildDate},
        {"MEAS?", &QX50Instrument::measure},
        {"REINIT", &QX50Instrument::reinit},
        {"TESTFAB", &QX50Instrument::factoryTest},
        {"MEMORY?", &QX50Instrument::directory},
        {"TEST?", &QX50Instrument::testRecord},
        {"MEMORY_STATUS?", &QX50Instrument::memoryStatus},
        {"CLR_OBJECT", &QX50Instrument::clearObject},
        {"CLR_ALL_OBJECTS", &QX50Instrument::clearAllObjects},
        {"LIMIT", &QX50Instrument::limit},
        {"METAL", &QX50Instrument::metal},
        {"TCOMPENSATION", &QX50Instrument::compensation},
        {"TAMBIANT", &QX50Instrument::ambient},
        {"CFG", &QX50Instrument::general},
        {"LOC_PROG", &QX50Instrument::lockKeypad},
        {"LOC_PROG?", &QX50Instrument::keypadLock},
        {"PROG?", &QX50Instrument::programmingRecord},
        {"ADJ_EXEC?", &QX50Instrument::adjust},
        {"ADJ_IN?", &QX50Instrument::adjustInput},
        {"ADJ_RPT?", &QX50Instrument::adjustReport},
        {"ADJ_DATE", &QX50Instrument::adjustDate},
    }};
    for (const auto &[header, handler] : kCommands) {
        if (c.header == header) {
            // A handler that refuses its command throws Rejected out through handleModel, and
            // reply is then left untouched.
            reply = (this->*handler)(c);
            return true;
        }
    }
    // False leaves the header to Instrument as one this model does not know.
    return false;
}

std::optional<Reply> QX50Instrument::programIdentification(const Command &c)
{
    expectArgs(c, 0);
    return line(identity().programFirst + "," + identity().programSecond);
}

// An older instrument does not know the query: it is an unknown header there.
std::optional<Reply> QX50Instrument::minVersion(const Command &c)
{
    // This check comes before the argument count, so on an instrument without a minimum version
    // even a malformed call reports an unknown header.
    if (!identity().minVersion)
        throw Rejected{kUnknownHeader};
    expectArgs(c, 0);
    return line(identity().minVersion->first + "," + identity().minVersion->second);
}

std::optional<Reply> QX50Instrument::buildDate(const Command &c)
{
    expectArgs(c, 0);
    return line(identity().buildDate);
}

std::optional<Reply> QX50Instrument::measure(const Command &c)
{
    expectArgs(c, 0);
    return line(measurement_.value + "," + measurement_.unit);
}

// Back to the factory state: default programming, empty memory, adjustment
// counters cleared. The three-argument form also names the instrument (the first
// two texts of the adjustment report); its last argument must be 0.
std::optional<Reply> QX50Instrument::reinit(const Command &c)
{
    // Without arguments, REINIT keeps the texts already in the report.
    if (!c.args.empty()) {
        expectArgs(c, 3);
        // All three arguments are checked before anything is changed, so a refused REINIT leaves
        // every setting as it was. integerArg with bounds 0 to 0 accepts only 0.
        if (c.args[0].size() > 20 || c.args[1].size() > 20)
            throw Rejected{kArgumentTooLong};
        integerArg(c.args[2], 0, 0);
        report_.text1 = c.args[0];
        report_.text2 = c.args[1];
    }
    programming_ = ProgrammingState{};
    memory_.clear();
    keypadLocked_ = false;
    // Only the counters are cleared; the gains, offsets, date and serial number in the report
    // stay.
    report_.counter.fill(0);
    clearErrors();
    return std::nullopt;
}

std::optional<Reply> QX50Instrument::factoryTest(const Command &c)
{
    expectArgs(c, 1);
    // Only the argument 1 is accepted, and the test always passes.
    integerArg(c.args[0], 1, 1);
    return line("PASS");
}

// An empty memory answers with an empty block; otherwise byte 0 is the highest
// object number in use (objects keep their numbers when others are erased).
std::optional<Reply> QX50Instrument::directory(const Command &c)
{
    expectArgs(c, 0);
    if (memory_.empty())
        return block({});
    // Byte n holds the test count of object n; unused numbers stay 0. Example: object 3 with 5
    // tests and object 7 with 2 tests give byte 0 = 7, byte 3 = 5, byte 7 = 2. Byte 0 relies on
    // Memory's last entry having the highest object number.
    std::string data(101, '\0');
    data[0] = static_cast<char>(memory_.rbegin()->first);
    for (const auto &[object, tests] : memory_)
        data[object] = static_cast<char>(tests.size());
    return block(data);
}

std::optional<Reply> QX50Instrument::testRecord(const Command &c)
{
    expectArgs(c, 2);
    long object = integerArg(c.args[0], 1, 99);
    long test = integerArg(c.args[1], 1, 99);
    auto it = memory_.find(static_cast<int>(object));
    // Test numbers start at 1, so test n is element n − 1. An object with 4 tests refuses "TEST?
    // 3,5", and an object with no tests refuses every test number.
    if (it == memory_.end() || static_cast<std::size_t>(test) > it->second.size())
        throw Rejected{kNoMeasurementFile};
    const RecordBytes &r = it->second[test - 1];
    return block(bytes(r.data(), r.size()));
}

std::optional<Reply> QX50Instrument::memoryStatus(const Command &c)
{
    expectArgs(c, 0);
    long tests = 0;
    for (const auto &[object, records] : memory_)
        tests += static_cast<long>(records.size());
    // Any test at all shows as at least 1 %.
    return line(std::to_string((tests * 100 + kMemoryCapacity - 1) / kMemoryCapacity));
}

std::optional<Reply> QX50Instrument::clearObject(const Command &c)
{
    expectArgs(c, 1);
    long object = integerArg(c.args[0], 1, 99);
    // erase returns how many entries it removed: 0 means the object did not exist. The other
    // objects keep their numbers.
    if (memory_.erase(static_cast<int>(object)) == 0)
        throw Rejected{kNoMeasurementFile};
    return std::nullopt;
}

std::optional<Reply> QX50Instrument::clearAllObjects(const Command &c)
{
    expectArgs(c, 0);
    // An already empty memory is not an error.
    memory_.clear();
    return std::nullopt;
}

// "LIMIT n,ON|OFF,value,OHM|MOHM,HI|LO,BUZ_HI|BUZ_LO|BUZ_NONE". The value is
// kept with as many decimals (3 at most) as its 16-bit word allows.
std::optional<Reply> QX50Instrument::limit(const Command &c)
{
    expectArgs(c, 6);
    long n = integerArg(c.args[0], 1, 2);
    LimitSetting l;
    l.active = onOff(c.args[1]);
    // Every argument is checked before the assignment below, so a refused LIMIT leaves both limits
    // as they were.
    double value = numberArg(c.args[2], 0, 25000, kLimitsConfiguration);
    l.ohm = mnemonicArg(c.args[3], {"MOHM", "OHM"}) == 1;
    l.high = mnemonicArg(c.args[4], {"LO", "HI"}) == 1;
    l.beeper = static_cast<uint8_t>(mnemonicArg(c.args[5], {"BUZ_HI", "BUZ_LO", "BUZ_NONE"}));
    // Picks the most decimals whose digits still fit in 16 bits. 12.5 gives 12500 at 3 decimals.
    // 123.4 is too large at 3 decimals (123400) and becomes 12340 at 2. 25000 fits only at 0
    // decimals. Because the value is at most 25000, d = 0 always fits and the loop always sets the
    // limit.
    for (int d = 3; d >= 0; --d) {
        long digits = std::lround(value * std::pow(10.0, d));
        if (digits <= 65535) {
            l.decimals = static_cast<uint8_t>(d);
            l.value = static_cast<uint16_t>(digits);
            break;
        }
    }
    (n == 1 ? programming_.limit1 : programming_.limit2) = l;
    return std::nullopt;
}

// "METAL CU|AL|OTHER,coefficient", the coefficient in 1e-3 per degree.
std::optional<Reply> QX50Instrument::metal(const Command &c)
{
    expectArgs(c, 2);
    int m = mnemonicArg(c.args[0], {"CU", "AL", "OTHER"});
    double alpha = numberArg(c.args[1], 0, 655.35, kCorrectionConfiguration);
    // CU, AL and OTHER are stored as 1, 2 and 3.
    programming_.metal = static_cast<uint8_t>(m + 1);
    // The coefficient is stored in hundredths: "3.93" becomes 393. The upper bound 655.35 becomes
    // 65535, the largest value the word holds.
    programming_.coefficient = static_cast<uint16_t>(std::lround(alpha * 100.0));
    return std::nullopt;
}

// "TCOMPENSATION ON|OFF,temperature,FAR|CEL": the resistance shown at a reference temperature.
std::optional<Reply> QX50Instrument::compensation(const Command &c)
{
    expectArgs(c, 3);
    bool on = onOff(c.args[0]);
    // The unit is read first because temperatureArg needs it to convert the temperature to
    // Celsius.
    bool fahrenheit = mnemonicArg(c.args[2], {"CEL", "FAR"}) == 1;
    uint16_t t = temperatureArg(c.args[1], fahrenheit);
    programming_.temperatureDisplay = on;
    // TCOMPENSATION and TAMBIANT share one unit flag, so whichever runs later sets it for both.
    // Both temperatures are kept in Celsius either way.
    programming_.fahrenheit = fahrenheit;
    programming_.referenceTemperature = t;
    return std::nullopt;
}

// "TAMBIANT MEAS|ENTRY,temperature,FAR|CEL".
std::optional<Reply> QX50Instrument::ambient(const Command &c)
{
    expectArgs(c, 3);
    // "ENTRY" is position 0 and "MEAS" position 1, so true means the ambient temperature comes
    // from the probe.
    bool measured = mnemonicArg(c.args[0], {"ENTRY", "MEAS"}) == 1;
    bool fahrenheit = mnemonicArg(c.args[2], {"CEL", "FAR"}) == 1;
    uint16_t t = temperatureArg(c.args[1], fahrenheit);
    programming_.ambientFromProbe = measured;
    programming_.fahrenheit = fahrenheit;
    programming_.ambientTemperature = t;
    return std::nullopt;
}

// "CFG ASELF|SELF|AUTO,range": the probe input is not a measuring range.
std::optional<Reply> QX50Instrument::general(const Command &c)
{
    expectArgs(c, 2);
    int mode = mnemonicArg(c.args[0], {"ASELF", "SELF", "AUTO"});
    int range = rangeArg(c.args[1]);
    // Index 0 (PT100) is refused, so the programmed range is always 1 to 7. The mode is stored as
    // 1 to 3.
    if (range == 0)
        throw Rejected{kBadRange};
    programming_.mode = static_cast<uint8_t>(mode + 1);
    programming_.range = static_cast<uint8_t>(range);
    return std::nullopt;
}

std::optional<Reply> QX50Instrument::lockKeypad(const Command &c)
{
    expectArgs(c, 1);
    // "UNLOCK" is position 0, so only "LOCK" locks.
    keypadLocked_ = mnemonicArg(c.args[0], {"UNLOCK", "LOCK"}) == 1;
    return std::nullopt;
}

std::optional<Reply> QX50Instrument::keypadLock(const Command &c)
{
    expectArgs(c, 0);
    return line(keypadLocked_ ? "LOCK" : "UNLOCK");
}

std::optional<Reply> QX50Instrument::programmingRecord(const Command &c)
{
    expectArgs(c, 0);
    auto b = programming_.encode();
    return block(bytes(b.data(), b.size()));
}

// "ADJ_EXEC? range,true,measured" stores gain true/measured when the two are
// within 10 % of each other; "ADJ_EXEC? PT100,x1,y1,x2,y2" stores the line
// through the two points when it rises. Either way the range's counter counts
// the adjustment, and the reply says PASS or FAIL.
std::optional<Reply> QX50Instrument::adjust(const Command &c)
{
    // The argument count depends on the range, so only an empty call can be refused before args[0]
    // is read.
    if (c.args.empty())
        throw Rejected{kArgumentCount};
    int range = rangeArg(c.args[0]);
    float gain = 0;
    float offset = 0;
    bool pass = false;
    if (range == 0) {
        expectArgs(c, 5);
        double x1 = numberArg(c.args[1], -1e6, 1e6), y1 = numberArg(c.args[2], -1e6, 1e6);
        double x2 = numberArg(c.args[3], -1e6, 1e6), y2 = numberArg(c.args[4], -1e6, 1e6);
        if (y1 != y2) {
            // The gain maps measured readings (y) onto true values (x). Example: points (x 100, y
            // 98) and (x 200, y 198) give g = −100 / −100 = 1 and offset 100 − 98 = 2. Equal y
            // values leave pass false.
            double g = (x1 - x2) / (y1 - y2);
            pass = g > 0;
            gain = static_cast<float>(g);
            offset = static_cast<float>(x1 - g * y1);
        }
    } else {
        expectArgs(c, 3);
        // Example: true 100 and measured 95 give g ≈ 1.053, which passes. Measured 80 gives g =
        // 1.25, which fails. A zero on either side fails. In this branch the offset stays 0.
        double t = numberArg(c.args[1], 0, 1e6), m = numberArg(c.args[2], 0, 1e6);
        if (t > 0 && m > 0) {
            double g = t / m;
            pass = std::fabs(g - 1.0) <= 0.1;
            gain = static_cast<float>(g);
        }
    }
    // Only a PASS stores the gain and offset and counts the adjustment; a FAIL changes nothing.
    // The counter stops at 255, the limit of its byte.
    if (pass) {
        report_.gain[range] = gain;
        report_.offset[range] = offset;
        if (report_.counter[range] < 255)
            ++report_.counter[range];
    }
    return line(pass ? "PASS" : "FAIL");
}

std::optional<Reply> QX50Instrument::adjustInput(const Command &c)
{
    expectArgs(c, 1);
    int range = rangeArg(c.args[0]);
    // The reply repeats the range mnemonic. The reading comes from the measurement set through
    // setMeasurement, indexed 0 to 7.
    return line(std::string(kRangeMnemonics[range]) + "," + measurement_.adjustInput[range]);
}

std::optional<Reply> QX50Instrument::adjustReport(const Command &c)
{
    expectArgs(c, 0);
    auto b = report_.encode();
    return block(bytes(b.data(), b.size()));
}

// "ADJ_DATE DDMMYYYY".
std::optional<Reply> QX50Instrument::adjustDate(const Command &c)
{
    expectArgs(c, 1);
    const std::string &d = c.args[0];
    // Exactly 8 digits are required. The day and month are checked only against 1 to 31 and 1 to
    // 12, so day 31 is accepted for any month, and any year is accepted.
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos)
        throw Rejected{kArgumentType};
    int day = std::stoi(d.substr(0, 2));
    int month = std::stoi(d.substr(2, 2));
    if (day < 1 || day > 31 || month < 1 || month > 12)
        throw Rejected{kArgumentLimits};
    // Stored as typed, digits only.
    report_.date = d;
    return std::nullopt;
}

}  // namespace qxsim
