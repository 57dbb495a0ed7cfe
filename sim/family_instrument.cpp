// SPDX-License-Identifier: GPL-3.0-or-later
#include "family_instrument.h"

#include "burst_memory.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace qxsim {
namespace {

// The order of each list is the index that FamilySetup stores and that nth() reads back. Here
// "EXT" is index 7, "UA10" is 0 and "A10" is 6, matching the constants below.
const std::initializer_list<const char *> kCurrents = {"UA10",  "UA100", "MA1", "MA10",
                                                       "MA100", "A1",    "A10", "EXT"};
// Two of these names hold a comma. They only match after setMode joins its two split arguments
// again.
const std::initializer_list<const char *> kModes = {"DIRECT", "PULSE", "ALTERNATE,AVR",
                                                    "ALTERNATE,MAX"};
const std::initializer_list<const char *> kVRefs = {"MV100", "V1"};
const std::initializer_list<const char *> kUnits = {"KOHM", "OHM", "MOHM", "UOHM"};
const std::initializer_list<const char *> kRanges = {"KOHM200", "KOHM20", "KOHM2",   "OHM200",
                                                     "OHM20",   "OHM2",   "MOHM200", "MOHM20",
                                                     "MOHM2",   "UOHM200"};
const std::initializer_list<const char *> kSources = {"MEAS", "FIXED"};
const std::initializer_list<const char *> kRelModes = {"OFF", "DR", "DR_R"};
// Index 0 ("OFF") never lands in clampLevel, because setClamp stores only non-zero levels.
const std::initializer_list<const char *> kClamps = {"OFF", "MV20", "MV50"};
const std::initializer_list<const char *> kMetals = {"CU", "AL", "OTHER"};
// on() is true only for "ON". Any word other than "OFF" or "ON" makes mnemonicArg reject it with
// 5.
const std::initializer_list<const char *> kSwitch = {"OFF", "ON"};
const std::initializer_list<const char *> kLevels = {"LO", "HI"};

constexpr int kCurrentExternal = 7;
constexpr int kCurrent10uA = 0;
constexpr int kCurrent10A = 6;

// The index is not checked; callers pass indexes that came from mnemonicArg or from FamilySetup
// fields.
const char *nth(std::initializer_list<const char *> list, int index)
{
    return list.begin()[index];
}

// The shortest text that reads back as the same number.
std::string number(double value)
{
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back exactly: 0.5 gives
    // "0.5", 1000.0 gives "1000", and 1e-5 gives "1e-05".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// For example, {100, 2} with "," gives "100,MOHM", and with " " it gives "100 MOHM".
std::string resistance(const FamilySetup::Resistance &r, const char *separator)
{
    return number(r.value) + separator + nth(kUnits, r.unit);
}

bool on(const std::string &text)
{
    return mnemonicArg(text, kSwitch) == 1;
}

// Resistances the instrument holds: a magnitude it can show.
constexpr double kResistanceLimit = 1e9;

Identity familyIdentity(const std::string &model)
{
    Identity id;
    id.model = model;
    // Takes characters 2 and 3 of the model, so "QX61-R15" gets the serial number "61-0815".
    id.serialNumber = model.substr(2, 2) + "-0815";
    // edition() reads this as 303. That turns on settling time (300 or more) and ECART on model 2
    // (105 or more), but not RPUL on models 1 and 3 (403 is needed).
    id.version = "C.03";
    id.minVersion.reset();
    id.pp.reset();
    // Only the R15 variants know "PP?": their numbers are how a host tells them from the
    // plain QX61 and QX62, whose model field they share as a prefix.
    if (model == "QX61-R15")
        id.pp = 45164;
    if (model == "QX62-R15")
        id.pp = 45165;
    return id;
}

}  // namespace

double familyNumberArg(const std::string &text, double lo, double hi)
{
    // An empty text, or one holding blanks, commas or letters other than e and E, is a type error
    // before any parsing.
    if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string::npos)
        throw Rejected{kArgumentType};
    // from_chars takes no leading '+', so it is skipped here. A leading '-' is left for from_chars
    // to read.
    const char *begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char *end = text.data() + text.size();
    double v = 0;
    auto [p, ec] = std::from_chars(begin, end, v, std::chars_format::general);
    // Anything left unread is a type error. "1.2.3" stops at the second point, and "-+" reads
    // nothing.
    if (p != end || ec == std::errc::invalid_argument)
        throw Rejected{kArgumentType};
    // "1e999" reports out of range and, like any value outside [lo, hi], raises limits error 4
    // rather than a type error.
    if (ec == std::errc::result_out_of_range || !std::isfinite(v) || v < lo || v > hi)
        throw Rejected{kArgumentLimits};
    return v;
}

