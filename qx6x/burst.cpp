// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/burst.h"

#include "common/archive.h"
#include "common/format_text.h"
#include "common/number_text.h"
#include "qx6x/value_texts.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>

using namespace qx6x;

namespace {

// The top bit of the stored type word carries ref15, and measType keeps the other 31 bits.
constexpr std::uint32_t kRef15Bit = 0x80000000u;
// Decimals come from the instrument's text and files hold 0..255 of them, but a format
// width has one digit.
constexpr int kMaxShownDecimals = 9;

}  // namespace

// The three vectors are parallel. A difference in length, or more than INT32_MAX entries (the
// file's signed count), throws before the burst changes.
void CBurst::SetMeasurements(std::vector<double> values, std::vector<std::uint8_t> units,
                             std::vector<std::uint8_t> decimals)
{
    if (values.size() != units.size() || values.size() != decimals.size())
        throw std::invalid_argument("a burst needs a unit and decimals for every measurement");
    if (values.size() > static_cast<std::size_t>(INT32_MAX))
        throw std::invalid_argument("a burst holds at most 2^31-1 measurements");
    std::vector<StoredMeasurement> measurements(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The double's bits are stored least significant byte first, whatever the host's byte
        // order: byte k holds bits 8k to 8k+7.
        const auto bits = std::bit_cast<std::uint64_t>(values[i]);
        for (std::size_t k = 0; k < 8; ++k)
            measurements[i].value[k] = static_cast<unsigned char>((bits >> (8 * k)) & 0xFF);
        measurements[i].unit = units[i];
        measurements[i].decimals = decimals[i];
    }
    ReplaceMeasurements(std::move(measurements));
    // displayUnit becomes the largest unit code among the measurements, or 0 for an empty burst.
    displayUnit = units.empty() ? 0 : *std::max_element(units.begin(), units.end());
}

// Every replacement takes a new revision, and this is what makes the cached ValueStats()
// recompute.
void CBurst::ReplaceMeasurements(std::vector<StoredMeasurement> measurements)
{
    m_measurements = std::move(measurements);
    m_revision = NextRevision();
}

