// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/test.h"

#include "common/archive.h"
#include "common/format_text.h"
#include "common/number_text.h"
#include "common/string_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One row per instrument range: the decimals shown for the raw measured integer, the unit name,
// and whether that unit is the ohm.
struct RangeRow {
    std::size_t decimals;
    const char *unit;
    bool ohm;
};

// Indexed by range - 1.
constexpr RangeRow kRangeTable[] = {
    {4, "mOhm", false}, {3, "mOhm", false}, {2, "mOhm", false}, {1, "mOhm", false},
    {3, "Ohm", true},   {2, "Ohm", true},   {1, "Ohm", true},
};

// Exact, where std::pow costs as much as the rest of a figure.
constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

// The comment starts at byte 38, right after the Reserved word at bytes 34-37.
constexpr std::size_t kCommentOffset = 38;
// The field holds 128 characters plus a terminating NUL, bytes 38 to 166 of the 168-byte block.
constexpr std::size_t kCommentField = CTest::kCommentMax + 1;

// Returns null for range 0 or anything above 7; every caller shows Err or returns nothing for it.
const RangeRow *rangeRow(std::uint8_t range)
{
    return (range >= 1 && range <= 7) ? &kRangeTable[range - 1] : nullptr;
}

std::string err()
{
    return std::string(LoadString(IDS_ERR));
}

// Each '.' is replaced by the user's decimal separator, which may be longer than one character.
std::string withSeparator(std::string text)
{
    std::string out;
    for (char c : text)
        out += c == '.' ? g_strDecimalSep : std::string(1, c);
    return out;
}

void padFront(std::string &text, std::size_t length)
{
    if (text.size() < length)
        text.insert(0, length - text.size(), '0');
}

void padBack(std::string &text, std::size_t length)
{
    if (text.size() < length)
        text.append(length - text.size(), '0');
}

}  // namespace

// Masks the range to 3 bits, the type to 2 bits, both threshold flag bytes to 7 bits and the
// temperature flags to 5 bits. It also zeroes byte 166, so that Comment stops inside the field. A
// range of 0 survives the mask and is still caught by rangeRow.
CTest CTest::FromData(const std::uint8_t *record)
{
    CTest test;
    std::memcpy(test.m_data.data(), record, kDataSize);
    test.m_data[2] &= 0x07;
    test.m_data[3] &= 0x03;
    test.m_data[8] &= 0x7F;
    test.m_data[14] &= 0x7F;
    test.m_data[16] &= 0x1F;
    test.m_data[kCommentOffset + kCommentMax] = 0;
    return test;
}

// The bytes are assembled unsigned, low byte first, then reinterpreted, so FF FF FF FF reads as
// -1.
std::int32_t CTest::i32(std::size_t offset) const
{
    const std::uint32_t v = static_cast<std::uint32_t>(m_data[offset]) |
                            (static_cast<std::uint32_t>(m_data[offset + 1]) << 8) |
                            (static_cast<std::uint32_t>(m_data[offset + 2]) << 16) |
                            (static_cast<std::uint32_t>(m_data[offset + 3]) << 24);
    return static_cast<std::int32_t>(v);
}

