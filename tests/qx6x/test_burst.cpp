// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/burst.h"

#include "bytes.h"
#include "common/archive.h"
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

CBurst SampleBurst()
{
    CBurst b;
    b.name = "B_03";
    b.number = 3;
    b.measType = 2;
    b.ref15 = 1;
    b.r0 = 1.5;
    b.current = 4;
    b.rRef = 0.25;
    b.mode = 1;
    b.measDelay = 0.5;
    b.minimum = 0.0121;
    b.maximum = 0.0125;
    b.average = 0.0123;
    b.ambientTemp = 21.25;
    b.tc = 0.393;
    b.heating = 4.5;
    b.r0Unit = 0;
    b.rRefUnit = 2;
    b.minUnit = 2;
    b.maxUnit = 2;
    b.avgUnit = 2;
    // Values, unit codes and decimals are given per measurement. The values are in ohms, so 1500
    // with unit 0 prints as 1.500 kOhm.
    b.SetMeasurements({0.012345, 5.0, 1500.0}, {2, 1, 0}, {4, 0, 3});
    return b;
}

TEST(Burst, StoredLayoutAndRoundTrip)
{
    const CBurst b = SampleBurst();
    EXPECT_EQ(b.displayUnit, 2u);
    ArchiveWriter w;
    b.Serialize(w);
    const std::string &s = w.bytes();
    // 1 + 4 bytes for the length-prefixed "B_03", then 4 for status and 8 for date. The size line
    // adds the fixed fields, 5 more bytes, a 4-byte count and 10 bytes per measurement.
    const std::size_t fields = 1 + 4 + 4 + 8;  // after the base part: "B_03" name, status, date
    EXPECT_EQ(s.size(), fields + 4 + 4 + 4 + 8 + 4 + 8 + 4 + 8 * 7 + 5 + 4 + 3 * 10);
    EXPECT_EQ(ReadU32(s, fields), 3u);
    EXPECT_EQ(ReadU32(s, fields + 4), 3u);
    // 0x80000002 is measType 2 with bit 31 set for ref15.
    EXPECT_EQ(ReadU32(s, fields + 8), 0x80000002u) << "ref15 rides in bit 31 of the type word";

    ArchiveReader r(s);
    CBurst back;
    // Loads with version 1. atEnd shows every byte was consumed, and saving again gives identical
    // bytes.
    back.Serialize(r, 1);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.measType, 2u);
    EXPECT_EQ(back.ref15, 1u);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.ValueAt(2), 1500.0);
    EXPECT_EQ(back.ValueUnitAt(0), 2);
    EXPECT_EQ(back.ValueDecimalsAt(2), 3);
    EXPECT_EQ(back.heating, 4.5);
    EXPECT_EQ(back.avgUnit, 2);
    EXPECT_EQ(back.rRefUnit, 2);
    EXPECT_EQ(back.r0Unit, 0);
    ArchiveWriter again;
    back.Serialize(again);
    EXPECT_EQ(again.bytes(), s);
}

// What a view kept of a burst's measurements is known to be stale whenever they were replaced
// or the burst is another one, even one made where a freed burst lay.
TEST(Burst, RevisionChangesWithTheMeasurementsAndDiffersBetweenBursts)
{
    CBurst b = SampleBurst();
    const std::uint64_t first = b.Revision();
    b.SetMeasurements({0.012345, 5.0, 1500.0}, {2, 1, 0}, {4, 0, 3});
    EXPECT_NE(b.Revision(), first) << "the same values set again are still a replacement";

    ArchiveWriter w;
    b.Serialize(w);
    ArchiveReader r(w.bytes());
    CBurst loaded;
    const std::uint64_t made = loaded.Revision();
    loaded.Serialize(r, 1);
    EXPECT_NE(loaded.Revision(), made);
    EXPECT_NE(loaded.Revision(), b.Revision());
    // Two temporaries, possibly built at the same address, still get different revisions.
    EXPECT_NE(CBurst().Revision(), CBurst().Revision());
}

