// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_memory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qxsim {
namespace {

// Decimals and full scale, in digits, of ranges 1..7.
constexpr std::array<uint8_t, 8> kDecimals{0, 4, 3, 2, 1, 3, 2, 1};
// Index 0 (the probe input) is unused. Range 1 counts up to 50000 digits at 4 decimals, and the
// others up to 25000.
constexpr std::array<int, 8> kFullScale{0, 50000, 25000, 25000, 25000, 25000, 25000, 25000};

Threshold threshold(bool high, double nominal, uint8_t range, double margin)
{
    Threshold t;
    t.active = true;
    t.high = high;
    t.ohm = range >= 5;
    t.decimals = kDecimals[range];
    // Uses the range's decimals, so the threshold is in the same digits as the test values it is
    // compared with below. The product is clamped into a 16-bit word.
    t.value = static_cast<uint16_t>(std::clamp(std::lround(nominal * margin), 0L, 65535L));
    return t;
}

// One measurement point: its tests share their set-up and scatter around one value.
std::vector<RecordBytes> objectTests(Draw &d, int count)
{
    TestRecord base;
    base.range = static_cast<uint8_t>(d.between(1, 7));
    base.mode = static_cast<uint8_t>(d.between(1, 3));
    // The nominal value lies between 5 % and 80 % of the range's full scale, in digits.
    double nominal = d.real(0.05, 0.8) * kFullScale[base.range];
    if (d.chance(0.6))
        base.threshold1 = threshold(true, nominal, base.range, d.real(1.01, 1.06));
    if (d.chance(0.4))
        base.threshold2 = threshold(false, nominal, base.range, d.real(0.94, 0.99));
    base.compensation = d.chance(0.5);
    base.fahrenheit = d.chance(0.1);
    base.metal = static_cast<uint8_t>(d.chance(0.7) ? 1 : d.between(2, 3));
    // Metals 1 and 2 get fixed coefficients in hundredths, and metal 3 gets one drawn from 1.00 to
    // 6.00.
    base.coefficient = base.metal == 1   ? 393
                       : base.metal == 2 ? 403
                                         : static_cast<uint16_t>(d.between(100, 600));
    base.ambientMeasured = d.chance(0.5);
    base.referenceTemperature = d.chance(0.7) ? 2000 : 2500;

    std::vector<RecordBytes> tests;
    for (int i = 1; i <= count; ++i) {
        TestRecord r = base;
        r.number = static_cast<uint8_t>(i);
        r.ambientTemperature = static_cast<uint16_t>(d.between(1200, 3200));
        if (d.chance(0.03)) {
            // About 3 % of tests get a value from 0xFF01 to 0xFF09. Ordinary values are clamped to
            // at most 0xFEFF, so the two kinds never overlap. These tests leave their crossing
            // flags unset.
            r.value = static_cast<uint16_t>(0xFF00 | d.between(1, 9));
        } else {
            long v = std::lround(nominal * (1.0 + d.normal(0.03)));
            r.value = static_cast<uint16_t>(std::clamp(v, 0L, 0xFEFFL));
            if (r.threshold1.active)
                r.threshold1.crossed = r.value > r.threshold1.value;
            if (r.threshold2.active)
                r.threshold2.crossed = r.value < r.threshold2.value;
        }
        tests.push_back(r.encode());
    }
    return tests;
}

}  // namespace

// Many objects of varied sizes; a few numbers erased along the way (objects are
// not renumbered) and a few objects that hold no test yet.
Memory randomMemory(uint32_t seed)
{
    Draw d(seed);
    Memory memory;
    // The highest number is never skipped, so the last object always exists and the directory's
    // byte 0 names it.
    int highest = d.between(30, 60);
    for (int object = 1; object <= highest; ++object) {
        if (object != highest && d.chance(0.08))
            continue;
        // About 5 % of objects are empty, 8 % of the rest hold 60 to 99 tests, and the others 1 to
        // 30. Objects stay at most 60 and tests at most 99, within the limits setMemory checks.
        int count = d.chance(0.05) ? 0 : d.chance(0.08) ? d.between(60, 99) : d.between(1, 30);
        memory[object] = objectTests(d, count);
    }
    return memory;
}

}  // namespace qxsim
