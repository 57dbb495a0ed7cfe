// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_memory.h"

#include "random_memory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace qxsim {
namespace {

using nlohmann::json;

// Both arrays share indices. For example, index 2 is MOHM at 0.001 ohm, so "12.3450 MOHM" is
// 0.012345 ohm.
constexpr std::array<const char *, 4> kUnits{"KOHM", "OHM", "MOHM", "UOHM"};
constexpr std::array<double, 4> kOhmsPerUnit{1000.0, 1.0, 0.001, 0.000001};
// The position in this list is the current code. randomBurst relies on it: each step up measures
// resistances ten times lower.
const std::initializer_list<const char *> kBurstCurrents = {"UA10",  "UA100", "MA1", "MA10",
                                                            "MA100", "A1",    "A10", "EXT"};
const std::initializer_list<const char *> kTypes = {"ABS", "REL", "RT", "DT"};
const std::initializer_list<const char *> kBurstModes = {"DIRECT", "PULSE", "ALTERNATE"};

[[noreturn]] void bad(const std::string &where, const std::string &what)
{
    // Every fixture error names the JSON path where it arose, for example "fixture,
    // bursts[2].type: ...".
    throw std::invalid_argument("fixture, " + where + ": " + what);
}

std::string number(double value)
{
    char buffer[64];
    // to_chars writes the shortest text that reads back as the same double, for example 0.393 as
    // "0.393".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string resistance(const FamilySetup::Resistance &r)
{
    // The value, then the unit mnemonic; for example {100, 2} gives "100 MOHM".
    return number(r.value) + " " + kUnits[static_cast<std::size_t>(r.unit)];
}

// A measurement line in ohms with its unit code; nothing for a line the instrument
// would not have written (an unknown unit put there on purpose).
std::optional<std::pair<double, int>> ohmsOf(const std::string &text)
{
    try {
        const FamilySetup::Resistance r = resistanceArg(text);
        return std::pair{r.value * kOhmsPerUnit[static_cast<std::size_t>(r.unit)], r.unit};
    } catch (const Rejected &) {
        return std::nullopt;
    }
}

std::string statistic(const char *label, double ohms, int unit)
{
    char buffer[64];
    // The value is divided back into its unit and printed with six significant digits. For
    // example, 0.012345 ohm in unit 2 gives "MAX = 12.345 MOHM".
    std::snprintf(buffer, sizeof buffer, "%.6g",
                  ohms / kOhmsPerUnit[static_cast<std::size_t>(unit)]);
    return std::string(label) + " = " + buffer + " " + kUnits[static_cast<std::size_t>(unit)];
}

std::string checkedMnemonic(const json &j, const char *key,
                            std::initializer_list<const char *> list, const std::string &where)
{
    const std::string text = j.get<std::string>();
    // Comparison is exact and case-sensitive; the key is used only in the error message.
    if (std::find_if(list.begin(), list.end(), [&](const char *m) { return text == m; }) ==
        list.end())
        bad(where + "." + key, "\"" + text + "\" is not one of the instrument's mnemonics");
    return text;
}

Burst burstFromJson(const json &j, const std::string &where)
{
    if (!j.is_object())
        bad(where, "must be an object");
    Burst b;
    // Each field present overwrites the Burst default; absent fields keep their defaults.
    for (const auto &[key, v] : j.items()) {
        const std::string at = where + "." + key;
        auto resistanceField = [&] {
            // A resistance text that resistanceArg rejects becomes a fixture error at this field's
            // path.
            try {
                return resistanceArg(v.get<std::string>());
            } catch (const Rejected &) {
                bad(at, "must be a value and unit such as \"100 MOHM\"");
            }
        };
        auto realField = [&] {
            if (!v.is_number())
                bad(at, "must be a number");
            return v.get<double>();
        };
        if (key == "recorded" || key == "label") {
            (key == "recorded" ? b.recorded : b.label.emplace()) = v.get<std::string>();
        } else if (key == "count" || key == "listed") {
            (key == "count" ? b.count : b.listed) = v.is_string() ? v.get<std::string>() : v.dump();
        } else if (key == "type") {
            b.type = checkedMnemonic(v, "type", kTypes, where);
        } else if (key == "current") {
            b.current = checkedMnemonic(v, "current", kBurstCurrents, where);
        } else if (key == "mode") {
            b.mode = checkedMnemonic(v, "mode", kBurstModes, where);
        } else if (key == "r0" || key == "rRef") {
            (key == "r0" ? b.r0 : b.rRef) = resistanceField();
        } else if (key == "delay" || key == "ambient" || key == "tc" || key == "heating") {
            (key == "delay"     ? b.delay
             : key == "ambient" ? b.ambient
             : key == "tc"      ? b.tc
                                : b.heating) = realField();
        } else if (key == "values") {
            if (!v.is_array())
                bad(at, "must be a list of measurement lines such as \"12.3450 MOHM\"");
            for (const json &value : v)
                b.values.push_back(value.get<std::string>());
        } else {
            // Unknown fields are rejected, so a misspelt field cannot silently leave its default
            // in place.
            bad(where, "unknown field \"" + key + "\"");
        }
    }
    return b;
}

// A measurement line: the value in the unit that shows it with four or five digits.
std::string measurementText(double ohms, int decimals)
{
    // The loop starts at UOHM and moves to larger units until the value is under 2000 of that
    // unit; KOHM is used regardless. For example, 0.05 ohm is 50000 UOHM, which is too many, so it
    // becomes 50 MOHM: "50.00 MOHM" with two decimals.
    int unit = 3;
    while (unit > 0 && std::fabs(ohms) / kOhmsPerUnit[static_cast<std::size_t>(unit)] >= 2000)
        --unit;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f %s", decimals,
                  ohms / kOhmsPerUnit[static_cast<std::size_t>(unit)],
                  kUnits[static_cast<std::size_t>(unit)]);
    return buffer;
}

Burst randomBurst(Draw &d, int model, int index)
{
    Burst b;
    char recorded[32];
    // Days stop at 28 so every month gives a valid date.
    std::snprintf(recorded, sizeof recorded, "%02d/%02d/2024 %02d:%02d:%02d", d.between(1, 28),
                  d.between(1, 12), d.between(7, 18), d.between(0, 59), d.between(0, 59));
    b.recorded = recorded;
    // The current decides the resistances it can measure: ten times less per step up.
    const int lowest = model <= 2 ? 1 : 0;
    const int highest = model >= 3 ? 5 : 6;
    const int current = d.between(lowest, highest);
    b.current = kBurstCurrents.begin()[current];
    b.mode = kBurstModes.begin()[d.between(0, 2)];
    const double nominal = d.real(0.02, 1.5) * std::pow(10.0, 4 - current);
    // The reference unit is 1 to 3 (OHM, MOHM or UOHM), never KOHM.
    b.rRef = {static_cast<double>(d.between(1, 500)), d.between(1, 3)};
    // Half the bursts are ABS; the other half is spread evenly over REL, RT and DT.
    const int type = d.chance(0.5) ? 0 : d.between(1, 3);
    b.type = kTypes.begin()[type];
    if (type == 1 || type == 3)
        b.r0 = {std::round(nominal / kOhmsPerUnit[2] * 1000.0) / 1000.0, 2};
    b.delay = std::round(d.real(0.1, 10.0) * 10.0) / 10.0;
    b.ambient = std::round(d.real(15.0, 30.0) * 10.0) / 10.0;
    b.tc = d.chance(0.7) ? 0.393 : 0.403;
    if (type == 3)
        b.heating = std::round(d.real(5.0, 60.0) * 10.0) / 10.0;
    // Mostly a few hundred measurements, now and then thousands, and an empty burst too.
    const int count = index % 7 == 6  ? 0
                      : d.chance(0.2) ? d.between(1000, 5000)
                                      : d.between(1, 400);
    const int decimals = d.between(1, 4);
    const double drift = d.real(-0.02, 0.02) * nominal;
    for (int i = 0; i < count; ++i) {
        // Each value is the nominal plus a linear drift of up to ±2% across the burst, plus noise
        // drawn with a scale of 0.2% of the nominal.
        double value = nominal + drift * i / std::max(count, 1) + d.normal(nominal * 0.002);
        if (type == 1)
            value -= nominal;
        b.values.push_back(measurementText(value, decimals));
    }
    return b;
}

}  // namespace

