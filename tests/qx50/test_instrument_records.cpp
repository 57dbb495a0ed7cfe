// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/document.h"
#include "qx50/instrument_records.h"

#include <gtest/gtest.h>

TEST(InstrumentRecords, EveryFieldFindsItsPlace)
{
    // Two records: the first with every flag set, the second with none.
    const std::uint8_t records[2 * kInstrumentTestRecordSize] = {
        7,    0xFE, 0xFF, 0xC5, 0x34, 0x12, 0x78, 0x56, 0xD0, 0x07, 0xF4, 0x01,
        0x89, 0x01, 0xAA, 0xBB, 0x07, 0xFF, 8,    0x11, 0x00, 0x00, 0x01, 0x00,
        0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00,
    };
    CQX50Doc doc;
    doc.AddObject("first");
    // The given object number 12 goes into every test, and the object is appended after "first".
    doc.AddObjectFromRecords("Object  n\xB0"
                             "12",
                             12, records, 2);
    ASSERT_EQ(doc.GetObjects().size(), 2u);
    EXPECT_EQ(doc.GetObjects()[0].GetTestCount(), 0u);
    const auto &tests = doc.GetObjects()[1].GetTests();
    ASSERT_EQ(tests.size(), 2u);

    const CTest &a = tests[0];
    EXPECT_EQ(a.ObjectNumber(), 12);
    EXPECT_EQ(a.TestNumber(), 7);
    EXPECT_EQ(a.Type(), 2);
    EXPECT_EQ(a.Metal(), 3);
    EXPECT_EQ(a.Range(), 7);
    EXPECT_EQ(a.ThresholdFlags(1), 0x7F);
    EXPECT_EQ(a.ThresholdFlags(2), 0x45);
    EXPECT_EQ(a.TemperatureFlags(), CTest::kCompensation | CTest::kAmbientMeasured |
                                        CTest::kMetalMask | CTest::kFahrenheit);
    EXPECT_EQ(a.ThresholdValue(1), 0x1234);
    EXPECT_EQ(a.ThresholdValue(2), 0x5678);
    EXPECT_EQ(a.Tref(), 2000);
    EXPECT_EQ(a.Tamb(), 500);
    EXPECT_EQ(a.Alpha(), 393);
    // 07 FF reads as 0xFF07, which is shown as "Err7".
    EXPECT_EQ(a.Measured(), 0xFF07);  // zero-extended, not sign-extended
    EXPECT_EQ(a.MeasureText(), "Err7");
    // Reserved and comment have no record bytes and start empty.
    EXPECT_EQ(a.Reserved(), 0);
    EXPECT_EQ(a.Comment(), "");

    const CTest &b = tests[1];
    EXPECT_EQ(b.TestNumber(), 8);
    EXPECT_EQ(b.Type(), 1);
    EXPECT_EQ(b.Range(), 1);
    EXPECT_EQ(b.TemperatureFlags(), 0);
    EXPECT_EQ(b.ThresholdFlags(1), 0);
    EXPECT_EQ(b.Measured(), 6);
}
