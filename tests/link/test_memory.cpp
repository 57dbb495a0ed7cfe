// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument memory: directory, test records with their repairs, occupation, erasing.
#include <array>
#include <cstring>

#include "link_fixture.h"

using qxsim::FaultKind;
using qxsim::RecordBytes;

namespace {

RecordBytes record(uint8_t number, uint16_t value)
{
    // Mode, metal and range are fixed, so records differ only in their number and value.
    qxsim::TestRecord r;
    r.number = number;
    r.mode = 2;
    r.metal = 1;
    r.range = 3;
    r.value = value;
    return r.encode();
}

RecordBytes raw(uint8_t byte0, uint8_t byte1)
{
    // Starts from a valid record and overwrites its first two bytes, to check how the library
    // judges and repairs them.
    RecordBytes r = record(1, 1234);
    r[0] = byte0;
    r[1] = byte1;
    return r;
}

// Expected traffic for reading tests 1 to count of one object: each TEST? follows a REM, with no
// ERR? after it.
std::string testQueries(int object, int count)
{
    std::string s;
    for (int t = 1; t <= count; ++t)
        s += "REM\nTEST? " + std::to_string(object) + ", " + std::to_string(t) + "\n";
    return s;
}

}  // namespace

class MemoryTest : public LinkTest {
protected:
    void SetUp() override
    {
        // Every memory test starts with object 1 holding three records, object 3 holding two, and
        // object 2 empty.
        openSim();
        sim->setMemory({{1, {record(1, 100), record(2, 200), record(3, 300)}},
                        {3, {record(1, 5), record(2, 6)}}});
    }
};

TEST_F(MemoryTest, ReadsTheDirectoryAndEveryTestOfAnObject)
{
    uint8_t directory[QX50_DIRECTORY_SIZE];
    ASSERT_EQ(QX50GetMemory(directory), 0);
    // Byte 0 is the highest object in use (3, though only two objects are in use), and byte n is
    // the number of tests in object n.
    EXPECT_EQ(directory[0], 3);
    EXPECT_EQ(directory[1], 3);
    EXPECT_EQ(directory[2], 0);
    EXPECT_EQ(directory[3], 2);

    sim->clearReceived();
    // Room for four records, filled with 0xAA, shows that only three are written.
    std::vector<uint8_t> records(4 * QX50_TEST_RECORD_SIZE, 0xAA);
    ASSERT_EQ(QX50GetObjetAllTests(records.data(), 1), 0);
    EXPECT_EQ(traffic(), "REM\nMEMORY?\n" + testQueries(1, 3));
    auto memory = sim->memory();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(records.data() + i * QX50_TEST_RECORD_SIZE, memory[1][i].data(),
                              QX50_TEST_RECORD_SIZE),
                  0);
    EXPECT_EQ(records[3 * QX50_TEST_RECORD_SIZE], 0xAA);

    // An object in use without tests fills nothing; one past the highest in use is 4.
    std::fill(records.begin(), records.end(), 0xAA);
    EXPECT_EQ(QX50GetObjetAllTests(records.data(), 2), 0);
    EXPECT_EQ(records[0], 0xAA);
    EXPECT_EQ(QX50GetObjetAllTests(records.data(), 4), 4);
}

TEST_F(MemoryTest, TheCallersRoomLimitsTheRecordsRead)
{
    std::vector<uint8_t> records(3 * QX50_TEST_RECORD_SIZE, 0xAA);
    int32_t read = -1;
    // The third argument caps the count at 2 even though the object holds three, so only two TEST?
    // queries go out.
    ASSERT_EQ(QX50GetObjetAllTestsEx(records.data(), 1, 2, &read), 0);
    EXPECT_EQ(read, 2);
    EXPECT_EQ(records[2 * QX50_TEST_RECORD_SIZE], 0xAA);
    EXPECT_EQ(traffic(), "REM\nMEMORY?\n" + testQueries(1, 2));

    // The directory says more than 99 tests, and objects past 99 (byte 100 is not an object).
    std::string directory(101, '\0');
    directory[0] = static_cast<char>(200);
    directory[3] = static_cast<char>(250);
    directory[100] = 7;
    sim->setMemory({{3, std::vector<RecordBytes>(99, record(1, 1))}});
    // A definite-length block: '#', one digit saying the length has 3 digits, then 101 bytes of
    // data.
    reply("MEMORY?", "#3101" + directory + "\r\n");
    std::vector<uint8_t> all(99 * QX50_TEST_RECORD_SIZE);
    // Although byte 0 says 200 and object 3 claims 250 tests, reading 99 records still succeeds
    // and reads exactly 99.
    ASSERT_EQ(QX50GetObjetAllTestsEx(all.data(), 3, 99, &read), 0);
    EXPECT_EQ(read, 99);
}

