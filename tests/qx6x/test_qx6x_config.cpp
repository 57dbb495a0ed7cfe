// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/qx6x.h"

#include "bytes.h"
#include "common/archive.h"

#include <gtest/gtest.h>

namespace {

// Copies the encoded record into a string so that the byte readers and plain string comparisons
// can work on it.
std::string RecordOf(const CQX6x &c)
{
    const auto r = c.EncodeRecord();
    return std::string(reinterpret_cast<const char *>(r.data()), r.size());
}

// A new configuration's record, read back at the stored offsets.
TEST(QX6xConfig, DefaultRecordAtItsOffsets)
{
    const std::string r = RecordOf(CQX6x());
    // The three tables below cover all 234 bytes with no gap or overlap: 25 four-byte, 16
    // eight-byte and 3 two-byte fields. A field that is moved, resized or added therefore shows up
    // as a wrong value at some offset.
    ASSERT_EQ(r.size(), 234u);
    struct U32 {
        std::size_t at;
        std::uint32_t v;
    };
    for (U32 f : {U32{0, 1}, {4, 3},   {8, 1},   {12, 0},  {16, 3},  {28, 2},  {32, 0},
                  {66, 0},   {70, 0},  {74, 0},  {86, 2},  {90, 0},  {94, 0},  {114, 0},
                  {126, 10}, {130, 0}, {134, 1}, {146, 1}, {158, 1}, {162, 0}, {174, 1},
                  {186, 1},  {198, 1}, {210, 1}, {230, 0}})
        EXPECT_EQ(ReadU32(r, f.at), f.v) << "offset " << f.at;
    struct F64 {
        std::size_t at;
        double v;
    };
    for (F64 f : {F64{20, 100.0},
                  {38, 0.5},
                  {46, 0.5},
                  {54, 1.0},
                  {78, 100.0},
                  {98, 25.0},
                  {106, 60.0},
                  {118, 0.4},
                  {138, 11000.0},
                  {150, 100.0},
                  {166, -100.0},
                  {178, 1.0},
                  {190, 250.0},
                  {202, 0.0},
                  {214, 1000.0},
                  {222, 1.0}})
        EXPECT_EQ(ReadF64(r, f.at), f.v) << "offset " << f.at;
    // measCount at 36 defaults to 0, which the summary shows as Unlimited. Offset 62 holds
    // memoryOn and 64 the carrier word of differenceOn.
    EXPECT_EQ(ReadU16(r, 36), 0);
    EXPECT_EQ(ReadU16(r, 62), 0);
    EXPECT_EQ(ReadU16(r, 64), 0);
}

TEST(QX6xConfig, EveryFieldLandsAtItsOwnOffset)
{
    CQX6x c;
    c.current = 7;
    c.range = 9;
    c.autoRange = 0;
    c.mode = 2;
    c.extRange = 1;
    c.rRef = 12.5;
    c.rRefUnit = 3;
    c.vRef = 1;
    c.measCount = 4321;
    c.startDelay = 1.5;
    c.settlingTime = 2.5;
    c.measDelay = 3.5;
    c.memoryOn = 1;
    c.clamp = 2;
    c.relMode = 2;
    c.r0Source = 1;
    c.r0 = 4.25;
    c.r0Unit = 0;
    c.tempMeas = 2;
    c.tempSource = 1;
    c.fixedTemp = 21.5;
    c.tempPeriod = 30.0;
    c.metal = 2;
    c.alpha = 0.39;
    c.rtIndex = 4;
    c.alarmsOn = 1;
    c.lim1High = 0;
    c.lim1Value = 5.5;
    c.lim1Unit = 2;
    c.lim1Hyst = 0.5;
    c.lim1HystUnit = 3;
    c.lim2High = 1;
    c.lim2Value = 6.5;
    c.lim2Unit = 0;
    c.lim2Hyst = 0.25;
    c.lim2HystUnit = 2;
    c.anaHigh = 99.0;
    c.anaHighUnit = 2;
    c.anaLow = 1.0;
    c.anaLowUnit = 3;
    c.cableLength = 12.0;
    c.strands = 7.0;
    c.perKmOn = 1;
    c.differenceOn = 1;
    const std::string r = RecordOf(c);
    // These spot checks cover fields at both ends of the record and all three 16-bit words.
    EXPECT_EQ(ReadU32(r, 0), 7u);
    EXPECT_EQ(ReadU32(r, 4), 9u);
    EXPECT_EQ(ReadF64(r, 20), 12.5);
    EXPECT_EQ(ReadU16(r, 36), 4321);
    EXPECT_EQ(ReadF64(r, 54), 3.5);
    EXPECT_EQ(ReadU16(r, 62), 1);
    EXPECT_EQ(ReadU16(r, 64), 1) << "differenceOn travels in the carrier";
    EXPECT_EQ(ReadF64(r, 78), 4.25);
    EXPECT_EQ(ReadF64(r, 118), 0.39);
    EXPECT_EQ(ReadU32(r, 126), 4u);
    EXPECT_EQ(ReadF64(r, 166), 6.5);
    EXPECT_EQ(ReadU32(r, 210), 3u);
    EXPECT_EQ(ReadF64(r, 222), 7.0);
    EXPECT_EQ(ReadU32(r, 230), 1u);

    // Decoding and re-encoding must give back the same 234 bytes, which also covers the fields the
    // spot checks skip.
    CQX6x back;
    back.DecodeRecord(r);
    EXPECT_EQ(RecordOf(back), r);
    EXPECT_EQ(back.differenceOn, 1u);
    EXPECT_EQ(back.memoryOn, 1);
    EXPECT_EQ(back.lim2HystUnit, 2u);
    EXPECT_EQ(back.tempPeriod, 30.0);
}

TEST(QX6xConfig, CarrierAndMemoryOnLoad)
{
    std::string r = RecordOf(CQX6x());
    r[62] = 2;  // memoryOn 2
    CQX6x c;
    // differenceOn starts at 1 so that the test shows decoding sets it from the carrier word
    // instead of keeping the old value.
    c.differenceOn = 1;
    c.DecodeRecord(r);
    EXPECT_EQ(c.memoryOn, 1) << "any non-zero memoryOn loads as 1";
    EXPECT_EQ(c.differenceOn, 0u) << "a carrier of 0 loads with differenceOn 0";
}

TEST(QX6xConfig, CopyKeepsRecordButNotRtMemory)
{
    // rtMemory is changed before the copy so the check below can tell a copied memory from a fresh
    // one. The copy gets InitialRtMemory, while the name, creation value and record fields carry
    // over.
    CQX6x a("Cnf7");
    a.created = {0, 40000.25};
    a.lim1Value = 3.25;
    a.differenceOn = 1;
    a.rtMemory[3] = 123.0;
    CQX6x b(a);
    EXPECT_EQ(b.name, "Cnf7");
    EXPECT_EQ(b.created, a.created);
    EXPECT_EQ(b.lim1Value, 3.25);
    EXPECT_EQ(b.differenceOn, 1u);
    EXPECT_EQ(b.rtMemory, CQX6x::InitialRtMemory());
}

TEST(QX6xConfig, SummaryAndCycle)
{
    CQX6x c;
    // measCount 0 shows as Unlimited and mode 0 as Continuous. With that mode and the default
    // current, the cycle includes the current setting time.
    EXPECT_EQ(c.GetSummary(),
              "Current :  100 uA Continuous - Range :  200 Ohm - Measurements cycle :  Unlimited - "
              "Delay: 0.5 s - Current setting time: 0.5 s - Delay between measurements: 1.0 s");
    // Pulsed mode drops the setting time. Range 9 has no label, leaving a blank after the colon.
    c.measCount = 25;
    c.mode = 1;
    c.range = 9;
    EXPECT_EQ(c.GetSummary(),
              "Current :  100 uA Pulsed - Range :   - Measurements cycle :  25 measurements - "
              "Delay: 0.5 s - Delay between measurements: 1.0 s");
    c.mode = 0;
    // With current 7 the setting time is left out even in continuous mode.
    c.current = 7;
    EXPECT_EQ(c.CycleText(), "25 measurements - Delay: 0.5 s - Delay between measurements: 1.0 s");
    c.current = 42;
    c.mode = 42;
    // A current and a mode that have no label print nothing instead of failing.
    EXPECT_EQ(c.GetSummary().substr(0, 16), "Current :    - R");
}

// Each row is a tab-separated label and value ending in CR LF. Each "\xB0" literal is closed
// before "C", because otherwise the hex escape would take the C as a further hex digit.
TEST(QX6xConfig, DefaultDescription)
{
    CQX6x c("Cnf1");
    EXPECT_EQ(c.GetDescription(kQX61), "Configuration\tCnf1\r\n"
                                       "Current:\t100 uA - Continuous\r\n"
                                       "Range:\t200 Ohm AUTO\r\n"
                                       "Measurements cycle:\tUnlimited - Delay: 0.5 s - Current "
                                       "setting time: 0.5 s - Delay between "
                                       "measurements: 1.0 s\r\n"
                                       "Memory:\tOFF\r\n"
                                       "Limit 1:\tOFF\r\n"
                                       "Limit 2:\tOFF\r\n"
                                       "Relative Measurements:\tOFF   \r\n"
                                       "Analog Limitation:\tOFF\r\n"
                                       "Analog Output:\tR(0V) = 0.00  Ohm  R(2.5V)= 250.00  Ohm\r\n"
                                       "Display Ohm/km:\tOFF\r\n"
                                       "Temp\xE9rature compensation:\tOFF\r\n"
                                       "Ambiant Temperature:\tmeasured, period 60 s\r\n"
                                       "Material Temp. Coeff.:\t0.3931% / \xB0"
                                       "C  <Cu>\r\n"
                                       "Rt Memory:\tAuto\r\n");
}

TEST(QX6xConfig, DescriptionRowsThatDependOnFields)
{
    CQX6x c("X");
    c.current = 7;
    c.rRef = 2.5;
    c.rRefUnit = 1;
    c.vRef = 1;
    c.extRange = 0;
    c.autoRange = 0;
    c.alarmsOn = 1;
    c.lim2High = 0;
    c.relMode = 2;
    c.r0Source = 1;
    c.r0 = 3.14159;
    c.r0Unit = 2;
    c.perKmOn = 1;
    c.tempMeas = 1;
    c.tempSource = 1;
    c.metal = 2;
    c.alpha = 0.39;
    c.rtIndex = 3;
    c.differenceOn = 1;
    // With current 7 the current row names the external reference instead of a current. With
    // alarms on, the limit rows show the default limits of 11000 Ohm and -100 Ohm. The
    // compensation row and the Special function row depend on the model passed in.
    const std::string d = c.GetDescription(kQX62R15);
    for (const char *row :
         {"Current:\tEXTERN, Rref = 2.5  Ohm, VRef = 1 V\r\n", "Range:\t0.02 * Rref\r\n",
          "Limit 1:\t11000  Ohm High - Hysteresis: 100  Ohm\r\n",
          "Limit 2:\t-100  Ohm Low - Hysteresis: 1  Ohm\r\n",
          "Relative Measurements:\t(R-R0)/R0    - Ro Fixed  -  3.14  mOhm\r\n",
          "Display Ohm/km:\tON - Cable Length : 1000.000000 m - 1.000000 Strand<s>\r\n",
          "Temp\xE9rature compensation:\tResistance @ 15 \xB0"
          "C\r\n",
          "Ambiant Temperature:\tFixed  25 \xB0"
          "C\r\n",
          "Material Temp. Coeff.:\tOTHER -  0.3900 %/\xB0"
          "C \r\n",
          "Rt Memory:\tRt 3\r\n", "Special function:\tDifference\r\n"})
        EXPECT_NE(d.find(row), std::string::npos) << row << "\nin\n" << d;

    // The first model has no Special function row and compensates at 20 degrees instead of 15.
    EXPECT_EQ(c.GetDescription(kQX61).find("Special function:"), std::string::npos);
    EXPECT_NE(c.GetDescription(kQX61).find("Resistance @ 20 \xB0"
                                           "C"),
              std::string::npos);
    c.differenceOn = 0;
    // On this model differenceOn 0 is shown as None rather than the row being left out.
    EXPECT_NE(c.GetDescription(kQX62).find("Special function:\tNone\r\n"), std::string::npos);
}

}  // namespace