std::vector<std::string> catalogueReply(const std::vector<Burst> &bursts)
{
    // A title line and the burst count come first. Then each burst gets one line: index, count,
    // current, and the reference value and unit, for example "0,120,MA10,100,MOHM". A listed text
    // replaces the real count.
    std::vector<std::string> lines{"BURSTS MEMORY", std::to_string(bursts.size())};
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const Burst &b = bursts[i];
        lines.push_back(std::to_string(i) + "," +
                        b.listed.value_or(std::to_string(b.values.size())) + "," + b.current + "," +
                        number(b.rRef.value) + "," + kUnits[static_cast<std::size_t>(b.rRef.unit)]);
    }
    return lines;
}

std::vector<std::string> burstReply(const Burst &b, int index)
{
    char label[16];
    std::snprintf(label, sizeof label, "B_%02d", index);
    // The statistics in the largest unit of the measurements, as the instrument's display.
    double low = 0, high = 0, sum = 0;
    int unit = 0;
    std::size_t counted = 0;
    for (const std::string &text : b.values) {
        const auto value = ohmsOf(text);
        if (!value)
            continue;
        low = counted == 0 ? value->first : std::min(low, value->first);
        high = counted == 0 ? value->first : std::max(high, value->first);
        sum += value->first;
        unit = std::max(unit, value->second);
        ++counted;
    }
    // With no usable lines, all three statistics are zero in KOHM (unit 0).
    const double average = counted == 0 ? 0 : sum / static_cast<double>(counted);
    std::vector<std::string> lines{
        b.recorded,
        b.label.value_or(label),
        b.count.value_or(std::to_string(b.values.size())) + "," + b.type + "," + resistance(b.r0),
        b.current + "," + resistance(b.rRef),
        b.mode,
        "DELAY = " + number(b.delay) + " s",
        statistic("MAX", high, unit),
        statistic("MIN", low, unit),
        statistic("AVG", average, unit),
        "TAMB = " + number(b.ambient) + " C, TC = " + number(b.tc) + " %/C",
        "HEATING = " + number(b.heating) + " C",
    };
    // The measurement lines follow the eleven heading lines exactly as stored.
    lines.insert(lines.end(), b.values.begin(), b.values.end());
    return lines;
}

