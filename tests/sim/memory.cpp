// SPDX-License-Identifier: GPL-3.0-or-later
// The QX50 memory as the host reads and erases it: directory and record blocks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;

namespace {

// Raw bytes, zeros included, between the header and CRLF, as a block reply is framed.
std::string block(const std::string &header, const uint8_t *data, std::size_t size)
{
    return header + std::string(reinterpret_cast<const char *>(data), size) + "\r\n";
}

nlohmann::json sampleFixture()
{
    // QXSIM_SAMPLE_FIXTURE is a path fixed at build time.
    std::ifstream in(QXSIM_SAMPLE_FIXTURE);
    return nlohmann::json::parse(in);
}

TEST(Memory, DirectoryAndRecordsAreTheFixturesFieldsByteForByte)
{
    qxsim::Options options;
    options.fixture = sampleFixture();
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath());

    // 101 bytes: byte 0 is the highest object in use and byte n counts object n's tests, so the
    // sample holds 3 tests in object 1 and 2 in object 4, 5 in all.
    uint8_t directory[101] = {4, 3, 0, 0, 2};
    EXPECT_EQ(host.query("MEMORY?"), block("#3101", directory, sizeof directory));

    const uint8_t first[18] = {
        1,
        0x1 | 0x1 << 2 | 0x2 << 4 | 0x80,
        0x1 | 0x2 | 3 << 3,          // threshold 1: high, active, milliohm, 3 decimals
        0x2 | 3 << 3 | 0x40 | 0x80,  // threshold 2: low, active, crossed; compensation on
        0xD4,
        0x30,
        0xF8,
        0x2A,
        0xD0,
        0x07,
        0x0B,
        0x09,
        0x89,
        0x01,
        0,
        0,
        0x62,
        0x2A};
    EXPECT_EQ(host.query("TEST? 1, 1"), block("#3018", first, 18));
    std::string errorTest = host.query("TEST? 1, 3");
    // The errored test is still a full 18-byte record; only its last two bytes carry the error.
    ASSERT_EQ(errorTest.size(), 5u + 18 + 2);
    EXPECT_EQ(errorTest.substr(5 + 16, 2), "\x07\xFF");  // error 7 stored as 0xFF07
    const uint8_t raw[18] = {2,    0x15, 0,    0,    0,    0, 0, 0,    0xD0,
                             0x07, 0xD0, 0x07, 0x89, 0x01, 0, 0, 0x34, 0x12};
    // A test given as raw bytes in the fixture comes back exactly as given.
    EXPECT_EQ(host.query("TEST? 4, 2"), block("#3018", raw, 18));
    EXPECT_EQ(host.query("MEMORY_STATUS?"), "1\r\n");  // 5 tests of 9801, rounded up
}

TEST(Memory, ErasingKeepsTheOtherObjectsNumbers)
{
    qxsim::Options options;
    options.fixture = sampleFixture();
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath());

    // Erasing sends no reply.
    EXPECT_EQ(host.query("CLR_OBJECT 1", 50ms), "");
    std::string directory = host.query("MEMORY?");
    ASSERT_EQ(directory.size(), 5u + 101 + 2);
    EXPECT_EQ(directory[5], 4);  // byte 0: the highest object still in use
    // Object 1 now counts zero tests while object 4 keeps its number and its 2 tests.
    EXPECT_EQ(directory[5 + 1], 0);
    EXPECT_EQ(directory[5 + 4], 2);
    EXPECT_EQ(host.query("TEST? 4, 1").size(), 5u + 18 + 2);

    EXPECT_EQ(host.query("CLR_OBJECT 4", 50ms), "");
    directory = host.query("MEMORY?");
    ASSERT_EQ(directory.size(), 5u + 101 + 2);
    EXPECT_EQ(directory[5], 2);  // object 2 remains, empty

    EXPECT_EQ(host.query("CLR_ALL_OBJECTS", 50ms), "");
    EXPECT_EQ(host.query("MEMORY?"), "#3000\r\n");  // an empty memory is an empty block
    EXPECT_EQ(host.query("MEMORY_STATUS?"), "0\r\n");
    // None of the erasures queued an error.
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
    // The simulator's own view agrees with the wire: nothing left.
    EXPECT_TRUE(sim.memory().empty());
}