FamilySetup::Resistance resistanceArg(const std::string &text)
{
    // Splits at the first blank: "12.5 MOHM" gives the value "12.5" and the unit "MOHM". With no
    // blank at all, the text is a type error.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        throw Rejected{kArgumentType};
    std::string unit = text.substr(text.find_first_not_of(' ', blank));
    FamilySetup::Resistance r;
    // Negative values pass; the default second limit is -100 OHM. The value is checked before the
    // unit, so a bad number reports 7 even when the unit is also unknown.
    r.value = familyNumberArg(text.substr(0, blank), -kResistanceLimit, kResistanceLimit);
    r.unit = mnemonicArg(unit, kUnits);
    return r;
}

// The model's fourth character gives the model number: "QX62-R15" gives 2. A model shorter than
// four characters makes at() throw.
FamilyInstrument::FamilyInstrument(const std::string &model)
    : Instrument(familyIdentity(model)), modelNumber_(model.at(3) - '0')
{
    // Only models 2 and 4 get the six memories. On the others memories_ stays empty, and SAVE_CONF
    // and LOAD_CONF are gated off, so nothing indexes it.
    if (hasMemories())
        memories_.assign(6, FamilySetup{});
    // Ten default Rt values. The second number of each is the kUnits index, so {10.5, 0} is 10.5
    // KOHM.
    setRtMemory({{10.5, 0},
                 {1.05, 0},
                 {105, 1},
                 {10.5, 1},
                 {1.05, 1},
                 {105, 2},
                 {10.5, 2},
                 {1.05, 2},
                 {105, 3},
                 {1.5, 1}});
}

FamilyInstrument::~FamilyInstrument() = default;

void FamilyInstrument::setBursts(std::vector<Burst> bursts)
{
    bursts_ = std::move(bursts);
}

void FamilyInstrument::configure(const std::vector<std::string> &lines)
{
    // Each line is handled in turn until one leaves a non-zero lastError(). Settings from the
    // earlier lines stay in place, and the lines after the refused one are never handled.
    for (const std::string &text : lines) {
        handle(text);
        if (lastError() != 0) {
            const int error = lastError();
            // The error is read and then cleared before the throw, so the next command does not
            // find it.
            clearErrors();
            throw std::invalid_argument("the instrument refuses \"" + text +
                                        "\": " + errorMessage(error));
        }
    }
}

void FamilyInstrument::setRtMemory(std::vector<FamilySetup::Resistance> values)
{
    // Keeps the first ten values and drops the rest.
    if (values.size() > 10)
        values.resize(10);
    rtMemory_ = std::move(values);
}

int FamilyInstrument::edition() const
{
    const std::string &v = identity().version;
    // A version shorter than four characters gives edition 0, which turns off every gate that
    // depends on the edition.
    if (v.size() < 4)
        return 0;
    int digits = 0;
    // Reads the digits after "X.". For "C.03" that is 3, and the letter gives (3 * 100), so the
    // edition is 303. If no digits parse, digits stays 0.
    std::from_chars(v.data() + 2, v.data() + v.size(), digits);
    return (v[0] - 'A' + 1) * 100 + digits;
}

bool FamilyInstrument::hasSettlingTime() const
{
    // Models 2 and 4 always have settling time; models 1 and 3 have it from edition 300 on.
    return modelNumber_ == 2 || modelNumber_ == 4 || edition() >= 300;
}

bool FamilyInstrument::hasPerKm() const
{
    return modelNumber_ == 2 || modelNumber_ == 4 || edition() >= 403;
}

bool FamilyInstrument::hasDifference() const
{
    // Only model 2 has the difference command, and only from edition 105 on.
    return modelNumber_ == 2 && edition() >= 105;
}

bool FamilyInstrument::hasMemories() const
{
    return modelNumber_ == 2 || modelNumber_ == 4;
}

