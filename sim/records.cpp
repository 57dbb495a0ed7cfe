// SPDX-License-Identifier: GPL-3.0-or-later
#include "qxsim/records.h"

#include <cstring>

namespace qxsim {
namespace {

// Stores v little-endian, low byte at `at` and high byte at `at + 1`, so 0x1234 is written as 0x34
// then 0x12; the caller must keep at + 1 below N.
template <std::size_t N>
void put16(std::array<uint8_t, N> &b, std::size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Reverses put16 by reading the low byte first, so put16 followed by get16 at the same offset
// returns the value unchanged.
template <std::size_t N>
uint16_t get16(const std::array<uint8_t, N> &b, std::size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Takes the float's bit pattern through memcpy and writes its four bytes least significant first,
// the same byte order put16 uses.
template <std::size_t N>
void putFloat(std::array<uint8_t, N> &b, std::size_t at, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Rebuilds the 32-bit pattern from the four bytes, lowest first, and copies it back into a float,
// so every bit pattern written by putFloat returns exactly.
template <std::size_t N>
float getFloat(const std::array<uint8_t, N> &b, std::size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// Bit n counts from 0 at the least significant end.
bool bit(uint8_t byte, int n)
{
    return (byte >> n) & 1;
}

// Threshold flags take bits 0 to 6: high, active, ohm, three bits of decimals, then crossed.
// Decimals above 7 are masked, so 9 is stored as 1. Bit 7 is left clear for the caller's own flag.
uint8_t thresholdFlags(const Threshold &t)
{
    return static_cast<uint8_t>(t.high | (t.active << 1) | (t.ohm << 2) | ((t.decimals & 7) << 3) |
                                (t.crossed << 6));
}

// Bit 7 is ignored here, so the caller's flag sharing the byte never leaks into the threshold; the
// value comes from its own two bytes.
Threshold thresholdFromFlags(uint8_t f, uint16_t value)
{
    return Threshold{bit(f, 0), bit(f, 1), bit(f, 2), static_cast<uint8_t>((f >> 3) & 7),
                     bit(f, 6), value};
}

// Limit flags differ from threshold flags: decimals get only bits 3 and 4, so 5 is stored as 1.
// Beeper takes bits 5 and 6, and bit 7 again stays free for the caller.
uint8_t limitFlags(const LimitSetting &l)
{
    return static_cast<uint8_t>(l.high | (l.active << 1) | (l.ohm << 2) | ((l.decimals & 3) << 3) |
                                ((l.beeper & 3) << 5));
}

LimitSetting limitFromFlags(uint8_t f, uint16_t value)
{
    return LimitSetting{bit(f, 0),
                        bit(f, 1),
                        bit(f, 2),
                        static_cast<uint8_t>((f >> 3) & 3),
                        static_cast<uint8_t>((f >> 5) & 3),
                        value};
}

// Fixed text fields are zero-padded and never terminated when full.
template <std::size_t N>
void putText(std::array<uint8_t, N> &b, std::size_t at, std::size_t width, const std::string &text)
{
    // Always writes exactly width bytes. Text longer than width is cut off, and shorter text is
    // padded with zeros.
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
}

// Reading stops at the first zero or after width bytes. A field filled to its full width reads
// back whole, and text with an embedded NUL comes back cut at it.
template <std::size_t N>
std::string getText(const std::array<uint8_t, N> &b, std::size_t at, std::size_t width)
{
    std::string s;
    for (std::size_t i = 0; i < width && b[at + i] != 0; ++i)
        s += static_cast<char>(b[at + i]);
    return s;
}

}  // namespace

// Byte 1 packs mode in bits 0 and 1, metal in 2 and 3, range in 4 to 6 and ambientMeasured in 7.
// Values wider than their bits are masked, so a range of 9 decodes as 1. The two-byte fields run
// little-endian from byte 4.
RecordBytes TestRecord::encode() const
{
    // Zero-initialised, so any byte not written below stays 0.
    RecordBytes b{};
    b[0] = number;
    b[1] = static_cast<uint8_t>((mode & 3) | ((metal & 3) << 2) | ((range & 7) << 4) |
                                (ambientMeasured << 7));
    b[2] = static_cast<uint8_t>(thresholdFlags(threshold1) | (fahrenheit << 7));
    b[3] = static_cast<uint8_t>(thresholdFlags(threshold2) | (compensation << 7));
    put16(b, 4, threshold1.value);
    put16(b, 6, threshold2.value);
    put16(b, 8, referenceTemperature);
    put16(b, 10, ambientTemperature);
    put16(b, 12, coefficient);
    put16(b, 14, reserved);
    put16(b, 16, value);
    return b;
}

// Unpacks every field exactly as encode packs it. Bit 7 of bytes 2 and 3 goes to fahrenheit and
// compensation, not to the thresholds.
TestRecord TestRecord::decode(const RecordBytes &b)
{
    TestRecord r;
    r.number = b[0];
    r.mode = b[1] & 3;
    r.metal = (b[1] >> 2) & 3;
    r.range = (b[1] >> 4) & 7;
    r.ambientMeasured = bit(b[1], 7);
    r.threshold1 = thresholdFromFlags(b[2], get16(b, 4));
    r.fahrenheit = bit(b[2], 7);
    r.threshold2 = thresholdFromFlags(b[3], get16(b, 6));
    r.compensation = bit(b[3], 7);
    r.referenceTemperature = get16(b, 8);
    r.ambientTemperature = get16(b, 10);
    r.coefficient = get16(b, 12);
    r.reserved = get16(b, 14);
    r.value = get16(b, 16);
    return r;
}

// Same packing as a test record, but byte 0 carries temperatureDisplay in bit 7. The limits use
// limitFlags, and byte 3 holds reserved as a raw byte.
std::array<uint8_t, 14> ProgrammingState::encode() const
{
    std::array<uint8_t, 14> b{};
    b[0] = static_cast<uint8_t>((mode & 3) | ((metal & 3) << 2) | ((range & 7) << 4) |
                                (temperatureDisplay << 7));
    b[1] = static_cast<uint8_t>(limitFlags(limit1) | (fahrenheit << 7));
    b[2] = static_cast<uint8_t>(limitFlags(limit2) | (ambientFromProbe << 7));
    b[3] = reserved;
    put16(b, 4, limit1.value);
    put16(b, 6, limit2.value);
    put16(b, 8, referenceTemperature);
    put16(b, 10, ambientTemperature);
    put16(b, 12, coefficient);
    return b;
}

ProgrammingState ProgrammingState::decode(const std::array<uint8_t, 14> &b)
{
    ProgrammingState p;
    p.mode = b[0] & 3;
    p.metal = (b[0] >> 2) & 3;
    p.range = (b[0] >> 4) & 7;
    p.temperatureDisplay = bit(b[0], 7);
    p.limit1 = limitFromFlags(b[1], get16(b, 4));
    p.fahrenheit = bit(b[1], 7);
    p.limit2 = limitFromFlags(b[2], get16(b, 6));
    p.ambientFromProbe = bit(b[2], 7);
    p.reserved = b[3];
    p.referenceTemperature = get16(b, 8);
    p.ambientTemperature = get16(b, 10);
    p.coefficient = get16(b, 12);
    return p;
}

// The four text fields take bytes 0 to 67, the eight offsets 68 to 99, the eight gains 100 to 131
// and the eight counters 132 to 139, filling all 140 bytes.
std::array<uint8_t, 140> AdjustmentReport::encode() const
{
    std::array<uint8_t, 140> b{};
    putText(b, 0, 20, text1);
    putText(b, 20, 20, text2);
    putText(b, 40, 20, serialNumber);
    putText(b, 60, 8, date);
    // For i = 7, the offset sits at 96 to 99, just before the first gain at 100, and the gain sits
    // at 128 to 131, just before the counters.
    for (int i = 0; i < 8; ++i) {
        putFloat(b, 68 + 4 * i, offset[i]);
        putFloat(b, 100 + 4 * i, gain[i]);
        b[132 + i] = counter[i];
    }
    return b;
}

AdjustmentReport AdjustmentReport::decode(const std::array<uint8_t, 140> &b)
{
    AdjustmentReport r;
    r.text1 = getText(b, 0, 20);
    r.text2 = getText(b, 20, 20);
    r.serialNumber = getText(b, 40, 20);
    r.date = getText(b, 60, 8);
    for (int i = 0; i < 8; ++i) {
        r.offset[i] = getFloat(b, 68 + 4 * i);
        r.gain[i] = getFloat(b, 100 + 4 * i);
        r.counter[i] = b[132 + i];
    }
    return r;
}

}  // namespace qxsim
