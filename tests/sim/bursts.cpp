// SPDX-License-Identifier: GPL-3.0-or-later
// The family instrument's burst memory: the reply layout, erasing that moves the later bursts
// down, and random memories that stay the same for a seed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;
using Lines = std::vector<std::string>;

namespace {

// Every test gets its own QX62 simulator, built from the fixture it passes, so no memory state
// carries from one test to the next.
qxsim::Simulator Family(nlohmann::json fixture)
{
    qxsim::Options options;
    options.model = "QX62";
    options.fixture = std::move(fixture);
    return qxsim::Simulator(options);
}

// The first burst sets every field and the second sets only values and current, so the second
// burst's replies show the defaults the simulator fills in.
const char *const kTwoBursts = R"({"bursts": [
    {"recorded": "12/03/2024 10:15:02", "type": "DT", "r0": "1.5 OHM", "current": "A1",
     "rRef": "2 MOHM", "mode": "ALTERNATE", "delay": 0.5, "ambient": 21.5, "tc": 0.403,
     "heating": 12.5, "values": ["1.2345 OHM", "980.5 MOHM", "1.5000 OHM"]},
    {"values": ["7 KOHM"], "current": "EXT"}]})";

}  // namespace

TEST(Bursts, CatalogueAndBurstRepliesInTheirLayout)
{
    qxsim::Simulator sim = Family(nlohmann::json::parse(kTwoBursts));
    // Each catalogue line holds the index, the value count, the current, and the reference
    // resistance as number then unit: "0,3,A1,2,MOHM" is burst 0 with three values at A1 and 2
    // MOHM.
    EXPECT_EQ(sim.ask("MEMORY?"),
              (Lines{"BURSTS MEMORY", "2", "0,3,A1,2,MOHM", "1,1,EXT,100,MOHM"}));
    // The statistics are given in MOHM: 1500, 980.5 and 1234.5 give MAX 1500, MIN 980.5 and AVG
    // 3715/3 = 1238.33. Eleven header lines come before the values.
    EXPECT_EQ(sim.ask("OUT_BURST? 0"),
              (Lines{"12/03/2024 10:15:02", "B_00", "3,DT,1.5 OHM", "A1,2 MOHM", "ALTERNATE",
                     "DELAY = 0.5 s", "MAX = 1500 MOHM", "MIN = 980.5 MOHM", "AVG = 1238.33 MOHM",
                     "TAMB = 21.5 C, TC = 0.403 %/C", "HEATING = 12.5 C", "1.2345 OHM",
                     "980.5 MOHM", "1.5000 OHM"}));

    // Over the wire every line ends with CR LF.
    sim.start();
    // The host reaches the simulator only through the device it publishes after start().
    Host host(sim.devicePath());
    EXPECT_EQ(host.query("OUT_BURST? 1"),
              "01/01/2024 08:00:00\r\nB_01\r\n1,ABS,0 OHM\r\nEXT,100 MOHM\r\nDIRECT\r\n"
              "DELAY = 1 s\r\nMAX = 7 KOHM\r\nMIN = 7 KOHM\r\nAVG = 7 KOHM\r\n"
              "TAMB = 20 C, TC = 0.393 %/C\r\nHEATING = 0 C\r\n7 KOHM\r\n");
}

TEST(Bursts, ErasingMovesTheLaterBurstsDownAndABurstNotThereIsRefused)
{
    qxsim::Simulator sim = Family(nlohmann::json::parse(kTwoBursts));
    // An index past the end gets no reply at all and leaves error 12 for ERR? to report.
    EXPECT_EQ(sim.ask("OUT_BURST? 2"), Lines{});
    EXPECT_EQ(sim.ask("ERR?"), Lines{"12,NO MEASUREMENT FILE"});
    // A successful erase also replies with nothing, and the error reads back as 0.
    EXPECT_EQ(sim.ask("DEL_BURST 0"), Lines{});
    EXPECT_EQ(sim.ask("ERR?"), Lines{"0,NONE ERROR"});
    // After erase the former burst 1 sits at index 0 and is labelled by its new index, B_00, while
    // keeping its own EXT current.
    EXPECT_EQ(sim.ask("OUT_BURST? 0").at(1), "B_00");
    EXPECT_EQ(sim.ask("OUT_BURST? 0").at(3), "EXT,100 MOHM");
    // Only one burst remains, so index 1 no longer exists and the erase is refused.
    EXPECT_EQ(sim.ask("DEL_BURST 1"), Lines{});
    EXPECT_EQ(sim.ask("ERR?"), Lines{"12,NO MEASUREMENT FILE"});
    sim.ask("DEL_MEMORY");
    EXPECT_EQ(sim.ask("MEMORY?"), (Lines{"BURSTS MEMORY", "0"}));
}

TEST(Bursts, FixtureFaultsAndMistakes)
{
    // The fixture supplies a label and a count string directly, plus a value whose unit is
    // unknown.
    qxsim::Simulator sim =
        Family(nlohmann::json::parse(R"({"bursts": [{"label": "B_07", "count": "-4",
                                                      "values": ["1 XOHM", "2 OHM"]}]})"));
    const Lines reply = sim.ask("OUT_BURST? 0");
    EXPECT_EQ(reply.at(1), "B_07");
    // The count field is printed as given, not taken from the two values present.
    EXPECT_EQ(reply.at(2), "-4,ABS,0 OHM");
    // The statistics leave out the measurement no instrument would have written.
    EXPECT_EQ(reply.at(6), "MAX = 2 OHM");
    EXPECT_EQ(reply.at(11), "1 XOHM");

    // The fixtures are malformed in turn: a non-array bursts field, an unknown type, r0 with no
    // unit, an unknown key and a non-string value. Each one must make construction throw.
    for (const char *bad :
         {R"({"bursts": {}})", R"({"bursts": [{"type": "XYZ"}]})", R"({"bursts": [{"r0": "12"}]})",
          R"({"bursts": [{"colour": 1}]})", R"({"bursts": [{"values": [1.5]}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Family(nlohmann::json::parse(bad)), std::invalid_argument);
    }
}

TEST(Bursts, ARandomMemoryIsPlausibleAndTheSameForASeed)
{
    qxsim::Options options;
    options.model = "QX63";
    options.randomBurstsSeed = 7;
    // "one" and "same" share seed 7, and "other" uses 8, so only "other" should differ.
    qxsim::Simulator one(options), same(options);
    options.randomBurstsSeed = 8;
    qxsim::Simulator other(options);
    const Lines catalogue = one.ask("MEMORY?");
    EXPECT_EQ(catalogue, same.ask("MEMORY?"));
    EXPECT_NE(catalogue, other.ask("MEMORY?"));
    const int bursts = std::stoi(catalogue.at(1));
    EXPECT_GE(bursts, 3);
    for (int i = 0; i < bursts; ++i) {
        const Lines burst = one.ask("OUT_BURST? " + std::to_string(i));
        EXPECT_EQ(burst, same.ask("OUT_BURST? " + std::to_string(i)));
        // A QX63 has no 10 A current.
        EXPECT_EQ(catalogue.at(2 + i).find(",A10,"), std::string::npos);
        // stoul reads the leading count from a line such as "5,ABS,...". The reply must be those
        // 11 header lines plus one line per value.
        EXPECT_EQ(burst.size(), 11 + std::stoul(burst.at(2)));
    }
}
