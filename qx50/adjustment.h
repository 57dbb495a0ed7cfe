// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic and the checks of the QX50's range adjustment: the adjustment report as the
// dialogs keep it, the names of the ranges, dates, the points sent to the instrument and the
// gain and offset the maker computes before sending.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t kAdjustmentReportSize = 140;
constexpr int kAdjustmentRanges = 8;
// Range index 0 is the temperature probe input, 1 to 7 the resistance ranges.
constexpr int kPt100Range = 0;

// The name of range `index` (0 "PT100" .. 7 "OHM2500"); empty outside 0..7.
std::string_view AdjustmentRangeName(int index);

struct AdjustmentReportCopy {
    std::array<std::string, 3> texts;  // the third is the serial number
    std::string date;                  // DDMMYYYY
    std::array<float, kAdjustmentRanges> offsets{};
    std::array<float, kAdjustmentRanges> gains{};
    std::array<std::uint8_t, kAdjustmentRanges> counters{};
};

// Texts end at their first zero byte, within their 20 (date: 8) bytes.
AdjustmentReportCopy AdjustmentReportFromBytes(const std::array<std::uint8_t, 140> &bytes);

// "06122026" -> "06/12/2026": "/" after the second and the fourth character.
std::string DateWithSlashes(std::string_view date);
// The date the instrument stores after an adjustment: day, month and full year, "%02d%02d%02d".
std::string AdjustmentDateText(int day, int month, int year);

// What keeps a point from being sent to the instrument.
enum class AdjustmentFault {
    None,
    TrueValue,  // empty, not a number, or (resistance ranges) zero or negative
    Average,    // not a number, or zero
};

// The true value and the measurements average as the user sees them. On the PT100 input the
// true value is a temperature, so zero and below are proper values there.
AdjustmentFault CheckAdjustmentPoint(int range, const std::string &trueText,
                                     const std::string &averageText);

struct AdjustmentPoint {
    float trueValue = 0;
    float measured = 0;
};

struct GainOffset {
    float gain = 0;
    float offset = 0;
};

// Resistance range: gain true / measured, offset 0. PT100: the line through the first point and
// this one. Nothing when it cannot be computed (a measured value of 0, the PT100 without its
// first point or with both points measured alike).
std::optional<GainOffset> CalculateGainOffset(int range, AdjustmentPoint point,
                                              std::optional<AdjustmentPoint> first);