void CTest::setI32(std::size_t offset, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i)
        m_data[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Threshold 2 lives at bytes 10-13 with its flags at 14; any other k writes threshold 1 at bytes
// 4-7 with its flags at 8.
void CTest::SetThreshold(int k, std::int32_t value, std::uint8_t flags)
{
    setI32(k == 2 ? 10 : 4, value);
    m_data[k == 2 ? 14 : 8] = flags;
}

std::string CTest::Comment() const
{
    const auto *begin = reinterpret_cast<const char *>(m_data.data() + kCommentOffset);
    // strnlen caps the length at 128, so reading never passes the field even without a NUL.
    return std::string(begin, strnlen(begin, kCommentMax));
}

void CTest::SetComment(std::string_view text)
{
    // Clearing the whole field, terminator included, keeps a shorter comment from leaving the tail
    // of the old one behind.
    std::fill_n(m_data.begin() + kCommentOffset, kCommentField, std::uint8_t{0});
    // A comment ends at its first NUL, as a C text does; nothing after it is kept.
    const std::size_t n = std::min(text.find('\0'), std::min(text.size(), kCommentMax));
    std::memcpy(m_data.data() + kCommentOffset, text.data(), n);
}

bool CTest::HasInvalidCode() const
{
    return rangeRow(Range()) == nullptr || Type() < 1 || Type() > 3 ||
           (IsCompensated() && Metal() == 0);
}

std::string CTest::ObjectText() const
{
    return std::to_string(ObjectNumber());
}

std::string CTest::TestText() const
{
    return std::to_string(TestNumber());
}

// The raw integer gets the range's decimals and is padded to at least six characters. On range 1
// (four decimals), 123 becomes "00123", then "0.0123". On range 7 (one decimal), 5 becomes "05",
// then "0.5", and finally "0.5000".
std::string CTest::MeasureText() const
{
    const RangeRow *row = rangeRow(Range());
    if (row == nullptr)
        return err();
    if (HasMeasureError())
        return "Err" + std::to_string(MeasureErrorCode());
    const auto v = static_cast<std::uint32_t>(Measured());
    std::string text = std::to_string(v);
    padFront(text, row->decimals + 1);
    text.insert(text.size() - row->decimals, g_strDecimalSep);
    padBack(text, 6);
    return text;
}

// On range 1, a raw value of 123 is divided by 10000 and then by 1000 to reach ohms, which gives
// 0.0000123.
std::optional<double> CTest::MeasureOhms() const
{
    const RangeRow *row = rangeRow(Range());
    if (row == nullptr || HasMeasureError())
        return std::nullopt;
    // One division by an exact power of ten: the digits keep every decimal they were given.
    double scale = kPowersOfTen[row->decimals];
    if (!row->ohm)
        scale *= 1000.0;
    return static_cast<double>(Measured()) / scale;
}

bool CTest::IsOhmRange() const
{
    const RangeRow *row = rangeRow(Range());
    return row != nullptr && row->ohm;
}

std::string CTest::UnitText() const
{
    const RangeRow *row = rangeRow(Range());
    return row != nullptr ? row->unit : err();
}

std::string CTest::TypeText() const
{
    if (Type() < 1 || Type() > 3)
        return err();
    return std::string(LoadString(IDS_UNSELFIC + Type() - 1));
}

std::string CTest::ThresholdText(int k) const
{
    if (k != 1 && k != 2)
        return std::string(LoadString(IDS_THRESHOLD_NUMBER_ERROR));
    const RangeRow *row = rangeRow(Range());
    if (row == nullptr)
        return err();
    const std::uint8_t flags = ThresholdFlags(k);
    std::string text = std::to_string(ThresholdValue(k));
    // Three flag bits give up to seven decimals, shifted by three when the threshold's unit
    // differs from the range's. For example, 5 in ohms with no decimals on a milliohm range gives
    // p = -3, so zeros are appended and the text reads "5000".
    int p = (flags & kDecimalsMask) >> kDecimalsShift;
    // A threshold is shown in the unit of its range: Ohm on a milliohm range and the
    // other way round move the point by three places.
    if (flags & kInOhm) {
        if (!row->ohm)
            p -= 3;
        if (p < 0) {
            text.append(static_cast<std::size_t>(-p), '0');
            // A threshold scaled up beyond six characters cannot be shown in the range's unit.
            return text.size() > 6 ? err() : text;
        }
    } else if (row->ohm) {
        p += 3;
    }
    const auto places = static_cast<std::size_t>(p);
    padFront(text, places + 1);
    if (p > 0) {
        text.insert(text.size() - places, g_strDecimalSep);
        padBack(text, 6);
    }
    // Beyond four decimals, trailing zeros are dropped first: 12340 with five places reads
    // "0.12340", then "0.1234". Any remaining excess is rounded to four places.
    while (p > 4 && text.back() == '0') {
        text.pop_back();
        --p;
    }
    if (p > 4)
        text = DoubleToText(std::round(TextToDouble(text) * 1e4) / 1e4, 6);
    return text;
}

std::string CTest::ThresholdOnText(int k) const
{
    return std::string(LoadString(IsActive(k) ? IDS_ON : IDS_OFF));
}

std::string CTest::ThresholdWayText(int k) const
{
    return std::string(LoadString((ThresholdFlags(k) & kWayHigh) ? IDS_HIGH : IDS_LOW));
}

std::string CTest::temperatureText(std::int32_t value) const
{
    // A single space, not an empty text, keeps the cell present when compensation is off.
    if (!IsCompensated())
        return " ";
    // Temperatures are stored in hundredths of a degree, so 2350 prints as 23.5 followed by the
    // unit.
    const float degrees = static_cast<float>(value) * 0.01f;
    return withSeparator(FormatText((TemperatureFlags() & kFahrenheit) ? "%3.1f \xB0"
                                                                         "F"
                                                                       : "%3.1f \xB0"
                                                                         "C",
                                    static_cast<double>(degrees)));
}

std::string CTest::TrefText() const
{
    return temperatureText(Tref());
}

std::string CTest::TambText() const
{
    return temperatureText(Tamb());
}

std::string CTest::TambModeText() const
{
    if (!IsCompensated())
        return " ";
    return std::string(
        LoadString((TemperatureFlags() & kAmbientMeasured) ? IDS_MEASURED : IDS_SET));
}

std::string CTest::MetalText() const
{
    if (!IsCompensated())
        return " ";
    // Metal 0 shows Err; the 2-bit mask keeps the metal at most 3, the last of the three strings
    // from IDS_COPPER on.
    if (Metal() < 1)
        return err();
    return std::string(LoadString(IDS_COPPER + Metal() - 1));
}

std::string CTest::AlphaText() const
{
    if (!IsCompensated())
        return " ";
    // Unlike the temperatures, the coefficient is scaled in double precision: a float
    // would lose the hundredths of any value above a few hundred thousand.
    return withSeparator(FormatText("%3.2f e-3", Alpha() * 0.01));
}

// The codes are 0 for only threshold 1 crossed, 1 for only threshold 2, 2 for both, 3 for none
// crossed and 4 for none active. A crossed bit on an inactive threshold is ignored. These codes
// also index the alarm icons.
int CTest::AlarmState() const
{
    const bool active1 = IsActive(1), active2 = IsActive(2);
    if (!active1 && !active2)
        return 4;
    const bool crossed1 = active1 && IsCrossed(1);
    const bool crossed2 = active2 && IsCrossed(2);
    if (crossed1 && crossed2)
        return 2;
    if (crossed1)
        return 0;
    if (crossed2)
        return 1;
    return 3;
}

// The four leading columns are always present. An inactive threshold still yields two empty cells,
// so later columns stay aligned. The comment comes last, with no tab after it.
std::string CTest::LineText(const Columns &columns) const
{
    std::string line =
        ObjectText() + '\t' + TestText() + '\t' + MeasureText() + '\t' + UnitText() + '\t';
    if (columns[ColType])
        line += TypeText() + '\t';
    for (int k = 1; k <= 2; ++k) {
        if (!columns[k == 1 ? ColThreshold1 : ColThreshold2])
            continue;
        if (IsActive(k))
            line += ThresholdText(k) + '\t' + ThresholdWayText(k) + '\t';
        else
            line += "\t\t";
    }
    if (columns[ColTref])
        line += TrefText() + '\t';
    if (columns[ColTamb])
        line += TambText() + '\t';
    if (columns[ColTambMode])
        line += TambModeText() + '\t';
    if (columns[ColMetal])
        line += MetalText() + '\t';
    if (columns[ColAlpha])
        line += AlphaText() + '\t';
    if (columns[ColComment])
        line += Comment();
    return line;
}

// Each flag bit is written as a byte of its own: 4 bytes, then 2 × (4 + 5), then 4, then 5 words
// of 4 make the 46 fixed bytes.
void CTest::Serialize(ArchiveWriter &ar) const
{
    ar.writeU8(ObjectNumber());
    ar.writeU8(TestNumber());
    ar.writeU8(Type());
    ar.writeU8(Range());
    for (int k = 1; k <= 2; ++k) {
        const std::uint8_t f = ThresholdFlags(k);
        ar.writeI32(ThresholdValue(k));
        ar.writeU8(f & kWayHigh);
        ar.writeU8((f & kActive) >> 1);
        ar.writeU8((f & kInOhm) >> 2);
        ar.writeU8((f & kDecimalsMask) >> kDecimalsShift);
        ar.writeU8((f & kCrossed) >> 6);
    }
    const std::uint8_t t = TemperatureFlags();
    ar.writeU8(t & kCompensation);
    ar.writeU8((t & kAmbientMeasured) >> 1);
    ar.writeU8(static_cast<std::uint8_t>(Metal()));
    ar.writeU8((t & kFahrenheit) >> 4);
    ar.writeI32(Tref());
    ar.writeI32(Tamb());
    ar.writeI32(Alpha());
    ar.writeI32(Measured());
    ar.writeI32(Reserved());
    ar.writeString(Comment());
}

// Each byte is masked back to its field width before being packed, the reverse of Serialize. The
// comment passes through SetComment, so it is cut at 128 characters or its first NUL.
CTest CTest::Load(ArchiveReader &ar, bool oldVersion)
{
    CTest test;
    test.SetObjectNumber(ar.readU8());
    test.SetTestNumber(ar.readU8());
    test.SetType(ar.readU8() & 0x03);
    test.SetRange(ar.readU8() & 0x07);
    if (oldVersion)
        ar.skip(1);
    for (int k = 1; k <= 2; ++k) {
        const std::int32_t value = ar.readI32();
        std::uint8_t f = ar.readU8() & 1;
        f |= static_cast<std::uint8_t>((ar.readU8() & 1) << 1);
        f |= static_cast<std::uint8_t>((ar.readU8() & 1) << 2);
        f |= static_cast<std::uint8_t>((ar.readU8() & 7) << kDecimalsShift);
        f |= static_cast<std::uint8_t>((ar.readU8() & 1) << 6);
        test.SetThreshold(k, value, f);
    }
    std::uint8_t t = ar.readU8() & 1;
    t |= static_cast<std::uint8_t>((ar.readU8() & 1) << 1);
    t |= static_cast<std::uint8_t>((ar.readU8() & 3) << kMetalShift);
    t |= static_cast<std::uint8_t>((ar.readU8() & 1) << 4);
    test.SetTemperatureFlags(t);
    test.SetTref(ar.readI32());
    test.SetTamb(ar.readI32());
    test.SetAlpha(ar.readI32());
    test.SetMeasured(ar.readI32());
    test.SetReserved(ar.readI32());
    test.SetComment(ar.readString());
    return test;
}