const std::vector<FamilyInstrument::Row> &FamilyInstrument::commandTable()
{
    using F = FamilyInstrument;
    // Built once, on the first call. Headers must match exactly. "LIM_1" and "LIM_2" share one
    // handler, which picks its slot from c.header, and "MEAS_RT" and "MEAS_DT" share
    // setCompensation in the same way.
    static const std::vector<Row> rows{
        {"*WAI", &F::wait, nullptr},
        {"MODE", &F::setMode, nullptr},
        {"MODE?", &F::mode, nullptr},
        {"CURRENT", &F::setCurrent, nullptr},
        {"CURRENT?", &F::current, nullptr},
        {"RANGE", &F::setRange, nullptr},
        {"RANGE?", &F::range, nullptr},
        {"CYCLE", &F::setCycle, nullptr},
        {"CYCLE?", &F::cycle, nullptr},
        {"TOC", &F::setSettling, &F::hasSettlingTime},
        {"TOC?", &F::settling, &F::hasSettlingTime},
        {"MEMORY", &F::setMemory, nullptr},
        {"LIM_1", &F::setLimit, nullptr},
        {"LIM_1?", &F::limit, nullptr},
        {"LIM_2", &F::setLimit, nullptr},
        {"LIM_2?", &F::limit, nullptr},
        {"ALARMS", &F::setAlarms, nullptr},
        {"ALARMS?", &F::alarms, nullptr},
        {"REF_DR", &F::setReference, nullptr},
        {"MEAS_REL", &F::setRelative, nullptr},
        {"MEAS_REL?", &F::relative, nullptr},
        {"CLAMP", &F::setClamp, nullptr},
        {"CLAMP?", &F::clamp, nullptr},
        {"OUT_ANA", &F::setAnalog, nullptr},
        {"OUT_ANA?", &F::analog, nullptr},
        {"TEMP", &F::setTemperature, nullptr},
        {"METAL", &F::setMetal, nullptr},
        {"MEAS_RT", &F::setCompensation, nullptr},
        {"MEAS_DT", &F::setCompensation, nullptr},
        {"MEAS_CT?", &F::compensation, nullptr},
        {"MEM_RT?", &F::rtList, nullptr},
        {"RPUL", &F::setPerKm, &F::hasPerKm},
        {"RPUL?", &F::perKm, &F::hasPerKm},
        {"ECART", &F::setDifference, &F::hasDifference},
        {"ECART?", &F::difference, &F::hasDifference},
        {"SAVE_CONF", &F::saveConfiguration, &F::hasMemories},
        {"LOAD_CONF", &F::loadConfiguration, &F::hasMemories},
        {"MEMORY?", &F::burstCatalogue, nullptr},
        {"OUT_BURST?", &F::outBurst, nullptr},
        {"DEL_BURST", &F::eraseBurst, nullptr},
        {"DEL_MEMORY", &F::eraseBursts, nullptr},
    };
    return rows;
}

bool FamilyInstrument::handleModel(const Command &c, std::optional<Reply> &reply)
{
    for (const Row &row : commandTable()) {
        if (c.header != row.header)
            continue;
        // A command the model or its edition lacks is as unknown as any other header.
        if (row.gate && !(this->*row.gate)())
            return false;
        // A handler may throw Rejected, in which case reply is left untouched. Setting commands
        // return nullopt, so no reply is sent.
        reply = (this->*row.handler)(c);
        return true;
    }
    return false;
}

