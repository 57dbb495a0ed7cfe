// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/qx6x.h"

#include "common/archive.h"
#include "common/format_text.h"
#include "qx6x/value_texts.h"

#include <cstring>
#include <type_traits>

using namespace qx6x;

namespace {

// Calls `f` on every record field in stored order; storing and loading share the list.
template <class Config, class F>
void VisitRecord(Config &c, F &&f)
{
    // This order is the record's byte layout: doubles take 8 bytes, 16-bit fields 2, and every
    // other field 4. Moving, adding or retyping a field changes the stored format and how existing
    // records decode.
    f(c.current), f(c.range), f(c.autoRange), f(c.mode), f(c.extRange), f(c.rRef), f(c.rRefUnit),
        f(c.vRef);
    f(c.measCount), f(c.startDelay), f(c.settlingTime), f(c.measDelay), f(c.memoryOn), f(c.carrier);
    f(c.clamp), f(c.relMode), f(c.r0Source), f(c.r0), f(c.r0Unit), f(c.tempMeas), f(c.tempSource);
    f(c.fixedTemp), f(c.tempPeriod), f(c.metal), f(c.alpha), f(c.rtIndex), f(c.alarmsOn);
    f(c.lim1High), f(c.lim1Value), f(c.lim1Unit), f(c.lim1Hyst), f(c.lim1HystUnit);
    f(c.lim2High), f(c.lim2Value), f(c.lim2Unit), f(c.lim2Hyst), f(c.lim2HystUnit);
    f(c.anaHigh), f(c.anaHighUnit), f(c.anaLow), f(c.anaLowUnit), f(c.cableLength), f(c.strands),
        f(c.perKmOn);
}

}  // namespace

// The base is copied here, and then operator= copies the base once more along with every record
// field.
CQX6x::CQX6x(const CQX6x &other) : CObjQX6x(other)
{
    *this = other;
}

CQX6x &CQX6x::operator=(const CQX6x &other)
{
    if (this != &other) {
        CObjQX6x::operator=(other);
        // Copying through the record copies every field VisitRecord lists without naming them
        // again. The round trip replaces carrier with differenceOn and folds memoryOn to 0 or 1,
        // so those three fields are then taken directly from `other`.
        const auto record = other.EncodeRecord();
        DecodeRecord(
            std::string_view(reinterpret_cast<const char *>(record.data()), record.size()));
        memoryOn = other.memoryOn;
        carrier = other.carrier;
        differenceOn = other.differenceOn;
    }
    return *this;
}

std::array<std::uint8_t, CQX6x::kRecordSize> CQX6x::EncodeRecord() const
{
    ArchiveWriter w;
    w.reserve(kRecordSize);
    VisitRecord(*this, [this, &w](const auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, double>)
            w.writeDouble(field);
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            w.writeU16(&field == &carrier ? static_cast<std::uint16_t>(differenceOn & 0xFFFF)
                                          : field);
        else
            w.writeU32(field);
    });
    // Exactly kRecordSize bytes of the writer's output become the record.
    std::array<std::uint8_t, kRecordSize> record{};
    std::memcpy(record.data(), w.bytes().data(), kRecordSize);
    return record;
}

void CQX6x::DecodeRecord(std::string_view record)
{
    // Bytes past kRecordSize are never read. Fields come back in VisitRecord order, with the sizes
    // they were written with.
    ArchiveReader r(record.substr(0, kRecordSize));
    VisitRecord(*this, [&r](auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, double>)
            field = r.readDouble();
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            field = r.readU16();
        else
            field = r.readU32();
    });
    // The carrier slot is read back as the difference setting. memoryOn becomes 1 for any nonzero
    // value, so 5 reads as 1.
    differenceOn = carrier;
    memoryOn = memoryOn != 0 ? 1 : 0;
}

void CQX6x::Serialize(ArchiveWriter &ar) const
{
    CObjQX6x::Serialize(ar);
    const auto record = EncodeRecord();
    // The record follows the base part as raw bytes with no length in front, so the reader relies
    // on kRecordSize alone.
    ar.writeBytes(record.data(), record.size());
}

void CQX6x::Serialize(ArchiveReader &ar, int depth)
{
    CObjQX6x::Serialize(ar, depth);
    DecodeRecord(ar.readBytes(kRecordSize));
}

std::string CQX6x::CycleText() const
{
    // Zero measurements means an unlimited cycle. The current setting time appears only in mode 0,
    // DIRECT, with an internal current. Example: 10 measurements in pulse mode with delays of 2
    // and 0.5 s read "10 measurements - Delay: 2.0 s - Delay between measurements: 0.5 s".
    std::string text =
        measCount == 0 ? std::string("Unlimited") : FormatText("%d measurements", measCount);
    text += " - " + FormatText("Delay: %.1f s", startDelay);
    if (mode == 0 && current != kExternalCurrent)
        text += " - " + FormatText("Current setting time: %.1f s", settlingTime);
    text += " - " + FormatText("Delay between measurements: %.1f s", measDelay);
    return text;
}