std::uint64_t CBurst::NextRevision()
{
    // The counter is shared by all bursts and starts at 1, so two replacements never get the same
    // revision. Relaxed order is enough because only uniqueness is needed.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void CBurst::CopyValues(std::size_t first, std::size_t count, double *out) const
{
    // The test avoids first + count, which could wrap. With 10 measurements, first 8 and count 3,
    // 3 > 2 throws.
    if (first > m_measurements.size() || count > m_measurements.size() - first)
        throw std::out_of_range("a burst's measurements were asked for past its last");
    for (std::size_t i = 0; i < count; ++i)
        out[i] = m_measurements[first + i].Value();
}

// The range is half-open, [first, last); first == last gives empty stats.
SeriesStats CBurst::ValueStats(std::size_t first, std::size_t last) const
{
    if (first > last || last > m_measurements.size())
        throw std::out_of_range("a burst's measurements were asked for past its last");
    SeriesStats stats;
    // The figures gather over each run of values ForEachValueRun hands over; the run's start index
    // is not used here.
    ForEachValueRun(first, last, [&stats](std::size_t, const double *values, std::size_t n) {
        stats.AddRange(values, n);
    });
    return stats;
}

const SeriesStats &CBurst::ValueStats() const
{
    // The whole-burst figures are kept until the revision changes, so repeated calls do not sum
    // the values again.
    if (m_valueStatsRevision != m_revision) {
        m_valueStats = ValueStats(0, m_measurements.size());
        m_valueStatsRevision = m_revision;
    }
    return m_valueStats;
}

void CBurst::Serialize(ArchiveWriter &ar) const
{
    // The order of these writes is the file layout, and the reader below reads the fields in the
    // same order.
    CObjQX6x::Serialize(ar);
    ar.writeU32(number);
    // Count() fits in an i32 because SetMeasurements refuses more than INT32_MAX entries.
    ar.writeI32(Count());
    // Any top bit already in measType is cleared before ref15 is merged into it.
    ar.writeU32((measType & ~kRef15Bit) | (ref15 ? kRef15Bit : 0));
    ar.writeDouble(r0);
    ar.writeU32(current);
    ar.writeDouble(rRef);
    ar.writeU32(mode);
    ar.writeDouble(measDelay);
    ar.writeDouble(minimum);
    ar.writeDouble(maximum);
    ar.writeDouble(average);
    ar.writeDouble(ambientTemp);
    ar.writeDouble(tc);
    ar.writeDouble(heating);
    ar.writeU8(r0Unit);
    ar.writeU8(rRefUnit);
    ar.writeU8(minUnit);
    ar.writeU8(maxUnit);
    ar.writeU8(avgUnit);
    ar.writeU32(displayUnit);
    // The StoredMeasurement array is written as raw bytes, so its layout is part of the file
    // format.
    ar.writeBytes(m_measurements.data(), m_measurements.size() * sizeof(StoredMeasurement));
}

void CBurst::Serialize(ArchiveReader &ar, int depth)
{
    CObjQX6x::Serialize(ar, depth);
    number = ar.readU32();
    const std::int32_t count = ar.readI32();
    // A negative count throws and names the burst, before any of the remaining fields are read.
    if (count < 0)
        throw ArchiveError("burst \"" + name + "\" has a negative measurement count (" +
                           std::to_string(count) + ")");
    const std::uint32_t typeWord = ar.readU32();
    measType = typeWord & ~kRef15Bit;
    // ref15 is reduced to 0 or 1 whatever other bits the word holds.
    ref15 = (typeWord & kRef15Bit) ? 1 : 0;
    r0 = ar.readDouble();
    current = ar.readU32();
    rRef = ar.readDouble();
    mode = ar.readU32();
    measDelay = ar.readDouble();
    minimum = ar.readDouble();
    maximum = ar.readDouble();
    average = ar.readDouble();
    ambientTemp = ar.readDouble();
    tc = ar.readDouble();
    heating = ar.readDouble();
    r0Unit = ar.readU8();
    rRefUnit = ar.readU8();
    minUnit = ar.readU8();
    maxUnit = ar.readU8();
    avgUnit = ar.readU8();
    displayUnit = ar.readU32();

    // The count is checked against the bytes that remain before anything is allocated for it.
    ar.requireItems(static_cast<std::uint64_t>(count), sizeof(StoredMeasurement), "measurements");
    std::vector<StoredMeasurement> measurements(static_cast<std::size_t>(count));
    ar.readInto(measurements.data(), measurements.size() * sizeof(StoredMeasurement));
    // The loaded measurements get a fresh revision, so figures cached before the load are not
    // reused.
    ReplaceMeasurements(std::move(measurements));
}

double CBurst::DisplayValueAt(std::size_t i) const
{
    // The value is divided by the display unit's multiplier, so every value is shown in the one
    // unit chosen for the burst.
    return ValueAt(i) / UnitMultiplier(displayUnit);
}

std::string CBurst::DisplayUnitText() const
{
    return UnitText(displayUnit);
}

std::string CBurst::CycleText() const
{
    return FormatText("%d measurements - Delay between measurements: %.1f s", Count(), measDelay);
}

std::string CBurst::CurrentText() const
{
    // An external current shows only Rref; any other current also names the mode.
    if (current == kExternalCurrent)
        return FormatText("Extern - Rref = %g Ohm", rRef);
    return FormatText("%s - %s - Rref= %g Ohm", qx6x::CurrentText(current).c_str(),
                      BurstModeText(mode).c_str(), rRef);
}

std::string CBurst::TypeText() const
{
    switch (measType) {
    // Types 0 and 1 share one text; unknown types give an empty text.
    case 0:
    case 1: return FormatText("Absolutes - R0 = %g Ohm", r0);
    case 2:
        // ref15 chooses between the two reference-temperature wordings, and tc is shown in both.
        return ref15 ? FormatText("R @ 15\xB0"
                                  "C - Tc = %g %%/\xB0"
                                  "C",
                                  tc)
                     : FormatText("R @ 20\xB0"
                                  "C - Tc = %g %%/\xB0"
                                  "C",
                                  tc);
    case 3: return FormatText("Heating measurement - Rt = %g Ohm", r0);
    default: return {};
    }
}

std::string CBurst::ValueText(std::size_t i, char separator) const
{
    const double shown = ScaleToUnit(ValueAt(i), ValueUnitAt(i));
    // Decimals are capped at 9 to fit the one-digit format width: a measurement stored with 12
    // decimals is shown with 9.
    const int decimals = std::min<int>(ValueDecimalsAt(i), kMaxShownDecimals);
    // A value that does not scale to a finite number prints as "Err" in place of its digits.
    const std::string number =
        std::isfinite(shown) ? FormatFixed(shown, 8, decimals, false) : std::string("Err");
    return number + separator + UnitText(ValueUnitAt(i));
}

std::string CBurst::StatisticText(double ohms, std::uint32_t unit, char separator)
{
    const double shown = ScaleToUnit(ohms, unit);
    const std::string number =
        std::isfinite(shown) ? FormatWidth8(shown, false) : std::string("Err");
    return number + separator + UnitText(unit);
}

std::string CBurst::TimeText(std::size_t i) const
{
    const double seconds = TimeAt(i);
    return (std::isfinite(seconds) ? FormatFixed(seconds, 8, 1, false) : std::string("Err")) + " s";
}

std::string CBurst::GetSummary() const
{
    return FormatText("%s - Current: %s", CycleText().c_str(), CurrentText().c_str()) + "\"";
}

std::string CBurst::HeaderDescription() const
{
    std::string out;
    // Each row is the label, a tab and the value, ended by CR LF.
    auto row = [&out](const std::string &label, const std::string &value) {
        out += label;
        out += '\t';
        out += value;
        out += "\r\n";
    };
    row("Burst", name);
    out += "\r\n";
    row("Measurements Cycle:", CycleText());
    row("Current:", CurrentText());
    row("Measurements type:", TypeText());
    // Only type 2 adds the ambient temperature row, and only type 3 adds the heating row.
    if (measType == 2)
        row("Ambiant Temp\xE9"
            "rature:",
            FormatText("%.1f \xB0"
                       "C",
                       ambientTemp));
    if (measType == 3)
        row("Heating:", FormatText("%.1f \xB0"
                                   "C",
                                   heating));
    out += "\r\n";
    row("Maximum:", StatisticText(maximum, maxUnit, ' '));
    row("Minimum:", StatisticText(minimum, minUnit, ' '));
    row("Average:", StatisticText(average, avgUnit, ' '));
    out += "\r\n";
    // The header ends on the list's label, and GetDescription adds the measurement rows under it.
    row("Measurements List:", "");
    return out;
}

std::string CBurst::GetDescription(InstrumentType) const
{
    std::string out = HeaderDescription();
    auto row = [&out](const std::string &label, const std::string &value) {
        out += label;
        out += '\t';
        out += value;
        out += "\r\n";
    };
    // There is one row per measurement: its time, a tab, then its value and unit separated by a
    // tab.
    for (std::size_t i = 0; i < m_measurements.size(); ++i)
        row(TimeText(i), ValueText(i, '\t'));
    return out;
}
