// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/instrument_records.h"

namespace {

std::int32_t u16(const std::uint8_t *p)
{
    // Little-endian and unsigned: bytes 0x34, 0x12 give 0x1234 = 4660, so every value lies in
    // 0..65535.
    return static_cast<std::int32_t>(p[0] | (p[1] << 8));
}

CTest testFromRecord(std::uint8_t objectNumber, const std::uint8_t *r)
{
    CTest test;
    test.SetObjectNumber(objectNumber);
    test.SetTestNumber(r[0]);
    // Byte 1 packs the type in bits 0..1, the metal in bits 2..3, the range in bits 4..6 and the
    // ambient-measured flag in bit 7.
    test.SetType(r[1] & 0x03);
    test.SetRange((r[1] >> 4) & 0x07);
    std::uint8_t temperature =
        static_cast<std::uint8_t>(r[1] & 0x0C);  // metal, already at bits 2..3
    if (r[1] & 0x80)
        temperature |= CTest::kAmbientMeasured;
    // Bit 7 of bytes 2 and 3 is a temperature flag; their low seven bits go with thresholds 1 and
    // 2 below.
    if (r[2] & 0x80)
        temperature |= CTest::kFahrenheit;
    if (r[3] & 0x80)
        temperature |= CTest::kCompensation;
    test.SetTemperatureFlags(temperature);
    test.SetThreshold(1, u16(r + 4), r[2] & 0x7F);
    test.SetThreshold(2, u16(r + 6), r[3] & 0x7F);
    test.SetTref(u16(r + 8));
    test.SetTamb(u16(r + 10));
    test.SetAlpha(u16(r + 12));
    test.SetMeasured(u16(r + 16));
    return test;
}

}  // namespace

void AddTestsFromRecords(std::vector<CDut> &objects, std::uint8_t objectNumber,
                         const std::uint8_t *records, std::size_t count)
{
    // With no object to receive them, the records are dropped rather than creating one.
    if (objects.empty())
        return;
    std::vector<CTest> &tests = objects.back().GetTests();
    // Each record's test goes to the object that is last at this call, so a caller must append
    // that object first.
    tests.reserve(tests.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        tests.push_back(testFromRecord(objectNumber, records + i * kInstrumentTestRecordSize));
}
