// SPDX-License-Identifier: GPL-3.0-or-later
// Programming the measuring set-up.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "../support/comma_locale.h"
#include "link_fixture.h"

using qxsim::FaultKind;

TEST_F(LinkTest, SettingsGoOutAsTheInstrumentWritesThem)
{
    openSim();
    // Each call must send exactly its line between REM and ERR?. In the table, unit 0 gives MOHM
    // and 1 gives OHM; beeper 1, 7 and 0 give BUZ_LO, BUZ_NONE and BUZ_HI; CFG mode 3 gives AUTO
    // and 1 gives ASELF; limit values carry six decimals.
    struct Case {
        std::function<int32_t()> call;
        const char *line;
    } cases[] = {
        {[] { return QX50SetProgLimite(1, 1, 12.5f, 0, 1, 1); },
         "LIMIT 1,ON,12.500000,MOHM,HI,BUZ_LO"},
        {[] { return QX50SetProgLimite(2, 0, 0.0f, 1, 0, 7); },
         "LIMIT 2,OFF,0.000000,OHM,LO,BUZ_NONE"},
        {[] { return QX50SetProgLimite(2, 1, 25000.0f, 1, 0, 0); },
         "LIMIT 2,ON,25000.000000,OHM,LO,BUZ_HI"},
        {[] { return QX50SetProgGeneral(3, 5); }, "CFG AUTO,OHM25"},
        {[] { return QX50SetProgGeneral(1, 1); }, "CFG ASELF,MOHM5"},
        {[] { return QX50SetMetal(3, "4.10"); }, "METAL OTHER,4.10"},
        {[] { return QX50SetTCompensation(1, "20.5", 0); }, "TCOMPENSATION ON,20.5,CEL"},
        {[] { return QX50SetTAmbiant(0, "68", 1); }, "TAMBIANT ENTRY,68,FAR"},
        {[] { return QX50SetProgBloque(1); }, "LOC_PROG LOCK"},
        {[] { return QX50SetProgBloque(0); }, "LOC_PROG UNLOCK"},
    };
    for (const Case &c : cases) {
        sim->clearReceived();
        EXPECT_EQ(c.call(), 0) << c.line;
        EXPECT_EQ(traffic(), std::string("REM\n") + c.line + "\nERR?\n");
    }
    EXPECT_TRUE(boxes.empty());
    // QX50SetProgGeneral(1, 1) left mode 1 and range 1, METAL OTHER left metal 3, and limit 1
    // stays active with beeper 1.
    qxsim::ProgrammingState p = sim->programming();
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.range, 1);
    EXPECT_EQ(p.metal, 3);
    EXPECT_TRUE(p.limit1.active);
    EXPECT_EQ(p.limit1.beeper, 1);
}

TEST_F(LinkTest, BadArgumentsAreRefusedBeforeAnythingIsSent)
{
    openSim();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // pass starts at 5 to show that refused calibrations never write it.
    int32_t pass = 5;
    // Limit 3 is refused with 4. Limit values such as 30000, -0.5, NaN and infinity give 15. CFG
    // mode 0 gives 4, and range 8 or -1 gives 17. Texts holding LF, CR or ESC, a null pointer, or
    // 100 characters give 4. Calibration 8 gives 17, a non-finite calibration value gives 4, and
    // QX50SetSerialNb(1, 2) gives 11.
    struct Case {
        std::function<int32_t()> call;
        int32_t result;
    } cases[] = {
        {[] { return QX50SetProgLimite(3, 1, 12.5f, 0, 1, 1); }, 4},
        {[] { return QX50SetProgLimite(3, 1, 30000.0f, 0, 1, 1); }, 15},
        {[] { return QX50SetProgLimite(1, 1, -0.5f, 0, 1, 1); }, 15},
        {[&] { return QX50SetProgLimite(1, 1, nan, 0, 1, 1); }, 15},
        {[&] { return QX50SetProgLimite(1, 1, inf, 0, 1, 1); }, 15},
        {[] { return QX50SetProgGeneral(0, 3); }, 4},
        {[] { return QX50SetProgGeneral(2, 8); }, 17},
        {[] { return QX50SetProgGeneral(2, -1); }, 17},
        {[] { return QX50SetMetal(1, "3.93\nCLR_ALL_OBJECTS"); }, 4},
        {[] { return QX50SetMetal(1, nullptr); }, 4},
        {[] { return QX50SetTCompensation(1, "20\r", 0); }, 4},
        {[] {
             // The literal is split so that the digits are not read as part of the \x1b hex
             // escape.
             return QX50SetTAmbiant(1,
                                    "\x1b"
                                    "20",
                                    0);
         },
         4},
        {[] { return QX50SetTAmbiant(1, std::string(100, '2').c_str(), 0); }, 4},
        {[] { return QX50SetDateEtalonnage("0101\n2025"); }, 4},
        {[&] { return QX50SetEtalonnageCal(8, 1.0f, 1.0f, &pass); }, 17},
        {[&] { return QX50SetEtalonnageCal(2, nan, 1.0f, &pass); }, 4},
        {[&] { return QX50SetEtalonnagePt100(0.0f, 100.0f, inf, 138.5f, &pass); }, 4},
        {[] { return QX50SetSerialNb(1, 2); }, 11},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].call(), cases[i].result) << "case " << i;
    // Refusal comes before REM, so nothing at all reaches the wire.
    EXPECT_EQ(traffic(), "");
    EXPECT_EQ(pass, 5);
}