std::string CQX6x::GetSummary() const
{
    return FormatText("%s %s %s - %s %s - %s %s", "Current : ", CurrentText(current).c_str(),
                      ModeText(mode).c_str(), "Range : ", RangeText(range).c_str(),
                      "Measurements cycle : ", CycleText().c_str());
}

std::string CQX6x::LimitText(std::uint32_t high, double value, std::uint32_t unit, double hyst,
                             std::uint32_t hystUnit) const
{
    // With alarms off, each limit reads OFF whatever its own values are. Otherwise a nonzero level
    // reads High.
    if (!alarmsOn)
        return "OFF";
    return FormatText("%g %s %s - Hysteresis: %g %s", value, UnitText(unit).c_str(),
                      high > 0 ? "High" : "Low", hyst, UnitText(hystUnit).c_str());
}

std::string CQX6x::GetDescription(InstrumentType instrument) const
{
    std::string out;
    // Each row is label, TAB, value, CR LF, which ClipboardText concatenates across the selected
    // elements.
    auto row = [&out](const char *label, const std::string &value) {
        out += label;
        out += '\t';
        out += value;
        out += "\r\n";
    };
    row("Configuration", name);

    // An external current is described by its reference resistor and voltage and ranged by
    // extRange; an internal one by its setting, mode and range.
    if (current == kExternalCurrent)
        row("Current:", FormatText("EXTERN, Rref = %g %s, VRef = %s", rRef,
                                   UnitText(rRefUnit).c_str(), VRefText(vRef).c_str()));
    else
        row("Current:",
            FormatText("%s - %s", CurrentText(current).c_str(), ModeText(mode).c_str()));

    std::string rangeText = current == kExternalCurrent ? ExtRangeText(extRange) : RangeText(range);
    // Code 1 is AUTO in the range mode table.
    if (autoRange == 1)
        rangeText += " AUTO";
    row("Range:", rangeText);
    row("Measurements cycle:", CycleText());
    row("Memory:", OnOffText(memoryOn));
    row("Limit 1:", LimitText(lim1High, lim1Value, lim1Unit, lim1Hyst, lim1HystUnit));
    row("Limit 2:", LimitText(lim2High, lim2Value, lim2Unit, lim2Hyst, lim2HystUnit));

    std::string relative = RelModeText(relMode) + "   ";
    // Only R0 source 1, FIXED, adds a value and its unit; a measured R0 has no value to show.
    if (relMode != 0) {
        relative += " - Ro " + R0SourceText(r0Source);
        if (r0Source == 1)
            relative += FormatText(" -  %.2f  %s", r0, UnitText(r0Unit).c_str());
    }
    row("Relative Measurements:", relative);
    row("Analog Limitation:", ClampText(clamp));
    row("Analog Output:",
        FormatText("R(0V) = %.2f %s ", anaLow, UnitText(anaLowUnit).c_str()) +
            FormatText(" R(2.5V)= %.2f %s", anaHigh, UnitText(anaHighUnit).c_str()));
    row("Display Ohm/km:", perKmOn ? FormatText("ON - %s %f m - %1f %s",
                                                "Cable Length :", cableLength, strands, "Strand<s>")
                                   : std::string("OFF"));
    // The literal is split after each hex escape so that the next letter is not read as more hex
    // digits; "\xB0C" would be a single escape.
    row("Temp\xE9"
        "rature compensation:",
        TempMeasText(tempMeas, instrument));
    // Source 0, measured, shows the temperature period in seconds; any other source shows the
    // fixed temperature.
    if (tempSource == 0)
        row("Ambiant Temperature:",
            FormatText("%s %1.f s", TempSourceText(tempSource).c_str(), tempPeriod));
    else
        row("Ambiant Temperature:", FormatText("%s %1.f \xB0"
                                               "C",
                                               TempSourceText(tempSource).c_str(), fixedTemp));
    std::string material = MetalText(metal);
    // Only metal 2, OTHER, adds its own temperature coefficient.
    if (metal == 2)
        material += FormatText(" -  %.4f %%/\xB0"
                               "C ",
                               alpha);
    row("Material Temp. Coeff.:", material);
    row("Rt Memory:", RtIndexText(rtIndex));
    // The row exists only for the QX62 and QX62-R15, and it reads Difference only when
    // differenceOn is exactly 1.
    if (HasDifferenceFunction(instrument))
        row("Special function:", differenceOn == 1 ? "Difference" : "None");
    return out;
}