TEST(Memory, TestsAndProgramsSetTheMemoryDirectly)
{
    qxsim::Simulator sim(qxsim::Options{});
    qxsim::TestRecord r;
    r.range = 5;
    // 0xFF03 lies at or above 0xFF00, the range the random memory test counts as errors.
    r.value = 0xFF03;
    // Called before start, setMemory fills object 99 directly.
    sim.setMemory({{99, {r.encode()}}});
    sim.start();
    Host host(sim.devicePath());
    std::string directory = host.query("MEMORY?");
    ASSERT_EQ(directory.size(), 5u + 101 + 2);
    EXPECT_EQ(directory[5], 99);
    // One test in object 99 and none in byte 100, the directory's last.
    EXPECT_EQ(directory[5 + 99], 1);
    EXPECT_EQ(directory[5 + 100], 0);
    auto bytes = r.encode();
    EXPECT_EQ(host.query("TEST? 99, 1"), block("#3018", bytes.data(), bytes.size()));

    // Objects run 1 to 99 and an object holds at most 99 tests; 100 of either is refused.
    EXPECT_THROW(sim.setMemory({{100, {}}}), std::invalid_argument);
    EXPECT_THROW(sim.setMemory({{1, std::vector<qxsim::RecordBytes>(100)}}), std::invalid_argument);
}

TEST(Memory, RandomMemoryIsPlausibleAndRepeatable)
{
    qxsim::Options options;
    options.randomMemorySeed = 7;
    qxsim::Memory memory = qxsim::Simulator(options).memory();
    // A fresh simulator with the same seed gives the same memory, and another seed a different
    // one.
    EXPECT_EQ(memory, qxsim::Simulator(options).memory());
    options.randomMemorySeed = 8;
    EXPECT_NE(memory, qxsim::Simulator(options).memory());

    ASSERT_GE(memory.size(), 20u);
    std::set<int> ranges;
    int alarms = 0, errors = 0, tests = 0, largest = 0;
    for (const auto &[object, records] : memory) {
        EXPECT_GE(object, 1);
        EXPECT_LE(object, 99);
        ASSERT_LE(records.size(), 99u);
        largest = std::max(largest, static_cast<int>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            qxsim::TestRecord r = qxsim::TestRecord::decode(records[i]);
            SCOPED_TRACE("object " + std::to_string(object) + " test " + std::to_string(i + 1));
            ++tests;
            // Test numbers are 1-based positions within their object.
            EXPECT_EQ(r.number, i + 1);
            EXPECT_GE(r.mode, 1);
            EXPECT_GE(r.metal, 1);
            EXPECT_GE(r.range, 1);
            ranges.insert(r.range);
            // Values from 0xFF00 up are errors and skip the threshold checks.
            if (r.value >= 0xFF00) {
                ++errors;
                continue;
            }
            if (r.threshold1.active) {
                // Threshold 1 is crossed exactly when the value is above it, threshold 2 exactly
                // when below.
                EXPECT_EQ(r.threshold1.crossed, r.value > r.threshold1.value);
            }
            if (r.threshold2.active) {
                EXPECT_EQ(r.threshold2.crossed, r.value < r.threshold2.value);
            }
            alarms += r.threshold1.crossed || r.threshold2.crossed;
        }
    }
    // These floors keep the random memory large and varied: many tests, an object over 30, five
    // ranges, and at least one alarm and one error.
    EXPECT_GE(tests, 200);
    EXPECT_GT(largest, 30);
    EXPECT_GE(ranges.size(), 5u);
    EXPECT_GT(alarms, 0);
    EXPECT_GT(errors, 0);
}

}  // namespace