TEST_F(LinkTest, NumbersUseAPointWhateverTheLocale)
{
    {
        // CommaLocale switches the C locale to a decimal comma for this block only; the traffic
        // check after the block reads what was sent while it was active.
        CommaLocale comma;
        if (!comma.active())
            GTEST_SKIP() << "no locale with a decimal comma is available";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        openSim();
        int32_t pass = 0;
        EXPECT_EQ(QX50SetProgLimite(1, 1, 12.5f, 0, 1, 1), 0);
        EXPECT_EQ(QX50SetEtalonnageCal(3, 100.25f, 100.5f, &pass), 0);
    }
    // Both numbers go out with a point, and the ADJ_EXEC? calibration query has no ERR? after it.
    EXPECT_EQ(traffic(), "REM\nLIMIT 1,ON,12.500000,MOHM,HI,BUZ_LO\nERR?\nREM\nADJ_EXEC? "
                         "MOHM250,100.250000,100.500000\n");
}

TEST_F(LinkTest, InstrumentRefusalsAreShownAndReturned)
{
    openSim();
    EXPECT_EQ(QX50SetProgGeneral(1, 0), 17);  // the probe input is no measuring range
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\n  CFG ASELF,PT100\n"), std::string::npos);
    // Not sent at all: -1 in place of the transport's code.
    QX50CommClose();
    EXPECT_EQ(QX50SetMetal(1, "3.93"), -1);
    // The lock call fails with -1 in the same way once the port is closed.
    EXPECT_EQ(QX50SetProgBloque(1), -1);
}

TEST_F(LinkTest, ReadsTheProgrammingRecordAndTheKeypadLock)
{
    openSim();
    qxsim::ProgrammingState state;
    state.mode = 3;
    state.range = 6;
    state.limit1.active = true;
    state.limit1.value = 1250;
    state.limit1.decimals = 2;
    state.referenceTemperature = 2150;
    // The read must match the simulator's own encoding of this state byte for byte.
    sim->setProgramming(state);
    sim->setKeypadLocked(true);

    uint8_t record[QX50_PROG_RECORD_SIZE + 1];
    // A guard byte past the record shows that exactly QX50_PROG_RECORD_SIZE bytes are written.
    record[QX50_PROG_RECORD_SIZE] = 0xAA;
    ASSERT_EQ(QX50GetProgrammation(record), 0);
    auto want = state.encode();
    EXPECT_EQ(std::memcmp(record, want.data(), want.size()), 0);
    EXPECT_EQ(record[QX50_PROG_RECORD_SIZE], 0xAA);
    int32_t locked = -1;
    ASSERT_EQ(QX50GetProgBloque(&locked), 0);
    EXPECT_EQ(locked, 1);
    sim->setKeypadLocked(false);
    ASSERT_EQ(QX50GetProgBloque(&locked), 0);
    EXPECT_EQ(locked, 0);
    // PROG? is read with no ERR? after it, while each LOC_PROG? is followed by one.
    EXPECT_EQ(traffic(), "REM\nPROG?\nREM\nLOC_PROG?\nERR?\nREM\nLOC_PROG?\nERR?\n");

    qxsim::Fault f;
    f.kind = FaultKind::BlockLength;
    f.command = "PROG?";
    f.length = 13;
    // Three bad lengths cover all three tries, so the read returns 13 after three PROG? queries,
    // as TEST? does.
    f.times = 3;
    sim->addFault(f);
    sim->clearReceived();
    EXPECT_EQ(QX50GetProgrammation(record), 13);
    EXPECT_EQ(traffic(), "REM\nPROG?\nREM\nPROG?\nREM\nPROG?\n");
}
