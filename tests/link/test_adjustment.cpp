// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustment of the ranges.
#include <cstring>

#include "link_fixture.h"

TEST_F(LinkTest, AdjustmentsSayWhetherTheyPassed)
{
    openSim();
    int32_t pass = -1;
    // 0x102 gives range 2 through its low byte, the same MOHM25 as the next call. pass is 1 for 10
    // against 10.002 and 0 for 10 against 20.
    ASSERT_EQ(QX50SetEtalonnageCal(0x102, 10.0f, 10.002f, &pass),
              0);  // only the low byte is the range
    EXPECT_EQ(pass, 1);
    ASSERT_EQ(QX50SetEtalonnageCal(2, 10.0f, 20.0f, &pass), 0);
    EXPECT_EQ(pass, 0);
    // Each adjustment is preceded by REM, and its values are sent with six decimals.
    EXPECT_EQ(
        traffic(),
        "REM\nADJ_EXEC? MOHM25,10.000000,10.002000\nREM\nADJ_EXEC? MOHM25,10.000000,20.000000\n");
    // Range 2's counter reads 1 after one passing and one failing adjustment.
    EXPECT_EQ(sim->adjustmentReport().counter[2], 1);

    // The point with the greater first value goes first, whichever order they come in.
    for (bool swapped : {false, true}) {
        sim->clearReceived();
        pass = -1;
        // Both argument orders send the same command, with the pair whose first value is 100
        // first.
        int32_t rc = swapped ? QX50SetEtalonnagePt100(0.0f, 100.0f, 100.0f, 138.5f, &pass)
                             : QX50SetEtalonnagePt100(100.0f, 138.5f, 0.0f, 100.0f, &pass);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(pass, 1);
        EXPECT_EQ(traffic(), "REM\nADJ_EXEC? PT100,100.000000,138.500000,0.000000,100.000000\n");
    }
}

TEST_F(LinkTest, AdjustmentInputReadsAValueOrAMessage)
{
    openSim();
    uint16_t range = 2;
    float value = 0;
    char text[16];
    ASSERT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), 0);
    EXPECT_EQ(range, 2);
    EXPECT_FLOAT_EQ(value, 10.002f);
    EXPECT_STREQ(text, "NO_ERR");
    EXPECT_EQ(traffic(), "REM\nADJ_IN? MOHM25\n");

    // An error code in place of a value gives value 0 and the code as text.
    reply("ADJ_IN?", "MOHM25,E12\r\n");
    ASSERT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), 0);
    EXPECT_STREQ(text, "E12");
    EXPECT_EQ(value, 0.0f);

    // With ',' as separator, "12,34" after the range's comma is read as one number, 12.34.
    QX50ComSetDecimalSeparator(',');
    reply("ADJ_IN?", "MOHM25,12,34\r\n");
    ASSERT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), 0);
    EXPECT_FLOAT_EQ(value, 12.34f);

    reply("ADJ_IN?", "OHM25,12V\r\n");
    // A buffer of 4 truncates NO_ERR to "NO_" and the terminator. OHM25 sets range 5, and "12V"
    // yields a large negative value.
    ASSERT_EQ(QX50AdjustIn(&range, &value, text, 4), 0);
    EXPECT_EQ(range, 5);
    EXPECT_LT(value, -3.0e38f);  // not a number
    EXPECT_STREQ(text, "NO_");

    range = 2;
    // An unrecognised range name sets range 17.
    reply("ADJ_IN?", "MOHM26,1.0\r\n");
    ASSERT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), 0);
    EXPECT_EQ(range, 17);

    range = 2;
    reply("ADJ_IN?", "MOHM25\r\n");
    // A reply without a value field returns -105.
    EXPECT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), -105);

    range = 8;
    sim->clearReceived();
    // Range 8 is refused with 17 before anything is sent.
    EXPECT_EQ(QX50AdjustIn(&range, &value, text, sizeof text), 17);
    EXPECT_EQ(traffic(), "");
}

TEST_F(LinkTest, ReportTextsBecomeUtf8WithinTheirFields)
{
    openSim();
    qxsim::AdjustmentReport report;
    report.text1 = "Z\x82RN";                       // "é" in code page 850
    report.text2 = std::string("AB\0CD", 5);        // a NUL ends the text
    report.serialNumber = std::string(20, '\x82');  // twenty "é": ten fit in UTF-8
    report.date = "17062025";
    report.offset[3] = 0.25f;
    report.gain[7] = 1.5f;
    report.counter[5] = 9;
    sim->setAdjustmentReport(report);

    // The text fields sit at 0, 20 and 40, 20 bytes each, and the date at 60. From 68 on, the
    // binary part matches the simulator's own encoding byte for byte.
    uint8_t r[QX50_ADJ_REPORT_SIZE];
    ASSERT_EQ(QX50GetRapport(r), 0);
    auto field = [&](int offset) { return std::string(reinterpret_cast<char *>(r + offset), 20); };
    // The code page 850 byte becomes the two UTF-8 bytes of é, and the field is padded with NULs
    // to 20.
    EXPECT_EQ(field(0), std::string("ZéRN") + std::string(15, '\0'));
    EXPECT_EQ(field(20), std::string("AB") + std::string(18, '\0'));
    std::string tenE;
    for (int i = 0; i < 10; ++i)
        tenE += "é";
    // Twenty é need 40 UTF-8 bytes, so only ten fit in 20, leaving no terminator.
    EXPECT_EQ(field(40), tenE);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(r + 60), 8), "17062025");
    auto wire = report.encode();
    EXPECT_EQ(std::memcmp(r + 68, wire.data() + 68, QX50_ADJ_REPORT_SIZE - 68), 0);
    float offset3;
    // offset[3] lies at 68 + 3 × 4 = 80, so offsets are 4-byte floats from 68.
    std::memcpy(&offset3, r + 68 + 12, 4);
    EXPECT_EQ(offset3, 0.25f);
    // Counters are single bytes starting at 132.
    EXPECT_EQ(r[132 + 5], 9);
}

TEST_F(LinkTest, AdjustmentDateIsASetting)
{
    openSim();
    EXPECT_EQ(QX50SetDateEtalonnage("01022026"), 0);
    EXPECT_EQ(sim->adjustmentReport().date, "01022026");
    EXPECT_EQ(QX50SetDateEtalonnage("32022026"), 4);  // the instrument's refusal
    EXPECT_EQ(boxes.size(), 1u);
    // Each date is sent between REM and ERR?. The instrument's refusal returns its error 4 and
    // raises one error box.
    EXPECT_EQ(traffic(), "REM\nADJ_DATE 01022026\nERR?\nREM\nADJ_DATE 32022026\nERR?\n");
}
