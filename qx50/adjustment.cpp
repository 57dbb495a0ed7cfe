// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/adjustment.h"

#include "common/archive.h"
#include "common/number_text.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::array<std::string_view, kAdjustmentRanges> kRangeNames{
    "PT100", "MOHM5", "MOHM25", "MOHM250", "MOHM2500", "OHM25", "OHM250", "OHM2500"};

std::string Text(ArchiveReader &reader, std::size_t size)
{
    // The whole field is consumed even when its text is shorter, so the next field starts at its
    // fixed offset. Without a zero byte, find gives npos and the whole field is kept.
    const std::string_view field = reader.readBytes(size);
    return std::string(field.substr(0, field.find('\0')));
}

bool IsNumber(const std::string &text)
{
    // Empty text is refused explicitly, and isfinite also rejects infinities, which the NaN
    // comparison alone would let through.
    const double v = TextToDouble(text);
    return !text.empty() && v != NotANumber() && std::isfinite(v);
}

}  // namespace

std::string_view AdjustmentRangeName(int index)
{
    // Both ends are checked before indexing, so any index outside 0..7 gives the empty view.
    if (index < 0 || index >= kAdjustmentRanges)
        return {};
    return kRangeNames[static_cast<std::size_t>(index)];
}

AdjustmentReportCopy AdjustmentReportFromBytes(const std::array<std::uint8_t, 140> &bytes)
{
    ArchiveReader reader(
        std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    AdjustmentReportCopy report;
    // The fields are read in this order: three texts of 20 bytes, an 8-byte date, eight offsets,
    // eight gains and eight one-byte counters. That is 60 + 8 + 32 + 32 + 8 = 140 bytes.
    for (std::string &text : report.texts)
        text = Text(reader, 20);
    report.date = Text(reader, 8);
    for (float &offset : report.offsets)
        offset = std::bit_cast<float>(reader.readU32());
    for (float &gain : report.gains)
        gain = std::bit_cast<float>(reader.readU32());
    for (std::uint8_t &counter : report.counters)
        counter = reader.readU8();
    return report;
}

std::string DateWithSlashes(std::string_view date)
{
    std::string shown(date);
    // The slash at position 4 goes in first so that inserting at position 2 does not move it.
    // "06122026" becomes "0612/2026", then "06/12/2026". Dates of 2 or 4 characters or fewer get
    // fewer slashes.
    if (shown.size() > 4)
        shown.insert(4, 1, '/');
    if (shown.size() > 2)
        shown.insert(2, 1, '/');
    return shown;
}

std::string AdjustmentDateText(int day, int month, int year)
{
    char text[40];
    // %02d pads to two digits but never truncates, so a year of 2026 stays four digits. Day 6,
    // month 12 and year 2026 give "06122026".
    std::snprintf(text, sizeof text, "%02d%02d%02d", day, month, year);
    return text;
}

AdjustmentFault CheckAdjustmentPoint(int range, const std::string &trueText,
                                     const std::string &averageText)
{
    // Only the resistance ranges reject zero and negative true values.
    if (!IsNumber(trueText) || (range != kPt100Range && TextToDouble(trueText) <= 0))
        return AdjustmentFault::TrueValue;
    // The average is tested after conversion to float, the type the gain is computed in, so a
    // nonzero average that rounds to 0.0f is refused as well.
    if (!IsNumber(averageText) || static_cast<float>(TextToDouble(averageText)) == 0.0f)
        return AdjustmentFault::Average;
    return AdjustmentFault::None;
}

std::optional<GainOffset> CalculateGainOffset(int range, AdjustmentPoint point,
                                              std::optional<AdjustmentPoint> first)
{
    if (range != kPt100Range) {
        if (point.measured == 0.0f)
            return std::nullopt;
        // A true value of 100 measured as 98 gives a gain of about 1.0204 and an offset of 0.
        return GainOffset{point.trueValue / point.measured, 0.0f};
    }
    if (!first || point.measured == first->measured)
        return std::nullopt;
    // For the points (0.5, 0) and (100.5, 100), written as (measured, true), the gain is 100 / 100
    // = 1 and the offset is 100 - 1 × 100.5 = -0.5.
    const float gain = (point.trueValue - first->trueValue) / (point.measured - first->measured);
    return GainOffset{gain, point.trueValue - gain * point.measured};
}
