// SPDX-License-Identifier: GPL-3.0-or-later
// The line hook: what it is given is what went over the wire, in order, both ways.
#include "link_fixture.h"

namespace {

// One hook call, holding its direction and exact bytes; the defaulted == lets whole vectors of
// lines be checked with EXPECT_EQ.
struct Line {
    int32_t direction;
    std::string bytes;
    bool operator==(const Line &) const = default;
};

// Lets gtest print a failing Line as "> " or "< " followed by its quoted bytes.
void PrintTo(const Line &line, std::ostream *os)
{
    *os << (line.direction == QX50_LINE_SENT ? "> " : "< ") << ::testing::PrintToString(line.bytes);
}

class LineHookTest : public LinkTest {
protected:
    void TearDown() override
    {
        // The hook holds this fixture as its user pointer, so it is unset before the base teardown
        // runs.
        QX50ComSetLineHook(nullptr, nullptr);
        LinkTest::TearDown();
    }

    // Registers onLine with this fixture as the user pointer; traffic before this call is not
    // recorded.
    void record() { QX50ComSetLineHook(&LineHookTest::onLine, this); }

    // The lines of one direction, each with its line feed: the bytes of the wire.
    std::string joined(int32_t direction) const
    {
        std::string bytes;
        for (const Line &line : lines)
            if (line.direction == direction)
                bytes += line.bytes + "\n";
        return bytes;
    }

    static void onLine(void *user, int32_t direction, const char *bytes, int32_t length)
    {
        // Copies exactly length bytes, so NULs and bytes past a terminator are kept.
        static_cast<LineHookTest *>(user)->lines.push_back(
            {direction, std::string(bytes, static_cast<std::size_t>(length))});
    }

    std::vector<Line> lines;
};

}  // namespace

TEST_F(LineHookTest, AWholeSessionIsTheTrafficOfBothSides)
{
    qxsim::Options options;
    options.randomMemorySeed = 7;
    startSim(options);
    // The hook is set before the open, so the opening REM and CL_ERR are the first two lines
    // recorded.
    record();
    ASSERT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    uint8_t directory[QX50_DIRECTORY_SIZE];
    ASSERT_EQ(QX50GetMemory(directory), 0);
    float value = 0;
    char unit[5];
    ASSERT_EQ(QX50GetMesure(&value, unit), 0);
    ASSERT_EQ(QX50CommClose(), 0);

    // Sent lines joined with line feeds must equal what the simulator received, and received lines
    // what it sent; this shows each line reaches the hook without its line feed.
    EXPECT_EQ(joined(QX50_LINE_SENT), sim->received());
    EXPECT_EQ(joined(QX50_LINE_RECEIVED), sim->sent());
    const Line opening[] = {{QX50_LINE_SENT, "REM"}, {QX50_LINE_SENT, "CL_ERR"}};
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], opening[0]);
    EXPECT_EQ(lines[1], opening[1]);
    // Each reply comes after the command that asked for it.
    const auto measure = std::find(lines.begin(), lines.end(), Line{QX50_LINE_SENT, "MEAS?"});
    ASSERT_NE(measure, lines.end());
    ASSERT_NE(measure + 1, lines.end());
    EXPECT_EQ(measure[1].direction, QX50_LINE_RECEIVED);
    EXPECT_EQ(measure[1].bytes.rfind("12.345,mOhm", 0), 0u) << measure[1].bytes;
    // Closing sends LOC as the very last line.
    EXPECT_EQ(lines.back(), (Line{QX50_LINE_SENT, "LOC"}));
}

TEST_F(LineHookTest, RepliesAreGivenAsTheyCame)
{
    openSim();
    record();
    const std::string eighteen = "ABCDEFGHIJKLMNOPQR";
    // A trailing CR is kept while the LF goes. At maxLength 4 the hook gets five bytes, the four
    // kept plus the next. A part with no line end is given when the time-out comes. A block is
    // given up to its line end even past maxLength, with its inner line ends included.
    struct Case {
        const char *name;
        std::string wire;
        std::string traced;
        bool block;
        int32_t maxLength;
    };
    const Case cases[] = {
        {"carriage return kept", "12,ABC\r\n", "12,ABC\r", false, 80},
        {"any byte", std::string("A\0\x01\xe9\n", 5), std::string("A\0\x01\xe9", 4), false, 80},
        {"cut line with the byte past its room", "ABCDEFGHIJ\n", "ABCDE", false, 4},
        {"part before the time-out", "PART", "PART", false, 80},
        {"declared block to its line end", "#3018" + eighteen + "\r\n", "#3018" + eighteen + "\r",
         true, 10},
        {"block of lines", "#0A\r\nB\r\n\r\n", "#0A\r\nB\r\n\r", true, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        reply("Q", c.wire);
        ASSERT_EQ(QX50SendLine("Q"), 0);
        char buffer[81];
        uint16_t length = 0;
        if (c.block)
            QX50BlocInput(buffer, static_cast<uint16_t>(c.maxLength), &length, 1);
        else
            QX50Input(buffer, c.maxLength, 1);
        const std::vector<Line> expected{{QX50_LINE_SENT, "Q"}, {QX50_LINE_RECEIVED, c.traced}};
        EXPECT_EQ(lines, expected);
        // Purging drops whatever the cut cases left unread, so it cannot leak into the next case.
        QX50PurgeComm();
    }
    // Nothing arrived: nothing to give.
    lines.clear();
    char buffer[81];
    // With nothing sent and a last argument of 0, Input returns QX50_ERR_NO_ANSWER and the hook is
    // never called.
    EXPECT_EQ(QX50Input(buffer, 80, 0), QX50_ERR_NO_ANSWER);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LineHookTest, TheErrorQueryAndNullTurnsItOff)
{
    openSim();
    record();
    sim->pushError(5);
    EXPECT_EQ(QX50CheckError(0), 5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Line{QX50_LINE_SENT, "ERR?"}));
    // Only the start of the reply is checked, since the text after "5," comes from the simulator.
    EXPECT_EQ(lines[1].bytes.rfind("5,", 0), 0u) << lines[1].bytes;

    // A null function turns the hook off even when the user pointer is not null.
    QX50ComSetLineHook(nullptr, this);
    lines.clear();
    EXPECT_EQ(QX50Output("MEAS?"), 0);
    char buffer[81];
    EXPECT_EQ(QX50Input(buffer, 80, 3), 0);
    EXPECT_TRUE(lines.empty());
}