std::vector<Burst> burstsFromJson(const json &j)
{
    if (!j.is_array())
        bad("bursts", "must be a list of bursts");
    std::vector<Burst> bursts;
    for (std::size_t i = 0; i < j.size(); ++i)
        bursts.push_back(burstFromJson(j[i], "bursts[" + std::to_string(i) + "]"));
    return bursts;
}

std::vector<Burst> randomBursts(std::uint32_t seed, int model)
{
    Draw d(seed);
    // Between 3 and 12 bursts. The draws happen in a fixed order, so one seed always gives the
    // same memory.
    std::vector<Burst> bursts(static_cast<std::size_t>(d.between(3, 12)));
    for (std::size_t i = 0; i < bursts.size(); ++i)
        bursts[i] = randomBurst(d, model, static_cast<int>(i));
    return bursts;
}

// The instrument's side of the burst commands.

std::optional<Reply> FamilyInstrument::burstCatalogue(const Command &c)
{
    expectArgs(c, 0);
    std::vector<std::string> lines = catalogueReply(bursts_);
    Reply reply = line(lines.front());
    // The first line becomes the reply's line and the rest follow in `more`.
    reply.more.assign(lines.begin() + 1, lines.end());
    return reply;
}

std::size_t FamilyInstrument::burstIndex(const Command &c) const
{
    expectArgs(c, 1);
    // A non-integer argument is rejected as kArgumentType. An index outside 0 to 99999, or past
    // the stored bursts, is rejected as kNoMeasurementFile.
    const long index = integerArg(c.args[0], 0, 99999, kNoMeasurementFile);
    if (static_cast<std::size_t>(index) >= bursts_.size())
        throw Rejected{kNoMeasurementFile};
    return static_cast<std::size_t>(index);
}

std::optional<Reply> FamilyInstrument::outBurst(const Command &c)
{
    const std::size_t index = burstIndex(c);
    std::vector<std::string> lines = burstReply(bursts_[index], static_cast<int>(index));
    Reply reply = line(lines.front());
    // The lines are local, so they are moved rather than copied into the reply.
    reply.more.assign(std::make_move_iterator(lines.begin() + 1),
                      std::make_move_iterator(lines.end()));
    return reply;
}

std::optional<Reply> FamilyInstrument::eraseBurst(const Command &c)
{
    // Erasing shifts every later burst down one place, so the catalogue indices change after each
    // erase. The instrument sends no reply.
    bursts_.erase(bursts_.begin() + static_cast<std::ptrdiff_t>(burstIndex(c)));
    return std::nullopt;
}

std::optional<Reply> FamilyInstrument::eraseBursts(const Command &c)
{
    expectArgs(c, 0);
    bursts_.clear();
    return std::nullopt;
}

}  // namespace qxsim