TEST_F(MemoryTest, ObjectAndTestNumbersOutOfRangeAreRefused)
{
    uint8_t r[QX50_TEST_RECORD_SIZE];
    std::vector<uint8_t> records(99 * QX50_TEST_RECORD_SIZE);
    int32_t read = 0;
    // Objects must lie in 1 to 99 and test indexes below 99; a null buffer or negative room also
    // gives 4. None of these sends anything or changes memory.
    EXPECT_EQ(QX50GetObjetTest(r, 100, 0), 4);
    EXPECT_EQ(QX50GetObjetTest(r, 0, 0), 4);
    EXPECT_EQ(QX50GetObjetTest(r, 1, 99), 4);
    EXPECT_EQ(QX50GetObjetTest(nullptr, 1, 0), 4);
    EXPECT_EQ(QX50GetObjetAllTestsEx(records.data(), 1, -1, &read), 4);
    EXPECT_EQ(QX50GetObjetAllTestsEx(nullptr, 1, 5, &read), 4);
    EXPECT_EQ(QX50ClearObject(0), 4);
    EXPECT_EQ(QX50ClearObject(100), 4);
    EXPECT_EQ(traffic(), "");
    EXPECT_EQ(sim->memory().size(), 2u);

    // Reading a whole object asks for the directory before it judges the object, even one
    // that no directory could name; a directory that claims more than 99 objects changes nothing.
    std::string directory(101, '\0');
    directory[0] = static_cast<char>(250);
    // Objects 0, 100 and 250 each cost one MEMORY? before being refused with 4.
    for (int object : {0, 100, 250}) {
        reply("MEMORY?", "#3101" + directory + "\r\n");
        EXPECT_EQ(QX50GetObjetAllTests(records.data(), object), 4) << object;
    }
    EXPECT_EQ(traffic(), "REM\nMEMORY?\nREM\nMEMORY?\nREM\nMEMORY?\n");
}

TEST_F(MemoryTest, WrongBlockLengthsAreAskedAgainThreeTimes)
{
    qxsim::Fault f;
    f.kind = FaultKind::BlockLength;
    f.command = "TEST?";
    f.length = 16;
    // With times 0, every reply of all three tries has length 16, so the read gives up with 13
    // after three TEST? queries.
    f.times = 0;
    sim->addFault(f);
    uint8_t r[QX50_TEST_RECORD_SIZE];
    EXPECT_EQ(QX50GetObjetTest(r, 3, 0), 13);
    EXPECT_EQ(traffic(), testQueries(3, 1) + testQueries(3, 1) + testQueries(3, 1));

    // Longer than a record is as wrong as shorter; a right length on the second try is fine.
    sim->clearFaults();
    f.length = 20;
    // One bad 20-byte reply, then a right one: two queries, and the second succeeds.
    f.times = 1;
    sim->addFault(f);
    sim->clearReceived();
    EXPECT_EQ(QX50GetObjetTest(r, 3, 1), 0);
    // testQueries(3, 2) without its first query is "REM\nTEST? 3, 2\n", so index 1 is asked for as
    // test 2, twice in all.
    EXPECT_EQ(traffic(), testQueries(3, 2).substr(testQueries(3, 1).size()) + "REM\nTEST? 3, 2\n");
    EXPECT_EQ(std::memcmp(r, sim->memory()[3][1].data(), sizeof r), 0);
}

