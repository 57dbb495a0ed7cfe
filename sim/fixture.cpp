// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "burst_memory.h"
#include "family_instrument.h"
#include "instrument.h"
#include "qx50_instrument.h"

namespace qxsim {
namespace {

using nlohmann::json;

// Every validation failure in this file ends here. The message has the form "fixture, <where>:
// <what>". applyFixture lets std::invalid_argument pass through unchanged, so the caller sees this
// text as it is.
[[noreturn]] void bad(const std::string &where, const std::string &what)
{
    throw std::invalid_argument("fixture, " + where + ": " + what);
}

// Reads the fields of one JSON object. A key it was not asked about is an error,
// so that a misspelt field does not pass unnoticed.
class Fields {
public:
    // The object check happens at once, so find and finish can assume an object. j_ is a
    // reference, so the json passed in must outlive this Fields.
    Fields(const json &j, std::string where) : j_(j), where_(std::move(where))
    {
        if (!j.is_object())
            bad(where_, "must be an object");
    }

    // The key is marked as used even when it is absent. finish() therefore flags only keys that
    // are present but never asked for. The returned pointer points into j_ and is null when the
    // key is missing.
    const json *find(const char *key)
    {
        used_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }

    // An absent key leaves out untouched, so the caller's default or base value survives. The
    // range is checked on the long long before the cast, so the cast never wraps when T covers
    // lo..hi (e.g. decimals 0..7 into uint8_t). A value written as 2.0 is refused, because it is
    // not an integer in JSON.
    template <class T>
    void integer(const char *key, T &out, long long lo, long long hi)
    {
        if (const json *v = find(key)) {
            if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi)
                bad(where_ + "." + key, "must be a whole number from " + std::to_string(lo) +
                                            " to " + std::to_string(hi));
            out = static_cast<T>(v->get<long long>());
        }
    }

    void boolean(const char *key, bool &out)
    {
        if (const json *v = find(key)) {
            if (!v->is_boolean())
                bad(where_ + "." + key, "must be true or false");
            out = v->get<bool>();
        }
    }

    // is_number also accepts JSON integers, so "offset": 1 is read as 1.0f.
    void number(const char *key, float &out)
    {
        if (const json *v = find(key)) {
            if (!v->is_number())
                bad(where_ + "." + key, "must be a number");
            out = v->get<float>();
        }
    }

    // maxLength counts bytes of the stored string, not characters. npos means no limit.
    void text(const char *key, std::string &out, std::size_t maxLength = std::string::npos)
    {
        if (const json *v = find(key)) {
            if (!v->is_string())
                bad(where_ + "." + key, "must be a text");
            if (v->get_ref<const std::string &>().size() > maxLength)
                bad(where_ + "." + key, "holds at most " + std::to_string(maxLength) + " bytes");
            out = v->get<std::string>();
        }
    }

    const std::string &where() const { return where_; }