// The figures a burst keeps of its measurements are always those of the measurements it has:
// replaced by a program or by a load, they are worked out again.
TEST(Burst, ValueStatsFollowTheMeasurements)
{
    CBurst b = SampleBurst();
    b.SetMeasurements({1.0, 2.0, 3.0}, {0, 0, 0}, {3, 3, 3});
    EXPECT_EQ(b.ValueStats().Count(), 3u);
    EXPECT_DOUBLE_EQ(*b.ValueStats().Mean(), 2.0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN is skipped rather than counted: 4 values with a mean of (5 + 7 + 9 + 11) / 4 = 8.
    b.SetMeasurements({5.0, nan, 7.0, 9.0, 11.0}, {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3});
    EXPECT_EQ(b.ValueStats().Count(), 4u);
    EXPECT_EQ(b.ValueStats().Skipped(), 1u);
    EXPECT_DOUBLE_EQ(*b.ValueStats().Mean(), 8.0);
    EXPECT_DOUBLE_EQ(*b.ValueStats().Maximum(), 11.0);

    // The range [1, 3) covers the NaN and 7, so one value is counted and one skipped. [5, 5) is
    // empty. An end past the 5 values, or a begin after the end, throws.
    const SeriesStats part = b.ValueStats(1, 3);
    EXPECT_EQ(part.Count(), 1u);
    EXPECT_EQ(part.Skipped(), 1u);
    EXPECT_DOUBLE_EQ(*part.Minimum(), 7.0);
    EXPECT_EQ(b.ValueStats(5, 5).Count(), 0u);
    EXPECT_THROW(b.ValueStats(3, 6), std::out_of_range);
    EXPECT_THROW(b.ValueStats(3, 2), std::out_of_range);

    ArchiveWriter w;
    b.Serialize(w);
    CBurst loaded = SampleBurst();
    EXPECT_EQ(loaded.ValueStats().Count(), 3u);
    ArchiveReader r(w.bytes());
    // Loading replaces the 3 sample measurements, and the statistics follow the loaded set.
    loaded.Serialize(r, 1);
    EXPECT_EQ(loaded.ValueStats().Count(), 4u);
    EXPECT_DOUBLE_EQ(*loaded.ValueStats().Mean(), 8.0);
}

TEST(Burst, EmptyBurst)
{
    CBurst b;
    b.name = "Empty";
    b.SetMeasurements({}, {}, {});
    EXPECT_EQ(b.displayUnit, 0u);
    ArchiveWriter w;
    b.Serialize(w);
    ArchiveReader r(w.bytes());
    CBurst back;
    back.Serialize(r, 1);
    EXPECT_EQ(back.Count(), 0);
    const std::string d = back.GetDescription(kQX61);
    // The last 21 characters are the list header with its tab and CRLF, and no rows follow.
    EXPECT_EQ(d.substr(d.size() - 21), "Measurements List:\t\r\n");
}

TEST(Burst, BadCountsAreRefused)
{
    ArchiveWriter w;
    SampleBurst().Serialize(w);
    // The count sits after the 17 bytes of name, status and date plus one 4-byte word, and is
    // rewritten byte by byte, lowest byte first.
    const std::size_t countAt = 1 + 4 + 4 + 8 + 4;
    // All three counts must throw: 0xFFFFFFFF as a negative count, 4 as one more than stored, and
    // 0x7FFFFFFF as far past the data.
    for (std::uint32_t count :
         {0xFFFFFFFFu /* negative */, 4u /* one more than stored */, 0x7FFFFFFFu}) {
        std::string s = w.bytes();
        for (int i = 0; i < 4; ++i)
            s[countAt + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        ArchiveReader r(s);
        CBurst back;
        EXPECT_THROW(back.Serialize(r, 1), ArchiveError) << count;
    }
}

TEST(Burst, Accessors)
{
    const CBurst b = SampleBurst();
    // The third measurement comes at 2 × 0.5 s delay. Display values are in mOhm: 0.012345 Ohm
    // gives 12.345 and 1500 Ohm gives 1500000.
    EXPECT_EQ(b.TimeAt(2), 1.0);
    EXPECT_DOUBLE_EQ(b.DisplayValueAt(0), 12.345);
    EXPECT_DOUBLE_EQ(b.DisplayValueAt(2), 1500000.0);
    EXPECT_EQ(b.DisplayUnitText(), "mOhm");
    CBurst odd = SampleBurst();
    // An unknown display unit leaves values unscaled and gives no unit text.
    odd.displayUnit = 9;
    EXPECT_EQ(odd.DisplayValueAt(1), 5.0);
    EXPECT_EQ(odd.DisplayUnitText(), "");
}

TEST(Burst, Texts)
{
    CBurst b = SampleBurst();
    // Current code 4 reads as 100 mA and mode 1 as Pulsed. measType 2 with ref15 set gives the 15°
    // text; with ref15 cleared it gives the 20° text.
    EXPECT_EQ(b.CycleText(), "3 measurements - Delay between measurements: 0.5 s");
    EXPECT_EQ(b.CurrentText(), "100 mA - Pulsed - Rref= 0.25 Ohm");
    EXPECT_EQ(b.TypeText(), "R @ 15\xB0"
                            "C - Tc = 0.393 %/\xB0"
                            "C");
    EXPECT_EQ(b.GetSummary(),
              "3 measurements - Delay between measurements: 0.5 s - Current: 100 mA - Pulsed - "
              "Rref= 0.25 Ohm\"");
    b.ref15 = 0;
    EXPECT_EQ(b.TypeText(), "R @ 20\xB0"
                            "C - Tc = 0.393 %/\xB0"
                            "C");
    b.measType = 3;
    EXPECT_EQ(b.TypeText(), "Heating measurement - Rt = 1.5 Ohm");
    b.measType = 1;
    EXPECT_EQ(b.TypeText(), "Absolutes - R0 = 1.5 Ohm");
    // Type 4 has no text, mode 3 reads "unknown", and current 7 switches to the external form.
    b.measType = 4;
    EXPECT_EQ(b.TypeText(), "");
    b.mode = 3;
    EXPECT_EQ(b.CurrentText(), "100 mA - unknown - Rref= 0.25 Ohm");
    b.current = 7;
    EXPECT_EQ(b.CurrentText(), "Extern - Rref = 0.25 Ohm");
}

TEST(Burst, DescriptionWithBothSeparators)
{
    const CBurst b = SampleBurst();
    const std::string expected =
        "Burst\tB_03\r\n"
        "\r\n"
        "Measurements Cycle:\t3 measurements - Delay between measurements: 0.5 s\r\n"
        "Current:\t100 mA - Pulsed - Rref= 0.25 Ohm\r\n"
        "Measurements type:\tR @ 15\xB0"
        "C - Tc = 0.393 %/\xB0"
        "C\r\n"
        "Ambiant Temp\xE9rature:\t21.2 \xB0"
        "C\r\n"
        "\r\n"
        "Maximum:\t12.5     mOhm\r\n"
        "Minimum:\t12.1     mOhm\r\n"
        "Average:\t12.3     mOhm\r\n"
        "\r\n"
        "Measurements List:\t\r\n"
        "     0.0 s\t 12.3450\tmOhm\r\n"
        "     0.5 s\t       5\t Ohm\r\n"
        "     1.0 s\t   1.500\tkOhm\r\n";
    // The separator is global, so it is saved and restored around the checks.
    const char saved = GetDecimalSeparator();
    SetDecimalSeparator('.');
    EXPECT_EQ(b.GetDescription(kQX61), expected);
    SetDecimalSeparator(',');
    std::string withComma = b.GetDescription(kQX61);
    SetDecimalSeparator(saved);
    EXPECT_NE(withComma.find("     0,5 s\t       5\t Ohm\r\n"), std::string::npos) << withComma;
    EXPECT_NE(withComma.find(" 12,3450\tmOhm"), std::string::npos) << withComma;
    // The separator affects the measurement rows only; texts built with printf keep the point.
    EXPECT_NE(withComma.find("Rref= 0.25 Ohm"), std::string::npos) << "printf texts keep the point";
}

TEST(Burst, HostileDecimalsAndValues)
{
    CBurst b;
    b.SetMeasurements(
        {1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()},
        {1, 1, 7}, {255, 2, 2});
    // 255 decimals still print six, and an infinite or NaN value prints "Err". Unit code 7 leaves
    // only the space before an empty unit.
    EXPECT_EQ(b.ValueText(0, ' '), "1.000000  Ohm") << "255 decimals do not overflow the format";
    EXPECT_EQ(b.ValueText(1, ' '), "Err  Ohm");
    EXPECT_EQ(b.ValueText(2, ' '), "Err ");
    b.maximum = std::numeric_limits<double>::infinity();
    EXPECT_NE(b.GetDescription(kQX61).find("Maximum:\tErr  Ohm\r\n"), std::string::npos);
}

}  // namespace