TEST_F(MemoryTest, IncoherentRecordsAreRepairedAndSaySo)
{
    // From the table: 0/0x15 and 100/0x25 get byte 0 set to 1; 1/0x00 and 5/0x05 get byte 1 set to
    // 0x15; 5/0x21 gets 0x25. Any repair returns 19, while 7/0x25 and 99/0xF7 pass unchanged with
    // 0.
    struct Case {
        uint8_t byte0, byte1;
        int32_t result;
        uint8_t want0, want1;
    } cases[] = {
        {1, 0x00, 19, 1, 0x15},   {0, 0x15, 19, 1, 0x15}, {7, 0x25, 0, 7, 0x25},
        {100, 0x25, 19, 1, 0x25}, {5, 0x21, 19, 5, 0x25}, {5, 0x05, 19, 5, 0x15},
        {99, 0xF7, 0, 99, 0xF7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte0) << "/" << int(c.byte1));
        sim->setMemory({{2, {raw(c.byte0, c.byte1)}}});
        uint8_t r[QX50_TEST_RECORD_SIZE];
        EXPECT_EQ(QX50GetObjetTest(r, 2, 0), c.result);
        EXPECT_EQ(r[0], c.want0);
        EXPECT_EQ(r[1], c.want1);
        // A repair leaves every byte after the first two as encoded.
        EXPECT_EQ(std::memcmp(r + 2, raw(0, 0).data() + 2, sizeof r - 2), 0);
    }
}

TEST_F(MemoryTest, ReadingAnObjectStopsAtAnIncoherentRecord)
{
    sim->setMemory({{1, {record(1, 1), raw(0, 0), record(3, 3)}}});
    std::vector<uint8_t> records(3 * QX50_TEST_RECORD_SIZE, 0xAA);
    int32_t read = 0;
    // The second record is repaired and returned, then reading stops: read is 2, the third slot
    // keeps 0xAA, and the result is 19.
    EXPECT_EQ(QX50GetObjetAllTestsEx(records.data(), 1, 3, &read), 19);
    EXPECT_EQ(read, 2);
    EXPECT_EQ(records[QX50_TEST_RECORD_SIZE + 1], 0x15);
    EXPECT_EQ(records[2 * QX50_TEST_RECORD_SIZE], 0xAA);
}

TEST_F(MemoryTest, EmptyMemoryAndSilence)
{
    sim->setMemory({});
    uint8_t directory[QX50_DIRECTORY_SIZE];
    // Empty memory gives 12 both for the directory and for reading an object.
    EXPECT_EQ(QX50GetMemory(directory), 12);
    std::vector<uint8_t> records(QX50_TEST_RECORD_SIZE);
    EXPECT_EQ(QX50GetObjetAllTests(records.data(), 1), 12);

    // A record that never comes: the error is asked twice, with input discarded between.
    sim->setMemory({{1, {record(1, 1)}}});
    addFault(FaultKind::Silence, "TEST?");
    sim->clearReceived();
    auto start = Clock::now();
    EXPECT_EQ(QX50GetObjetTest(records.data(), 1, 0), -106);
    // Silence on TEST? gives -106 in under 9 s, and TEST? is not sent again.
    EXPECT_LT(secondsSince(start), 9.0);
    EXPECT_EQ(traffic(), "REM\nTEST? 1, 1\nERR?\nERR?\n");
}

TEST_F(MemoryTest, OccupationIsAPercentage)
{
    uint32_t percent = 77;
    ASSERT_EQ(QX50GetMemoryStatus(&percent), 0);
    // The simulator reports 1 percent. A reply of 101 is stored but refused with 4, and a
    // non-number zeroes the output and gives -105.
    EXPECT_EQ(percent, 1u);
    reply("MEMORY_STATUS?", "101\r\n");
    EXPECT_EQ(QX50GetMemoryStatus(&percent), 4);
    EXPECT_EQ(percent, 101u);
    reply("MEMORY_STATUS?", "full\r\n");
    EXPECT_EQ(QX50GetMemoryStatus(&percent), -105);
    EXPECT_EQ(percent, 0u);
}

TEST_F(MemoryTest, ErasingShowsTheInstrumentsRefusalBeforeReturningIt)
{
    EXPECT_EQ(QX50ClearObject(2), 12);  // object 2 holds nothing
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\n  CLR_OBJECT 2\n"), std::string::npos);
    // The box quotes CLR_OBJECT 2, and the instrument's 12 is returned after ERR?.
    EXPECT_EQ(traffic(), "REM\nCLR_OBJECT 2\nERR?\n");

    boxes.clear();
    // Erasing a held object removes it from the map, and erasing all of them empties memory;
    // neither shows a box.
    EXPECT_EQ(QX50ClearObject(3), 0);
    EXPECT_EQ(sim->memory().count(3), 0u);
    EXPECT_EQ(QX50ClearALLObject(), 0);
    EXPECT_TRUE(sim->memory().empty());
    EXPECT_TRUE(boxes.empty());
}
