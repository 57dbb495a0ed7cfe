// SPDX-License-Identifier: GPL-3.0-or-later
// CTest: one stored measurement of the QX50 with the settings it was taken under, kept as
// the flat 168-byte TestData block that is also the clipboard record, and the texts the
// views, copies, prints and exports show for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ArchiveReader;
class ArchiveWriter;

class CTest {
public:
    static constexpr std::size_t kDataSize = 168;
    static constexpr std::size_t kCommentMax = 128;
    using TestData = std::array<std::uint8_t, kDataSize>;

    // Bits of the two ThresholdFlags bytes.
    static constexpr std::uint8_t kWayHigh = 0x01;
    static constexpr std::uint8_t kActive = 0x02;
    static constexpr std::uint8_t kInOhm = 0x04;
    static constexpr std::uint8_t kDecimalsMask = 0x38;
    static constexpr int kDecimalsShift = 3;
    static constexpr std::uint8_t kCrossed = 0x40;
    // Bits of the TemperatureFlags byte.
    static constexpr std::uint8_t kCompensation = 0x01;
    static constexpr std::uint8_t kAmbientMeasured = 0x02;
    static constexpr std::uint8_t kMetalMask = 0x0C;
    static constexpr int kMetalShift = 2;
    static constexpr std::uint8_t kFahrenheit = 0x10;

    // The optional columns of LineText, in their order.
    enum Column {
        ColType,
        ColThreshold1,
        ColThreshold2,
        ColTref,
        ColTamb,
        ColTambMode,
        ColMetal,
        ColAlpha,
        ColComment
    };
    using Columns = std::array<bool, 9>;
    static constexpr Columns kAllColumns{true, true, true, true, true, true, true, true, true};

    CTest() = default;

    // A record from the clipboard: range, type and flag bytes are masked to their widths
    // and the comment is terminated within its field, so no text indexes past a table.
    static CTest FromData(const std::uint8_t *record);
    const TestData &Data() const { return m_data; }

    std::uint8_t ObjectNumber() const { return m_data[0]; }
    std::uint8_t TestNumber() const { return m_data[1]; }
    std::uint8_t Range() const { return m_data[2]; }
    std::uint8_t Type() const { return m_data[3]; }
    std::int32_t ThresholdValue(int k) const { return i32(k == 2 ? 10 : 4); }
    std::uint8_t ThresholdFlags(int k) const { return m_data[k == 2 ? 14 : 8]; }
    std::uint8_t TemperatureFlags() const { return m_data[16]; }
    std::int32_t Tref() const { return i32(18); }
    std::int32_t Tamb() const { return i32(22); }
    std::int32_t Alpha() const { return i32(26); }
    std::int32_t Measured() const { return i32(30); }
    std::int32_t Reserved() const { return i32(34); }
    std::string Comment() const;

    void SetObjectNumber(std::uint8_t v) { m_data[0] = v; }
    void SetTestNumber(std::uint8_t v) { m_data[1] = v; }
    void SetRange(std::uint8_t v) { m_data[2] = v; }
    void SetType(std::uint8_t v) { m_data[3] = v; }
    void SetThreshold(int k, std::int32_t value, std::uint8_t flags);
    void SetTemperatureFlags(std::uint8_t v) { m_data[16] = v; }
    void SetTref(std::int32_t v) { setI32(18, v); }
    void SetTamb(std::int32_t v) { setI32(22, v); }
    void SetAlpha(std::int32_t v) { setI32(26, v); }
    void SetMeasured(std::int32_t v) { setI32(30, v); }
    void SetReserved(std::int32_t v) { setI32(34, v); }
    // Keeps at most the first 128 characters.
    void SetComment(std::string_view text);

    bool IsActive(int k) const { return (ThresholdFlags(k) & kActive) != 0; }
    bool IsCrossed(int k) const { return (ThresholdFlags(k) & kCrossed) != 0; }
    bool IsCompensated() const { return (TemperatureFlags() & kCompensation) != 0; }
    int Metal() const { return (TemperatureFlags() & kMetalMask) >> kMetalShift; }
    // A range outside 1..7, a type outside 1..3 or, with compensation on, a metal outside
    // 1..3: the texts show "Err" for it and the program warns once when such data arrives.
    bool HasInvalidCode() const;

    std::string ObjectText() const;
    std::string TestText() const;
    // The instrument sends 16-bit values; anything from 0xFF00 up is the code of an error the
    // instrument met while measuring (its low byte), and so is a negative value that only a
    // damaged file can hold.
    bool HasMeasureError() const { return static_cast<std::uint32_t>(Measured()) >= 0xFF00; }
    int MeasureErrorCode() const { return static_cast<int>(Measured() & 0xFF); }
    std::string MeasureText() const;
    // The measured value in ohms; none for an error code or a range without a row.
    std::optional<double> MeasureOhms() const;
    bool IsOhmRange() const;
    // "mOhm" or "Ohm" as the range table names the unit.
    std::string UnitText() const;
    std::string TypeText() const;
    std::string ThresholdText(int k) const;
    std::string ThresholdOnText(int k) const;
    std::string ThresholdWayText(int k) const;
    std::string TrefText() const;
    std::string TambText() const;
    std::string TambModeText() const;
    std::string MetalText() const;
    std::string AlphaText() const;
    std::string CommentText() const { return Comment(); }
    int AlarmState() const;
    std::string LineText(const Columns &columns) const;

    // The document form: 46 fixed bytes, then the comment as an archive string. Files of
    // version "Z.00" hold one more byte after the first four.
    void Serialize(ArchiveWriter &ar) const;
    static CTest Load(ArchiveReader &ar, bool oldVersion);
    static constexpr std::size_t kMinStoredSize = 46 + 1;

    friend bool operator==(const CTest &, const CTest &) = default;

private:
    std::int32_t i32(std::size_t offset) const;
    void setI32(std::size_t offset, std::int32_t v);
    std::string temperatureText(std::int32_t value) const;

    TestData m_data{};
};