std::optional<Reply> FamilyInstrument::setSwitch(const Command &c, bool &field)
{
    expectArgs(c, 1);
    // Anything other than "ON" or "OFF" raises 5. A wrong argument count raises its error in
    // expectArgs first.
    field = on(c.args[0]);
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::switchReply(const Command &c, bool field)
{
    expectArgs(c, 0);
    return line(field ? "ON" : "OFF");
}

// Commands run one at a time here, so "*WAI" has nothing to wait for.
std::optional<Reply> FamilyInstrument::wait(const Command &c)
{
    expectArgs(c, 0);
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::setMode(const Command &c)
{
    // Two of the modes hold a comma, which splits them into two arguments.
    if (c.args.empty() || c.args.size() > 2)
        throw Rejected{kArgumentCount};
    // Joins the two parts again: "ALTERNATE" and "AVR" become "ALTERNATE,AVR".
    const std::string text = c.args.size() == 2 ? c.args[0] + "," + c.args[1] : c.args[0];
    // The name is checked before the current, so an unknown mode reports 5 even under external
    // current.
    const int m = mnemonicArg(text, kModes);
    // Under external current every mode change is refused with 11, and the mode stays as it was.
    if (setup_.current == kCurrentExternal)
        throw Rejected{kIncompatibleArgument};
    setup_.mode = m;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::mode(const Command &c)
{
    expectArgs(c, 0);
    return line(nth(kModes, setup_.mode));
}

std::optional<Reply> FamilyInstrument::setCurrent(const Command &c)
{
    if (c.args.empty())
        throw Rejected{kArgumentCount};
    const int current = mnemonicArg(c.args[0], kCurrents);
    if (current != kCurrentExternal) {
        expectArgs(c, 1);
        // Models 1 and 2 refuse UA10, and models 3 and 4 refuse A10. The stored current stays
        // unchanged.
        if ((current == kCurrent10uA && (modelNumber_ == 1 || modelNumber_ == 2)) ||
            (current == kCurrent10A && (modelNumber_ == 3 || modelNumber_ == 4)))
            throw Rejected{kIncompatibleArgument};
        setup_.current = current;
        return std::nullopt;
    }
    // "EXT, vref, value unit", or the value and its unit as two arguments.
    if (c.args.size() != 3 && c.args.size() != 4)
        throw Rejected{kArgumentCount};
    const int vRef = mnemonicArg(c.args[1], kVRefs);
    const FamilySetup::Resistance rRef =
        c.args.size() == 3 ? resistanceArg(c.args[2]) : resistanceArg(c.args[2] + " " + c.args[3]);
    // A zero or negative reference is refused with 4. Nothing is stored until all three checks
    // pass.
    if (rRef.value <= 0)
        throw Rejected{kArgumentLimits};
    setup_.current = current;
    setup_.vRef = vRef;
    setup_.rRef = rRef;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::current(const Command &c)
{
    expectArgs(c, 0);
    if (setup_.current != kCurrentExternal)
        return line(nth(kCurrents, setup_.current));
    // With the defaults this reads "EXT,MV100,100,MOHM".
    return line(std::string("EXT,") + nth(kVRefs, setup_.vRef) + "," +
                resistance(setup_.rRef, ","));
}

std::optional<Reply> FamilyInstrument::setRange(const Command &c)
{
    expectArgs(c, 1);
    // "AUTO" and "MANUAL" change only the flag. A range name changes only the range, and auto
    // ranging keeps its state.
    if (c.args[0] == "AUTO" || c.args[0] == "MANUAL")
        setup_.autoRange = c.args[0] == "AUTO";
    else
        setup_.range = mnemonicArg(c.args[0], kRanges);
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::range(const Command &c)
{
    expectArgs(c, 0);
    return line(std::string(nth(kRanges, setup_.range)) + "," +
                (setup_.autoRange ? "AUTO" : "MANUAL"));
}

std::optional<Reply> FamilyInstrument::setCycle(const Command &c)
{
    expectArgs(c, 3);
    // All three values are parsed before any is stored, so a bad delay leaves the count unchanged.
    // The count must be a whole number from 0 to 65535.
    const long count = integerArg(c.args[0], 0, 65535);
    const double start = familyNumberArg(c.args[1], 0, 9999.9);
    const double delay = familyNumberArg(c.args[2], 0, 9999.9);
    setup_.measCount = count;
    setup_.startDelay = start;
    setup_.measDelay = delay;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::cycle(const Command &c)
{
    expectArgs(c, 0);
    // The defaults read "0,0.5,1,MEM_OFF". The MEMORY switch is read back only here, because
    // "MEMORY?" lists the bursts.
    return line(std::to_string(setup_.measCount) + "," + number(setup_.startDelay) + "," +
                number(setup_.measDelay) + "," + (setup_.memory ? "MEM_ON" : "MEM_OFF"));
}

std::optional<Reply> FamilyInstrument::setSettling(const Command &c)
{
    expectArgs(c, 1);
    setup_.settlingTime = familyNumberArg(c.args[0], 0, 9999.9);
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::settling(const Command &c)
{
    expectArgs(c, 0);
    return line(number(setup_.settlingTime));
}

std::optional<Reply> FamilyInstrument::setMemory(const Command &c)
{
    return setSwitch(c, setup_.memory);
}

std::optional<Reply> FamilyInstrument::setLimit(const Command &c)
{
    expectArgs(c, 3);
    FamilySetup::Limit l;
    // "LO" stores false and "HI" stores true.
    l.high = mnemonicArg(c.args[0], kLevels) == 1;
    l.value = resistanceArg(c.args[1]);
    l.hysteresis = resistanceArg(c.args[2]);
    // The hysteresis must not be negative, although the limit value may be.
    if (l.hysteresis.value < 0)
        throw Rejected{kArgumentLimits};
    // Any other header picks slot 1; only "LIM_2" reaches here with one.
    setup_.limits[c.header == "LIM_1" ? 0 : 1] = l;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::limit(const Command &c)
{
    expectArgs(c, 0);
    const FamilySetup::Limit &l = setup_.limits[c.header == "LIM_1?" ? 0 : 1];
    // The default first limit reads "HI,11000,OHM,100,OHM".
    return line(std::string(nth(kLevels, l.high ? 1 : 0)) + "," + resistance(l.value, ",") + "," +
                resistance(l.hysteresis, ","));
}

std::optional<Reply> FamilyInstrument::setAlarms(const Command &c)
{
    return setSwitch(c, setup_.alarms);
}

std::optional<Reply> FamilyInstrument::alarms(const Command &c)
{
    return switchReply(c, setup_.alarms);
}

std::optional<Reply> FamilyInstrument::setReference(const Command &c)
{
    expectArgs(c, 2);
    const int source = mnemonicArg(c.args[0], kSources);
    setup_.r0 = resistanceArg(c.args[1]);
    setup_.r0Source = source;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::setRelative(const Command &c)
{
    expectArgs(c, 1);
    setup_.relMode = mnemonicArg(c.args[0], kRelModes);
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::relative(const Command &c)
{
    expectArgs(c, 0);
    // The defaults read "OFF,MEAS,100,MOHM".
    return line(std::string(nth(kRelModes, setup_.relMode)) + "," + nth(kSources, setup_.r0Source) +
                "," + resistance(setup_.r0, ","));
}

std::optional<Reply> FamilyInstrument::setClamp(const Command &c)
{
    expectArgs(c, 1);
    const int clamp = mnemonicArg(c.args[0], kClamps);
    // Under external current even "OFF" is refused with 11.
    if (setup_.current == kCurrentExternal)
        throw Rejected{kIncompatibleArgument};
    setup_.clampOn = clamp != 0;
    // "OFF" clears only the switch. The level stays, so the default state reads "MV20,OFF".
    if (clamp != 0)
        setup_.clampLevel = clamp;
    return std::nullopt;
}

// The level stays while the limitation is off: the switch field tells.
std::optional<Reply> FamilyInstrument::clamp(const Command &c)
{
    expectArgs(c, 0);
    return line(std::string(nth(kClamps, setup_.clampLevel)) + "," +
                (setup_.clampOn ? "ON" : "OFF"));
}

std::optional<Reply> FamilyInstrument::setAnalog(const Command &c)
{
    expectArgs(c, 2);
    const FamilySetup::Resistance low = resistanceArg(c.args[0]);
    // The low value is parsed first and the high value is stored first. A bad high value therefore
    // leaves both unchanged. No order between the two is enforced.
    setup_.anaHigh = resistanceArg(c.args[1]);
    setup_.anaLow = low;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::analog(const Command &c)
{
    expectArgs(c, 0);
    return line(resistance(setup_.anaLow, ",") + "," + resistance(setup_.anaHigh, ","));
}

std::optional<Reply> FamilyInstrument::setTemperature(const Command &c)
{
    expectArgs(c, 2);
    const int source = mnemonicArg(c.args[0], kSources);
    // "FIXED" takes a temperature from -50 to 250, and "MEAS" takes a period from 1 to 9999.9. The
    // other field keeps its value, and the source is stored only once the number passes.
    if (source == 1)
        setup_.fixedTemp = familyNumberArg(c.args[1], -50, 250);
    else
        setup_.tempPeriod = familyNumberArg(c.args[1], 1, 9999.9);
    setup_.tempSource = source;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::setMetal(const Command &c)
{
    expectArgs(c, 2);
    const int metal = mnemonicArg(c.args[0], kMetals);
    std::string alpha = c.args[1];
    // An optional blank-separated suffix must be exactly "pct": "0.4 pct" is read as "0.4", and
    // any other suffix raises 5.
    if (const std::size_t blank = alpha.find(' '); blank != std::string::npos) {
        if (alpha.substr(alpha.find_first_not_of(' ', blank)) != "pct")
            throw Rejected{kUnknownMnemonic};
        alpha.resize(blank);
    }
    setup_.alpha = familyNumberArg(alpha, 0, 10);
    setup_.metal = metal;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::setCompensation(const Command &c)
{
    if (c.args.empty() || c.args.size() > 2)
        throw Rejected{kArgumentCount};
    // "OFF" allows no index. It turns compensation off but keeps rtIndex.
    if (!on(c.args[0])) {
        expectArgs(c, 1);
        setup_.tempMeas = 0;
        return std::nullopt;
    }
    // With no index the choice is automatic (10); "MEAS_RT,ON,3" stores rtIndex 3.
    const int index = c.args.size() == 2 ? static_cast<int>(integerArg(c.args[1], 0, 9)) : 10;
    setup_.tempMeas = c.header == "MEAS_RT" ? 1 : 2;
    setup_.rtIndex = index;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::compensation(const Command &c)
{
    expectArgs(c, 0);
    static const char *const kMeasurements[] = {"OFF", "RT", "DT"};
    // kMeasurements follows the tempMeas order. With the defaults the reply reads
    // "OFF,MEAS,60,AUTO,CU,0.4".
    return line(std::string(kMeasurements[setup_.tempMeas]) + "," +
                nth(kSources, setup_.tempSource) + "," +
                number(setup_.tempSource == 1 ? setup_.fixedTemp : setup_.tempPeriod) + "," +
                (setup_.rtIndex <= 9 ? std::to_string(setup_.rtIndex) : "AUTO") + "," +
                nth(kMetals, setup_.metal) + "," + number(setup_.alpha));
}

// The count of values, then one line per value; nothing after the last.
std::optional<Reply> FamilyInstrument::rtList(const Command &c)
{
    expectArgs(c, 0);
    // The first line is the count, and each value follows as a line of its own, with a blank
    // between value and unit: "10", then "10.5 KOHM" and so on.
    Reply reply = line(std::to_string(rtMemory_.size()));
    for (const FamilySetup::Resistance &r : rtMemory_)
        reply.more.push_back(resistance(r, " "));
    return reply;
}

std::optional<Reply> FamilyInstrument::setPerKm(const Command &c)
{
    expectArgs(c, 3);
    const bool enabled = on(c.args[0]);
    // The length must be from 0 to 1e6, and the strands from 1 to 9999; a fractional strand count
    // passes. All three parse before any store, so one bad value leaves all three unchanged.
    const double length = familyNumberArg(c.args[1], 0, 1e6);
    setup_.strands = familyNumberArg(c.args[2], 1, 9999);
    setup_.cableLength = length;
    setup_.perKm = enabled;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::perKm(const Command &c)
{
    expectArgs(c, 0);
    // The defaults read "OFF,1000,1".
    return line(std::string(setup_.perKm ? "ON" : "OFF") + "," + number(setup_.cableLength) + "," +
                number(setup_.strands));
}

std::optional<Reply> FamilyInstrument::setDifference(const Command &c)
{
    return setSwitch(c, setup_.difference);
}

std::optional<Reply> FamilyInstrument::difference(const Command &c)
{
    return switchReply(c, setup_.difference);
}

std::optional<Reply> FamilyInstrument::saveConfiguration(const Command &c)
{
    expectArgs(c, 1);
    // Memory numbers 1 to 6 map to indexes 0 to 5. A number out of range raises 4 before anything
    // is written, and the whole set-up is stored.
    memories_[static_cast<std::size_t>(integerArg(c.args[0], 1, 6) - 1)] = setup_;
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::loadConfiguration(const Command &c)
{
    expectArgs(c, 1);
    // Replaces the whole working set-up, including every switch, with the stored one.
    setup_ = memories_[static_cast<std::size_t>(integerArg(c.args[0], 1, 6) - 1)];
    return std::nullopt;
}

}  // namespace qxsim
