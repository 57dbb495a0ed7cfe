// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures: what they set, and the mistakes they refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "qxsim/simulator.h"

namespace {

// Fixture text plus a model, the QX50 unless given; malformed JSON throws here.
qxsim::Options withFixture(const char *json, const char *model = "QX50")
{
    qxsim::Options options;
    options.model = model;
    options.fixture = nlohmann::json::parse(json);
    return options;
}

TEST(Fixture, NamedFieldsLandInTheirRecordBits)
{
    qxsim::Simulator sim(withFixture(R"({
        "memory": [{"object": 3, "tests": [
            {"number": 0, "mode": 0, "metal": 2, "range": 7, "fahrenheit": true,
             "threshold1": {"ohm": true, "decimals": 7, "crossed": true, "value": 65535}},
            {"error": 255}]}],
        "programming": {"mode": 2, "limit2": {"beeper": 1, "decimals": 2}, "ambientFromProbe": true},
        "keypadLocked": true,
        "errors": [4, 17]})"));
    const qxsim::Memory memory = sim.memory();
    ASSERT_EQ(memory.size(), 1u);
    const auto &tests = memory.at(3);
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0][0], 0);
    // Metal 2 shifted to bit 2 and range 7 to bit 4: 8 | 112 = 120, with mode 0 adding nothing.
    EXPECT_EQ(tests[0][1], 2 << 2 | 7 << 4);
    EXPECT_EQ(tests[0][2], 0x4 | 7 << 3 | 0x40 | 0x80);
    // A threshold value of 65535 fills both bytes 4 and 5 with 0xFF.
    EXPECT_EQ(tests[0][4], 0xFF);
    EXPECT_EQ(tests[0][5], 0xFF);
    EXPECT_EQ(tests[1][0], 2);  // a test's number defaults to its position
    // Error 255 is stored in bytes 16 and 17 as 0xFF00 | 255, so both bytes are 0xFF.
    EXPECT_EQ(tests[1][16], 0xFF);
    EXPECT_EQ(tests[1][17], 0xFF);
    auto prog = sim.programming().encode();
    EXPECT_EQ(prog[0] & 3, 2);
    // Beeper 1 at bit 5 and decimals 2 at bit 3, with the top bit: 32 | 16 | 128 = 0xB0.
    EXPECT_EQ(prog[2], 1 << 5 | 2 << 3 | 0x80);
    EXPECT_TRUE(sim.keypadLocked());
    EXPECT_EQ(sim.errors(), (std::vector<int>{4, 17}));
}

// Each .json file in the fixtures directory must construct without throwing; requiring at least
// two catches a wrong or empty directory that would otherwise pass.
TEST(Fixture, TheShippedFixturesLoad)
{
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(QXSIM_FIXTURES)) {
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        qxsim::Options options;
        options.fixture = nlohmann::json::parse(in);
        EXPECT_NO_THROW(qxsim::Simulator{options});
        ++count;
    }
    EXPECT_GE(count, 2);
}

// Each hint is a word the refusal message must contain, mostly the misspelled or out-of-range key
// itself, so a refusal points at its place in the fixture.
TEST(Fixture, MistakesAreRefusedWithTheirPlace)
{
    const std::pair<const char *, const char *> cases[] = {
        {R"({"memroy": []})", "memroy"},
        {R"({"memory": [{"object": 100, "tests": []}]})", "object"},
        {R"({"memory": [{"tests": []}]})", "object"},
        {R"({"memory": [{"object": 1}, {"object": 1}]})", "twice"},
        {R"({"memory": [{"object": 1, "tests": [{"range": 8}]}]})", "range"},
        {R"({"memory": [{"object": 1, "tests": [{"value": 1, "error": 2}]}]})", "not both"},
        {R"({"memory": [{"object": 1, "tests": [{"raw": "00"}]}]})", "raw"},
        {R"({"memory": [{"object": 1, "tests": [{"treshold1": {}}]}]})", "treshold1"},
        {R"({"programming": {"limit1": {"decimals": 4}}})", "decimals"},
        {R"({"adjustmentReport": {"serialNumber": "123456789012345678901"}})", "serialNumber"},
        {R"({"adjustmentReport": {"ranges": {"OHM9": {}}}})", "OHM9"},
        {R"({"identity": {"pp": "45150000"}})", "pp"},
        {R"({"faults": [{"kind": "melt"}]})", "melt"},
        {R"({"faults": [{"kind": 3}]})", "fixture"},
        {R"([1, 2])", "object"},
    };
    for (const auto &[json, hint] : cases) {
        SCOPED_TRACE(json);
        try {
            qxsim::Simulator sim(withFixture(json));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &e) {
            EXPECT_NE(std::string(e.what()).find(hint), std::string::npos) << e.what();
        }
    }
    // A memory key the QX50 takes is refused on the QX63, and a QX63 built without one throws
    // std::logic_error when its memory is asked for.
    EXPECT_THROW(qxsim::Simulator(withFixture(R"({"memory": []})", "QX63")), std::invalid_argument);
    EXPECT_THROW(qxsim::Simulator(withFixture(R"({"identity": {}})", "QX63")).memory(),
                 std::logic_error);
}

}  // namespace
