// SPDX-License-Identifier: GPL-3.0-or-later
// The family instrument: a set-up that reads back as it was set, gates by model and
// edition, the error queue, the configuration memories and the Rt list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;
using Lines = std::vector<std::string>;

namespace {

// Builds the options from a model plus an optional edition and fixture, then constructs and starts
// the simulator so the caller can ask at once. A null edition or fixture leaves that option at its
// default, and malformed fixture text throws from nlohmann::json::parse before any simulator
// exists.
std::unique_ptr<qxsim::Simulator> family(const std::string &model, const char *edition = nullptr,
                                         const char *fixture = nullptr)
{
    qxsim::Options options;
    options.model = model;
    if (edition != nullptr)
        options.edition = edition;
    if (fixture != nullptr)
        options.fixture = nlohmann::json::parse(fixture);
    auto sim = std::make_unique<qxsim::Simulator>(options);
    sim->start();
    return sim;
}

}  // namespace

// The cases run in order on one simulator and lean on each other: MEMORY ON shows up as the fourth
// field of the CYCLE? set by the row before, and the MEAS_CT? rows add TEMP, METAL, MEAS_DT and
// MEAS_RT one at a time. Replies split each number from its unit with a comma, so "LIM_1 LO,
// 1.5e-05 KOHM, 2 UOHM" reads back as "LO,1.5e-05,KOHM,2,UOHM", and "TEMP MEAS, 120.0" as 120.
TEST(Family, SettingsReadBackInTheRepliesLayout)
{
    auto sim = family("QX62");
    struct Case {
        const char *command;
        const char *query;
        const char *reply;
    };
    const Case cases[] = {
        {"MODE ALTERNATE,MAX", "MODE?", "ALTERNATE,MAX"},
        {"CURRENT A10", "CURRENT?", "A10"},
        {"RANGE MOHM20;RANGE MANUAL", "RANGE?", "MOHM20,MANUAL"},
        {"CYCLE 65535, 1.5, 0.3", "CYCLE?", "65535,1.5,0.3,MEM_OFF"},
        {"MEMORY ON", "CYCLE?", "65535,1.5,0.3,MEM_ON"},
        {"TOC 2.5", "TOC?", "2.5"},
        {"LIM_1 LO, 1.5e-05 KOHM, 2 UOHM", "LIM_1?", "LO,1.5e-05,KOHM,2,UOHM"},
        {"LIM_2 HI, -3 OHM, 0 MOHM", "LIM_2?", "HI,-3,OHM,0,MOHM"},
        {"ALARMS ON", "ALARMS?", "ON"},
        {"REF_DR FIXED, 12 UOHM", "MEAS_REL?", "OFF,FIXED,12,UOHM"},
        {"MEAS_REL DR_R", "MEAS_REL?", "DR_R,FIXED,12,UOHM"},
        {"CLAMP MV50", "CLAMP?", "MV50,ON"},
        {"CLAMP OFF", "CLAMP?", "MV50,OFF"},
        {"OUT_ANA 1 MOHM, 2 KOHM", "OUT_ANA?", "1,MOHM,2,KOHM"},
        {"TEMP FIXED, 23.5", "MEAS_CT?", "OFF,FIXED,23.5,AUTO,CU,0.4"},
        {"METAL OTHER, 0.385 pct", "MEAS_CT?", "OFF,FIXED,23.5,AUTO,OTHER,0.385"},
        {"MEAS_DT ON, 3", "MEAS_CT?", "DT,FIXED,23.5,3,OTHER,0.385"},
        {"TEMP MEAS, 120.0", "MEAS_CT?", "DT,MEAS,120,3,OTHER,0.385"},
        {"MEAS_RT OFF", "MEAS_CT?", "OFF,MEAS,120,3,OTHER,0.385"},
        {"RPUL ON, 250, 7", "RPUL?", "ON,250,7"},
        {"ECART ON", "ECART?", "ON"},
        {"CURRENT EXT, V1, 100 MOHM", "CURRENT?", "EXT,V1,100,MOHM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        // A setting command answers with no lines, so the empty error queue checked next is what
        // shows it was accepted.
        EXPECT_EQ(sim->ask(c.command), Lines{});
        EXPECT_EQ(sim->ask("ERR?"), Lines{"0,NONE ERROR"});
        EXPECT_EQ(sim->ask(c.query), Lines{c.reply});
    }
}

TEST(Family, RefusedCommandsQueueTheirErrorsAndChangeNothing)
{
    // On this edition TOC is unknown, so both the setting and its query are refused as unknown
    // headers.
    auto sim = family("QX61", "B.50");
    Host host(sim->devicePath());
    // Each refused command must stay silent for 150 ms; its error goes into the queue instead of a
    // reply. CYCLE 65536 is one past the 65535 accepted elsewhere.
    for (const char *refused :
         {"CURRENT UA10", "TOC 1.0", "CYCLE 65536, 1, 1", "CYCLE 1, nan, 1",
          "LIM_1 HI, 0x10 OHM, 1 OHM", "METAL CU, 0.4 deg", "SAVE_CONF 1", "TOC?"})
        EXPECT_EQ(host.query(refused, 150ms), "") << refused;
    // ERR? hands out one error per query, oldest first, in the order the eight commands were sent,
    // then 0,NONE ERROR once the queue is drained.
    for (const char *expected :
         {"11,ARGUMENT NOT COMPATIBLE\r\n", "1,HEADER UNKNOWN\r\n", "4,ARGUMENT OUT OF LIMITS\r\n",
          "7,ARGUMENT TYPE\r\n", "7,ARGUMENT TYPE\r\n", "5,UNKNOWN MNEMONIC\r\n",
          "1,HEADER UNKNOWN\r\n", "1,HEADER UNKNOWN\r\n", "0,NONE ERROR\r\n"})
        EXPECT_EQ(host.query("ERR?"), expected);
    // Still the defaults: none of the refused commands changed the current or the cycle.
    EXPECT_EQ(sim->ask("CURRENT?"), Lines{"UA100"});
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"0,0.5,1,MEM_OFF"});

    sim->ask("CURRENT EXT, MV100, 1 OHM");
    // Whatever MODE PULSE and CLAMP MV20 queue under an external current, CL_ERR empties the
    // queue, so the last ERR? must report none.
    EXPECT_EQ(host.query("MODE PULSE", 150ms), "");
    EXPECT_EQ(host.query("CLAMP MV20", 150ms), "");
    EXPECT_EQ(host.query("CL_ERR", 150ms), "");
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
}