    // Must run after every read of this object. It reports the first key, in the object's
    // iteration order, that no find call named.
    void finish() const
    {
        for (const auto &[key, v] : j_.items())
            if (!used_.count(key))
                bad(where_, "unknown field \"" + key + "\"");
    }

private:
    const json &j_;
    std::string where_;
    std::set<std::string> used_;
};

// An absent key keeps the threshold as it was. The nested path reads like "object 2, test
// 1.threshold1", so errors point to the exact place.
void readThreshold(Fields &parent, const char *key, Threshold &t)
{
    if (const json *v = parent.find(key)) {
        Fields f(*v, parent.where() + "." + key);
        f.boolean("high", t.high);
        f.boolean("active", t.active);
        f.boolean("ohm", t.ohm);
        f.integer("decimals", t.decimals, 0, 7);
        f.boolean("crossed", t.crossed);
        f.integer("value", t.value, 0, 65535);
        f.finish();
    }
}

// Same pattern as readThreshold, but decimals only go to 3 and there is an extra beeper field of
// 0..3.
void readLimit(Fields &parent, const char *key, LimitSetting &l)
{
    if (const json *v = parent.find(key)) {
        Fields f(*v, parent.where() + "." + key);
        f.boolean("high", l.high);
        f.boolean("active", l.active);
        f.boolean("ohm", l.ohm);
        f.integer("decimals", l.decimals, 0, 3);
        f.integer("beeper", l.beeper, 0, 3);
        f.integer("value", l.value, 0, 65535);
        f.finish();
    }
}

// The record starts as a copy of base, so any field left out keeps base's value, including the
// number chosen by recordFromJson.
TestRecord testFromJson(const json &j, const TestRecord &base, const std::string &where)
{
    TestRecord r = base;
    Fields f(j, where);
    f.integer("number", r.number, 0, 255);
    f.integer("mode", r.mode, 0, 3);
    f.integer("metal", r.metal, 0, 3);
    f.integer("range", r.range, 0, 7);
    f.boolean("ambientMeasured", r.ambientMeasured);
    readThreshold(f, "threshold1", r.threshold1);
    readThreshold(f, "threshold2", r.threshold2);
    f.boolean("fahrenheit", r.fahrenheit);
    f.boolean("compensation", r.compensation);
    f.integer("referenceTemperature", r.referenceTemperature, 0, 65535);
    f.integer("ambientTemperature", r.ambientTemperature, 0, 65535);
    f.integer("coefficient", r.coefficient, 0, 65535);
    f.integer("reserved", r.reserved, 0, 65535);
    f.integer("value", r.value, 0, 65535);
    // "value" and "error" both end up in r.value, so giving both is refused. The check uses
    // contains, so it catches them even though "value" has already been read.
    if (j.contains("value") && j.contains("error"))
        bad(f.where(), "a test has a \"value\" or an \"error\", not both");
    // -1 marks "error" as absent. The range 0..255 means any given error replaces the value: error
    // 5 gives 0xFF05.
    int error = -1;
    f.integer("error", error, 0, 255);
    if (error >= 0)
        r.value = static_cast<uint16_t>(0xFF00 | error);
    f.finish();
    return r;
}

// The format is checked first, so std::stoul never sees a bad digit and cannot throw. Each byte
// comes from two digits in order: "0a" at the start gives b[0] = 10.
RecordBytes rawRecord(const std::string &hex, const std::string &where)
{
    RecordBytes b{};
    if (hex.size() != 36 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        bad(where, "\"raw\" must be 36 hexadecimal digits (18 bytes)");
    for (std::size_t i = 0; i < 18; ++i)
        b[i] = static_cast<uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    return b;
}

// A "raw" record must be the only key of its object. Any other object is decoded field by field,
// with the test number defaulting to its position in the list. A non-object without "raw" is
// rejected by the Fields constructor inside testFromJson.
RecordBytes recordFromJson(const json &j, int number, const std::string &where)
{
    if (j.is_object() && j.contains("raw")) {
        if (j.size() != 1 || !j["raw"].is_string())
            bad(where, "\"raw\" stands alone, as a text");
        return rawRecord(j["raw"].get<std::string>(), where);
    }
    TestRecord base;
    base.number = static_cast<uint8_t>(number);
    return testFromJson(j, base, where).encode();
}

// id arrives as the instrument's current identity, so only the fields given are changed.
Identity identityFromJson(const json &j, Identity id)
{
    Fields f(j, "identity");
    f.text("maker", id.maker);
    f.text("model", id.model);
    f.text("serialNumber", id.serialNumber);
    f.text("version", id.version);
    f.boolean("unnamed", id.unnamed);
    f.text("programFirst", id.programFirst);
    f.text("programSecond", id.programSecond);
    if (const json *v = f.find("minVersion")) {
        // null clears the pair, which models an instrument with no answer to that query.
        if (v->is_null()) {
            id.minVersion.reset();
        } else if (v->is_array() && v->size() == 2 && (*v)[0].is_string() && (*v)[1].is_string()) {
            id.minVersion = std::pair{(*v)[0].get<std::string>(), (*v)[1].get<std::string>()};
        } else {
            bad("identity.minVersion",
                "must be two texts, or null for an instrument that does not know the query");
        }
    }
    f.text("buildDate", id.buildDate);
    // Clearing pp makes Instrument::handleCommon decline "PP?", because that branch runs only
    // while identity_.pp holds a value.
    if (const json *v = f.find("pp")) {
        if (v->is_null()) {
            id.pp.reset();
        } else if (v->is_number_integer()) {
            id.pp = v->get<long long>();
        } else {
            bad("identity.pp",
                "must be a whole number, or null for an instrument that does not know the query");
        }
    }
    f.finish();
    return id;
}

// p is the current state, used as the base. "reserved" is never read here, so finish() rejects it
// as an unknown field.
ProgrammingState programmingFromJson(const json &j, ProgrammingState p)
{
    Fields f(j, "programming");
    f.integer("mode", p.mode, 0, 3);
    f.integer("metal", p.metal, 0, 3);
    f.integer("range", p.range, 0, 7);
    f.boolean("temperatureDisplay", p.temperatureDisplay);
    f.boolean("fahrenheit", p.fahrenheit);
    f.boolean("ambientFromProbe", p.ambientFromProbe);
    readLimit(f, "limit1", p.limit1);
    readLimit(f, "limit2", p.limit2);
    f.integer("referenceTemperature", p.referenceTemperature, 0, 65535);
    f.integer("ambientTemperature", p.ambientTemperature, 0, 65535);
    f.integer("coefficient", p.coefficient, 0, 65535);
    f.finish();
    return p;
}

// The texts are limited to 20 bytes and the date to 8. Under "ranges", each of the eight
// kRangeMnemonics keys is optional. Key i writes entry i of offset, gain and counter, and entries
// not given keep the current report's values.
AdjustmentReport reportFromJson(const json &j, AdjustmentReport r)
{
    Fields f(j, "adjustmentReport");
    f.text("text1", r.text1, 20);
    f.text("text2", r.text2, 20);
    f.text("serialNumber", r.serialNumber, 20);
    f.text("date", r.date, 8);
    if (const json *ranges = f.find("ranges")) {
        Fields byRange(*ranges, "adjustmentReport.ranges");
        for (int i = 0; i < 8; ++i) {
            if (const json *v = byRange.find(kRangeMnemonics[i])) {
                Fields one(*v, std::string("adjustmentReport.ranges.") + kRangeMnemonics[i]);
                one.number("offset", r.offset[i]);
                one.number("gain", r.gain[i]);
                one.integer("counter", r.counter[i], 0, 255);
                one.finish();
            }
        }
        byRange.finish();
    }
    f.finish();
    return r;
}

Measurement measurementFromJson(const json &j, Measurement m)
{
    Fields f(j, "measurement");
    f.text("value", m.value);
    f.text("unit", m.unit);
    // Each adjustInput key is optional and sets the text at the same index. Any other key under
    // adjustInput fails in byRange.finish().
    if (const json *inputs = f.find("adjustInput")) {
        Fields byRange(*inputs, "measurement.adjustInput");
        for (int i = 0; i < 8; ++i)
            byRange.text(kRangeMnemonics[i], m.adjustInput[i]);
        byRange.finish();
    }
    f.finish();
    return m;
}

// The result replaces the whole memory; it is not merged with the current one.
Memory memoryFromJson(const json &j)
{
    if (!j.is_array())
        bad("memory", "must be a list of objects");
    Memory memory;
    for (const json &o : j) {
        Fields f(o, "memory");
        int object = 0;
        // The range 1..99 means object stays 0 only when the key is missing.
        f.integer("object", object, 1, 99);
        if (object == 0)
            bad("memory", "each object needs its \"object\" number (1 to 99)");
        if (memory.count(object))
            bad("memory", "object " + std::to_string(object) + " is given twice");
        // operator[] creates the entry before "tests" is read. An object listed without tests
        // therefore exists, but holds no record.
        std::vector<RecordBytes> &records = memory[object];
        if (const json *tests = f.find("tests")) {
            if (!tests->is_array() || tests->size() > 99)
                bad("memory", "\"tests\" must be a list of at most 99 tests");
            // records.size() + 1 is evaluated before push_back. The third test thus gets number 3
            // by default and the label "object N, test 3".
            for (const json &t : *tests)
                records.push_back(recordFromJson(t, static_cast<int>(records.size() + 1),
                                                 "object " + std::to_string(object) + ", test " +
                                                     std::to_string(records.size() + 1)));
        }
        f.finish();
    }
    return memory;
}

// Any element that is not a string rejects the whole list.
std::vector<std::string> lines(const json &j, const std::string &where)
{
    if (!j.is_array())
        bad(where, "must be a list of command lines");
    std::vector<std::string> out;
    for (const json &l : j) {
        if (!l.is_string())
            bad(where, "must be a list of command lines");
        out.push_back(l.get<std::string>());
    }
    return out;
}

// Puts the fixture location in front of the family's own message, e.g. "fixture, memories[1]:
// ...".
void configure(FamilyInstrument &family, const std::vector<std::string> &commands,
               const std::string &where)
{
    try {
        family.configure(commands);
    } catch (const std::invalid_argument &e) {
        bad(where, e.what());
    }
}

// The family's state: its working set-up and configuration memories as the setting
// commands that make them, the Rt memory list and the recorded bursts.
void readFamily(Fields &f, FamilyInstrument &family)
{
    // Each memory is configured from an empty FamilySetup, so its commands do not inherit settings
    // from the working set-up or from earlier memories. The working set-up is saved and restored
    // around the loop. "setup" is applied afterwards, on top of that restored state.
    if (const json *v = f.find("memories")) {
        if (!v->is_array() || v->size() > family.memories().size())
            bad("memories", "must be a list of at most " +
                                std::to_string(family.memories().size()) +
                                " memories on this model, each a list of command lines");
        const FamilySetup working = family.setup();
        for (std::size_t i = 0; i < v->size(); ++i) {
            const std::string where = "memories[" + std::to_string(i) + "]";
            family.setSetup(FamilySetup{});
            configure(family, lines((*v)[i], where), where);
            family.memories()[i] = family.setup();
        }
        family.setSetup(working);
    }
    if (const json *v = f.find("setup"))
        configure(family, lines(*v, "setup"), "setup");
    if (const json *v = f.find("rtMemory")) {
        std::vector<FamilySetup::Resistance> values;
        // Every text is parsed before the count is checked, so a bad value is reported even when
        // the list is also too long.
        for (const std::string &text : lines(*v, "rtMemory")) {
            try {
                values.push_back(resistanceArg(text));
            } catch (const Rejected &) {
                bad("rtMemory", "\"" + text + "\" is not a value and unit such as \"20 KOHM\"");
            }
        }
        if (values.size() > 10)
            bad("rtMemory", "holds at most ten values");
        family.setRtMemory(std::move(values));
    }
    if (const json *v = f.find("bursts"))
        family.setBursts(burstsFromJson(*v));
}

// Sections are applied in a fixed order: identity, errors, faults, family state, then QX50 state.
// If the instrument is not a FamilyInstrument, family keys are never read, and finish() reports
// them as unknown.
void applySections(const json &fixture, Instrument &instrument, QX50Instrument *qx50,
                   std::vector<Fault> &faults)
{
    Fields f(fixture, "top level");
    if (const json *v = f.find("identity"))
        instrument.setIdentity(identityFromJson(*v, instrument.identity()));
    if (const json *v = f.find("errors")) {
        if (!v->is_array())
            bad("errors", "must be a list of error numbers");
        // pushError also sets the last error, so the last number listed becomes the instrument's
        // last error.
        for (const json &e : *v) {
            if (!e.is_number_integer())
                bad("errors", "must be a list of error numbers");
            instrument.pushError(e.get<int>());
        }
    }
    if (const json *v = f.find("faults")) {
        if (!v->is_array())
            bad("faults", "must be a list");
        for (const json &e : *v)
            faults.push_back(faultFromJson(e));
    }
    if (auto *family = dynamic_cast<FamilyInstrument *>(&instrument))
        readFamily(f, *family);
    const char *qx50Only[] = {"measurement", "memory", "programming", "keypadLocked",
                              "adjustmentReport"};
    // contains is used instead of find, so a QX50-only key (even one set to null) gets this
    // clearer message instead of "unknown field".
    for (const char *key : qx50Only)
        if (!qx50 && fixture.contains(key))
            bad(key, "the family models have no such state");
    if (qx50) {
        if (const json *v = f.find("measurement"))
            qx50->setMeasurement(measurementFromJson(*v, qx50->measurement()));
        if (const json *v = f.find("memory"))
            qx50->setMemory(memoryFromJson(*v));
        if (const json *v = f.find("programming"))
            qx50->setProgramming(programmingFromJson(*v, qx50->programming()));
        // Starting from the current lock keeps it unchanged when the key is absent. The setter is
        // still called in every case.
        bool locked = qx50->keypadLocked();
        f.boolean("keypadLocked", locked);
        qx50->setKeypadLocked(locked);
        if (const json *v = f.find("adjustmentReport"))
            qx50->setAdjustmentReport(reportFromJson(*v, qx50->adjustmentReport()));
    }
    f.finish();
}

}  // namespace

// A null fixture leaves all defaults in place. A json::exception thrown while reading is
// rewrapped, so callers only ever need to catch std::invalid_argument.
void applyFixture(const json &fixture, Instrument &instrument, QX50Instrument *qx50,
                  std::vector<Fault> &faults)
{
    if (fixture.is_null())
        return;
    try {
        applySections(fixture, instrument, qx50, faults);
    } catch (const json::exception &e) {
        throw std::invalid_argument(std::string("fixture: ") + e.what());
    }
}

}  // namespace qxsim
