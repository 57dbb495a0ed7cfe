// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and blocks on the wire, the sound ones and the broken ones.
#include <cstring>

#include "link_fixture.h"

using qxsim::FaultKind;

namespace {

std::string bytes(const char *data, std::size_t size)
{
    return std::string(data, size);
}

}  // namespace

TEST_F(LinkTest, OutputSendsRemoteFirstAndSendLineSendsTheLineAlone)
{
    openSim();
    EXPECT_EQ(QX50Output("MEAS?"), 0);
    char line[81];
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_STREQ(line, "12.345,mOhm\n");
    EXPECT_EQ(QX50SendLine("MEAS?"), 0);
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_EQ(traffic(), "REM\nMEAS?\nMEAS?\n");
}

TEST_F(LinkTest, InputDropsCarriageReturnsAndCutsLongLines)
{
    openSim();
    char line[81];
    reply("Q1", "12,ABC\r\n");
    ASSERT_EQ(QX50SendLine("Q1"), 0);
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_STREQ(line, "12,ABC\n");

    // Cut at maxLength with success; the byte after the cut is dropped, the rest stays pending.
    reply("Q2", "ABCDEFGHIJ\n");
    ASSERT_EQ(QX50SendLine("Q2"), 0);
    EXPECT_EQ(QX50Input(line, 4, 3), 0);
    EXPECT_STREQ(line, "ABCD");
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_STREQ(line, "FGHIJ\n");

    // NUL bytes do not stop the line; the caller sees the text up to the first.
    reply("Q3", std::string("A\0B\n", 4));
    ASSERT_EQ(QX50SendLine("Q3"), 0);
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_EQ(bytes(line, 4), std::string("A\0B\n", 4));
}

TEST_F(LinkTest, InputTimesOutAndTakesOnlyWhatIsThereWithoutTimeOut)
{
    openSim();
    char line[81];
    auto start = Clock::now();
    EXPECT_EQ(QX50Input(line, 80, 1), -106);
    double waited = secondsSince(start);
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 3.0);

    start = Clock::now();
    EXPECT_EQ(QX50Input(line, 80, 0), -106);
    EXPECT_LT(secondsSince(start), 1.5);

    // A cut line: what came is kept, the missing line end is a time-out.
    reply("Q", "PART");
    ASSERT_EQ(QX50SendLine("Q"), 0);
    EXPECT_EQ(QX50Input(line, 80, 1), -106);
    EXPECT_STREQ(line, "PART");
}

TEST_F(LinkTest, PurgeDiscardsWhatIsPending)
{
    openSim();
    ASSERT_EQ(QX50SendLine("MEAS?"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(QX50PurgeComm(), 0);
    char line[81];
    EXPECT_EQ(QX50Input(line, 80, 0), -106);
}

struct BlockCase {
    const char *name;
    std::string wire;  // what the instrument sends
    uint16_t maxLength;
    int32_t result;
    std::string stored;  // what the caller's buffer holds
};

void PrintTo(const BlockCase &c, std::ostream *os)
{
    *os << c.name;
}

class BlockTest : public LinkTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, StoresNoMoreThanItsRoomAndLeavesNothingBehind)
{
    const BlockCase &c = GetParam();
    openSim();
    reply("BLK", c.wire);
    ASSERT_EQ(QX50SendLine("BLK"), 0);
    std::vector<char> buffer(c.maxLength + 8, '\x55');
    uint16_t length = 0xffff;
    EXPECT_EQ(QX50BlocInput(buffer.data(), c.maxLength, &length, 2), c.result);
    EXPECT_EQ(length, c.stored.size());
    EXPECT_EQ(std::string(buffer.data(), c.stored.size()), c.stored);
    for (std::size_t i = c.maxLength; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], '\x55') << "written past the room at " << i;
    // Nothing of the block passes for the next reply.
    char line[81];
    ASSERT_EQ(QX50SendLine("MEAS?"), 0);
    EXPECT_EQ(QX50Input(line, 80, 3), 0);
    EXPECT_STREQ(line, "12.345,mOhm\n");
}

const std::string eighteen = "ABCDEFGHIJKLMNOPQR";

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockTest,
    ::testing::Values(BlockCase{"declared", "#3018" + eighteen + "\r\n", 18, 0, eighteen},
                      BlockCase{"declaredLf", "#3018" + eighteen + "\n", 18, 0, eighteen},
                      BlockCase{"declaredOverRoom", "#3018" + eighteen + "\r\n", 10, 0,
                                eighteen.substr(0, 10)},
                      BlockCase{"declaredWithNul", std::string("#14A\0\0B\n", 8), 10, 0,
                                std::string("A\0\0B", 4)},
                      BlockCase{"lines", "#0A\r\nB\r\n\r\n", 20, 0, "A\nB\n\n"},
                      BlockCase{"linesOverRoom", "#0ABCDEF\r\nGHI\r\n\r\n", 4, 0, "ABCD"},
                      BlockCase{"linesFillRoomExactly", "#0AB\n\n", 4, 0, "AB\n\n"},
                      BlockCase{"emptyDeclared", "#10\r\n", 10, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkTest, BadBlockHeadersShowTheInstrumentErrorFirst)
{
    openSim();
    for (const std::string &wire :
         {"?3018" + eighteen + "\n", std::string("#X018\n"), "#3A18" + eighteen + "\n"}) {
        SCOPED_TRACE(wire);
        boxes.clear();
        reply("BLK", wire);
        sim->pushError(1);
        ASSERT_EQ(QX50Output("BLK"), 0);
        char buffer[32];
        uint16_t length = 0;
        EXPECT_EQ(QX50BlocInput(buffer, 18, &length, 2), -104);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("\n  BLK\n"), std::string::npos);
    }
}

TEST_F(LinkTest, BrokenBlocksEndWithinTheTimeOut)
{
    openSim();
    char buffer[32];
    uint16_t length = 0;
    // Announces far more than it sends.
    reply("BLK", "#9999999999" + eighteen);
    ASSERT_EQ(QX50SendLine("BLK"), 0);
    auto start = Clock::now();
    EXPECT_EQ(QX50BlocInput(buffer, 18, &length, 1), -106);
    EXPECT_LT(secondsSince(start), 4.0);
    EXPECT_EQ(length, 18);

    // Data without their line end, or with a line end buried in noise: the data are complete,
    // the wait for the end is bounded, and the noise does not pass for the next reply.
    for (const std::string &tail : {std::string(), std::string(3000, 'Z')}) {
        reply("BLK", "#3018" + eighteen + tail);
        ASSERT_EQ(QX50SendLine("BLK"), 0);
        start = Clock::now();
        length = 0;
        EXPECT_EQ(QX50BlocInput(buffer, 18, &length, 1), 0);
        EXPECT_LT(secondsSince(start), 3.0);
        EXPECT_EQ(length, 18);
        EXPECT_EQ(std::string(buffer, 18), eighteen);
    }

    // The device goes away in the middle of the data.
    qxsim::Fault f;
    f.kind = FaultKind::Vanish;
    f.command = "BLK";
    f.length = 8;
    reply("BLK", "#3018" + eighteen + "\n");
    sim->addFault(f);
    ASSERT_EQ(QX50SendLine("BLK"), 0);
    start = Clock::now();
    EXPECT_EQ(QX50BlocInput(buffer, 18, &length, 10), -100);
    EXPECT_LT(secondsSince(start), 5.0);
}