// A gated query answers with no lines at all, which the non-empty checks test; memories are probed
// through the error LOAD_CONF 6 leaves.
TEST(Family, GatesFollowModelAndEdition)
{
    struct Case {
        const char *model;
        const char *edition;
        bool toc, rpul, ecart, memories;
    };
    const Case cases[] = {
        {"QX61", "B.99", false, false, false, false},
        {"QX61", "C.00", true, false, false, false},
        {"QX63", "D.03", true, true, false, false},
        {"QX64", "A.01", true, true, false, true},
        {"QX62", "A.04", true, true, false, true},
        {"QX62-R15", "A.05", true, true, true, true},
        {"QX61-R15", "E.10", true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.edition);
        auto sim = family(c.model, c.edition);
        // The last four characters of the identity line are the edition, e.g. "A.05" for the
        // QX62-R15 row.
        EXPECT_EQ(sim->ask("*IDN?")[0].substr(sim->ask("*IDN?")[0].size() - 4), c.edition);
        EXPECT_EQ(!sim->ask("TOC?").empty(), c.toc);
        EXPECT_EQ(!sim->ask("RPUL?").empty(), c.rpul);
        EXPECT_EQ(!sim->ask("ECART?").empty(), c.ecart);
        // Clearing first makes the ERR? below report only what LOAD_CONF 6 left.
        sim->ask("CL_ERR");
        sim->ask("LOAD_CONF 6");
        EXPECT_EQ(sim->ask("ERR?"), Lines{c.memories ? "0,NONE ERROR" : "1,HEADER UNKNOWN"});
    }
}

TEST(Family, SixMemoriesKeepWhatWasSaved)
{
    // Three fixture memories, the second empty, plus a setup applied at start, which is why CYCLE?
    // first reads 9.
    auto sim = family("QX64", nullptr, R"({"memories": [["CYCLE 1, 0.5, 1.0"], [], ["CURRENT A1"]],
                                           "setup": ["CYCLE 9, 0.5, 1.0"]})");
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"9,0.5,1,MEM_OFF"});
    sim->ask("SAVE_CONF 6");
    sim->ask("LOAD_CONF 1");
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"1,0.5,1,MEM_OFF"});
    // Memory 3 brings its CURRENT A1 and puts the cycle count back to 0, not the 1 left by memory
    // 1, so a memory's lines apply onto the defaults rather than onto the current setup.
    sim->ask("LOAD_CONF 3");
    EXPECT_EQ(sim->ask("CURRENT?"), Lines{"A1"});
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"0,0.5,1,MEM_OFF"});
    sim->ask("LOAD_CONF 6");
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"9,0.5,1,MEM_OFF"});
    // Memories run from 1 to 6, so 7 is out of limits.
    sim->ask("LOAD_CONF 7");
    EXPECT_EQ(sim->ask("ERR?"), Lines{"4,ARGUMENT OUT OF LIMITS"});

    // Each of these fixtures is refused with std::invalid_argument while family builds the
    // simulator; the QX61 has no memories, so a memories list is refused there.
    EXPECT_THROW(family("QX64", nullptr, R"({"setup": ["CURRENT A10"]})"), std::invalid_argument);
    EXPECT_THROW(family("QX61", nullptr, R"({"memories": [[]]})"), std::invalid_argument);
    EXPECT_THROW(family("QX61", nullptr, R"({"rtMemory": ["12 XOHM"]})"), std::invalid_argument);
    EXPECT_THROW(family("QX61", nullptr, R"({"memory": []})"), std::invalid_argument);
}

TEST(Family, TheRtListIsACountThenOneLinePerValueThenSilence)
{
    // Two values make the listing three lines: the count, then each value with its unit as given.
    auto sim = family("QX63", nullptr, R"({"rtMemory": ["1.5 OHM", "2e-05 KOHM"]})");
    Host host(sim->devicePath());
    EXPECT_EQ(host.query("MEM_RT?", 300ms), "2\r\n1.5 OHM\r\n2e-05 KOHM\r\n");
    // Garbling keeps the three newlines but changes the text, so no unit survives.
    sim->addFault(qxsim::fault::garble("MEM_RT?"));
    const std::string garbled = host.query("MEM_RT?", 300ms);
    EXPECT_EQ(std::count(garbled.begin(), garbled.end(), '\n'), 3);
    EXPECT_EQ(garbled.find("OHM"), std::string::npos);
}
