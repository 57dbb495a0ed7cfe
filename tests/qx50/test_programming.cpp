// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/string_table.h"
#include "qx50/programming.h"
#include "separator.h"

#include <gtest/gtest.h>

namespace {

using Record = std::array<std::uint8_t, 14>;

// Writes the word low byte first: 1500 (0x05DC) is stored as 0xDC, then 0x05. The record parser
// has to read each pair in that order for the values the tests expect to come back.
void PutWord(Record &r, std::size_t offset, int word)
{
    r[offset] = static_cast<std::uint8_t>(word & 0xFF);
    r[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

// mode 3 (AUTO), metal 2 (aluminium), range 5, display on; threshold 1 high, active, ohm,
// 2 decimals, beeper low, Fahrenheit; threshold 2 low, inactive, mohm, 0 decimals, beeper off,
// ambient from the probe.
Record SampleRecord()
{
    // Value-initialised, so byte 3 and every bit not set below stay zero.
    Record r{};
    r[0] = 0x03 | (0x02 << 2) | (0x05 << 4) | 0x80;
    r[1] = 0x01 | 0x02 | 0x04 | (2 << 3) | (1 << 5) | 0x80;
    r[2] = (0 << 3) | (2 << 5) | 0x80;
    // The words at offsets 4 to 12 hold the two threshold values (1500 each), the reference
    // temperature (2000, read back as 20.00 °C), the ambient temperature (65535) and the
    // coefficient (393, read back as 3.93).
    PutWord(r, 4, 1500);
    PutWord(r, 6, 1500);
    PutWord(r, 8, 2000);
    PutWord(r, 10, 65535);
    PutWord(r, 12, 393);
    return r;
}

// A choice in every group and numbers in every text: what a send accepts.
ProgrammingValues ValidValues()
{
    // Groups use zero-based choices. The plan turns them into the instrument's numbers, one higher
    // for mode, range and metal: measurementType 2 becomes mode 3, range 4 becomes range 5, metal
    // 2 becomes metal 3.
    ProgrammingValues v;
    v.measurementType = 2;
    v.range = 4;
    v.temperatureDisplay = 1;
    v.temperatureUnit = 0;
    v.referenceTemperature = "20.0";
    v.ambientSource = 0;
    v.ambientTemperature = "23.5";
    v.metal = 2;
    v.alpha = "4.1";
    // The first threshold turns into a plan limit that is active, high, not in Ohm (unit 0) and
    // buzzer 1. The second, with unit 1, gives unitOhm 1, high 0 and buzzer 2.
    v.thresholds[0] = {1, "12.5", 1, 0, 1};
    v.thresholds[1] = {0, "0", 0, 1, 2};
    v.lock = 1;
    return v;
}

}  // namespace

// The record counts its codes from 1 and the values count from 0, so mode 3, metal 2 and range 5
// arrive as 2, 1 and 4. A set flag bit arrives as 1.
TEST(Programming, RecordFieldsReachEveryMember)
{
    ScopedSeparator point('.');
    const ProgrammingValues v = ValuesFromProgrammingRecord(SampleRecord(), '.');
    EXPECT_EQ(v.measurementType, 2);
    EXPECT_EQ(v.metal, 1);
    EXPECT_EQ(v.range, 4);
    EXPECT_EQ(v.temperatureDisplay, 1);
    EXPECT_EQ(v.temperatureUnit, 1);
    EXPECT_EQ(v.ambientSource, 1);
    const ThresholdValues &t1 = v.thresholds[0];
    EXPECT_EQ(t1.way, 1);
    EXPECT_EQ(t1.on, 1);
    EXPECT_EQ(t1.unit, 1);
    EXPECT_EQ(t1.beeper, 1);
    // Threshold 1 carries 2 decimals, so 1500 reads as "15.00". Threshold 2 carries none and reads
    // as "1500".
    EXPECT_EQ(t1.value, "15.00");
    const ThresholdValues &t2 = v.thresholds[1];
    EXPECT_EQ(t2.way, 0);
    EXPECT_EQ(t2.on, 0);
    EXPECT_EQ(t2.unit, 0);
    EXPECT_EQ(t2.beeper, 2);
    EXPECT_EQ(t2.value, "1500");
    // 20.00 degrees Celsius shown in Fahrenheit.
    EXPECT_EQ(v.referenceTemperature, "68.0");
    // The coefficient word 393 is shown with two decimals.
    EXPECT_EQ(v.alpha, "3.93");
}

// Clearing bit 7 of byte 1 switches the unit to Celsius, so the reference reads 20,0 here instead
// of the 68,0 of Fahrenheit.
TEST(Programming, NumbersTakeTheUserSeparatorAndTemperaturesAreUnsigned)
{
    Record r = SampleRecord();
    r[1] &= 0x7F;  // Celsius
    const ProgrammingValues comma = ValuesFromProgrammingRecord(r, ',');
    EXPECT_EQ(comma.thresholds[0].value, "15,00");
    EXPECT_EQ(comma.alpha, "3,93");
    EXPECT_EQ(comma.referenceTemperature, "20,0");
    // 65535 is read as the unsigned 655.35 and rounded to one decimal. A signed read would have
    // given a value just below zero.
    EXPECT_EQ(comma.ambientTemperature, "655,4");
    EXPECT_EQ(ValuesFromProgrammingRecord(r, '.').ambientTemperature, "655.4");
}

// An all-zero record has code 0 in every group, and 0 has no choice below it, so each group
// reports -1. A zero threshold still shows as "0".
TEST(Programming, EmptyFieldsOfTheRecordLeaveTheirGroupsWithoutChoice)
{
    const ProgrammingValues v = ValuesFromProgrammingRecord(Record{}, '.');
    EXPECT_EQ(v.measurementType, -1);
    EXPECT_EQ(v.metal, -1);
    EXPECT_EQ(v.range, -1);
    EXPECT_EQ(v.thresholds[0].value, "0");
}

// The user's separator is a comma here, yet every number text in the plan comes out with a point
// for the instrument.
TEST(Programming, ValidValuesBecomeTheArgumentsOfTheCalls)
{
    ScopedSeparator comma(',');
    ProgrammingValues v = ValidValues();
    v.alpha = "4,1";
    v.referenceTemperature = "20,5";
    v.thresholds[0].value = "12,5";
    const auto checked = CheckProgramming(v);
    ASSERT_TRUE(std::holds_alternative<ProgrammingPlan>(checked));
    const ProgrammingPlan &plan = std::get<ProgrammingPlan>(checked);
    EXPECT_EQ(plan.mode, 3);
    EXPECT_EQ(plan.range, 5);
    EXPECT_EQ(plan.metal, 3);
    EXPECT_EQ(plan.alpha, "4.1");
    // compensation follows temperatureDisplay, fahrenheit follows temperatureUnit and
    // ambientMeasured follows ambientSource, each passed on as its 0 or 1.
    EXPECT_EQ(plan.compensation, 1);
    EXPECT_EQ(plan.referenceTemperature, "20.5");
    EXPECT_EQ(plan.fahrenheit, 0);
    EXPECT_EQ(plan.ambientMeasured, 0);
    EXPECT_EQ(plan.ambientTemperature, "23.5");
    EXPECT_EQ(plan.limits[0].active, 1);
    // "12,5", parsed under the comma separator, gives the float 12.5.
    EXPECT_FLOAT_EQ(plan.limits[0].value, 12.5f);
    EXPECT_EQ(plan.limits[0].unitOhm, 0);
    EXPECT_EQ(plan.limits[0].high, 1);
    EXPECT_EQ(plan.limits[0].buzzer, 1);
    // Unit 1 of the second threshold becomes unitOhm 1, way 0 becomes high 0, and beeper 2 passes
    // through unchanged.
    EXPECT_EQ(plan.limits[1].unitOhm, 1);
    EXPECT_EQ(plan.limits[1].high, 0);
    EXPECT_EQ(plan.limits[1].buzzer, 2);
    EXPECT_EQ(plan.locked, 1);
}

// Pairs one spoilt field of the valid values with the refusal it must bring.
struct RefusalCase {
    const char *name;
    void (*spoil)(ProgrammingValues &);
    int id;             // string number, 0 for a refusal that explains itself
    std::int32_t code;  // library code whose text follows a numbered message
};

class ProgrammingRefusals : public testing::TestWithParam<RefusalCase> {};

// Each case starts from values the send test accepts, so the spoilt field alone decides the
// refusal.
TEST_P(ProgrammingRefusals, NothingIsPlannedAndTheReasonIsGiven)
{
    ScopedSeparator point('.');
    ProgrammingValues v = ValidValues();
    GetParam().spoil(v);
    const auto checked = CheckProgramming(v);
    ASSERT_TRUE(std::holds_alternative<ProgrammingRefusal>(checked));
    const ProgrammingRefusal &refusal = std::get<ProgrammingRefusal>(checked);
    EXPECT_EQ(refusal.id, GetParam().id);
    EXPECT_EQ(refusal.code, GetParam().code);
    // A numbered refusal leaves its text empty for the string table to fill, and a refusal with id
    // 0 must carry its own text. The single comparison checks both.
    EXPECT_EQ(refusal.text.empty(), GetParam().id != 0);
}

// Missing choices are -1, as the record parser gives them. The numbered cases pair a string id
// with library code 4 for a missing group choice, or with code 11 for a temperature or alpha text.
// "655.4", which an ambient word of 65535 reads as, cannot be sent back. "nan", "inf" and "2O"
// fail as numbers, and a beeper of 3, a threshold of 25001 and one of -1 are refused with their
// own text.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProgrammingRefusals,
    testing::Values(
        RefusalCase{"NoMeasurementType", [](ProgrammingValues &v) { v.measurementType = -1; }, 0,
                    0},
        RefusalCase{"NoRange", [](ProgrammingValues &v) { v.range = -1; }, 0, 0},
        RefusalCase{"NoAmbientSource", [](ProgrammingValues &v) { v.ambientSource = -1; },
                    IDS_AMBIENT_TEMPERATURE_ERROR, 4},
        RefusalCase{"NoTemperatureUnit", [](ProgrammingValues &v) { v.temperatureUnit = -1; },
                    IDS_TEMPERATURE_UNIT_ERROR, 4},
        RefusalCase{"EmptyReference", [](ProgrammingValues &v) { v.referenceTemperature = ""; },
                    IDS_TEMPERATURE_SETTING_ERROR, 11},
        RefusalCase{"LongAmbient", [](ProgrammingValues &v) { v.ambientTemperature = "655.4"; },
                    IDS_TEMPERATURE_SETTING_ERROR, 11},
        RefusalCase{"LongAlpha", [](ProgrammingValues &v) { v.alpha = "3.9312"; },
                    IDS_ALPHA_SETTING_ERROR, 11},
        RefusalCase{"NoMetal", [](ProgrammingValues &v) { v.metal = -1; }, 0, 0},
        RefusalCase{"ReferenceNotNumber",
                    [](ProgrammingValues &v) { v.referenceTemperature = "2O"; }, 0, 0},
        RefusalCase{"AmbientNotNumber", [](ProgrammingValues &v) { v.ambientTemperature = "nan"; },
                    0, 0},
        RefusalCase{"AlphaNotNumber", [](ProgrammingValues &v) { v.alpha = "inf"; }, 0, 0},
        RefusalCase{"NoThresholdUnit", [](ProgrammingValues &v) { v.thresholds[1].unit = -1; },
                    IDS_THRESHOLD_UNIT_ERROR, 4},
        RefusalCase{"NoThresholdWay", [](ProgrammingValues &v) { v.thresholds[0].way = -1; },
                    IDS_THRESHOLD_WAY_ERROR, 4},
        RefusalCase{"NoBeeper", [](ProgrammingValues &v) { v.thresholds[1].beeper = 3; }, 0, 0},
        RefusalCase{"EmptyThreshold", [](ProgrammingValues &v) { v.thresholds[1].value = ""; }, 0,
                    0},
        RefusalCase{"ThresholdNotNumber",
                    [](ProgrammingValues &v) { v.thresholds[0].value = "12x"; }, 0, 0},
        RefusalCase{"ThresholdTooLarge",
                    [](ProgrammingValues &v) { v.thresholds[1].value = "25001"; }, 0, 0},
        RefusalCase{"ThresholdNegative", [](ProgrammingValues &v) { v.thresholds[0].value = "-1"; },
                    0, 0}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });
