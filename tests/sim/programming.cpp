// SPDX-License-Identifier: GPL-3.0-or-later
// Programming, keypad lock and adjustment: what the setting commands leave in
// the records the host reads back.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;

namespace {

template <std::size_t N>
std::string block(const std::string &header, const std::array<uint8_t, N> &data)
{
    // Same framing as the memory blocks, sized by the array.
    return header + std::string(reinterpret_cast<const char *>(data.data()), N) + "\r\n";
}

TEST(Programming, SettingCommandsShowInTheProgrammingRecord)
{
    qxsim::Simulator sim(qxsim::Options{});
    sim.start();
    Host host(sim.devicePath());
    for (const char *command :
         {"CFG AUTO,OHM25", "LIMIT 1,ON,12.500000,MOHM,HI,BUZ_LO",
          "LIMIT 2,OFF,25000.000000,OHM,LO,BUZ_NONE", "METAL OTHER,4.5", "TCOMPENSATION ON,68,FAR",
          "TAMBIANT MEAS,21.5,CEL", "LOC_PROG LOCK"})
        EXPECT_EQ(host.query(command, 50ms), "") << command;
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");

    qxsim::ProgrammingState p = sim.programming();
    EXPECT_EQ(p.mode, 3);
    EXPECT_EQ(p.range, 5);
    EXPECT_EQ(p.metal, 3);
    // METAL OTHER,4.5 is kept in hundredths: 450.
    EXPECT_EQ(p.coefficient, 450);
    EXPECT_TRUE(p.limit1.active && p.limit1.high && !p.limit1.ohm);
    EXPECT_EQ(p.limit1.decimals, 3);
    // 12.500000 milliohm is kept as 12500 with 3 decimals, the value times 1000.
    EXPECT_EQ(p.limit1.value, 12500);
    EXPECT_EQ(p.limit1.beeper, 1);
    EXPECT_TRUE(!p.limit2.active && !p.limit2.high && p.limit2.ohm);
    EXPECT_EQ(p.limit2.decimals, 0);  // 25000 leaves no room for a decimal in 16 bits
    EXPECT_EQ(p.limit2.value, 25000);
    // BUZ_LO gives beeper 1 and BUZ_NONE beeper 2.
    EXPECT_EQ(p.limit2.beeper, 2);
    EXPECT_TRUE(p.temperatureDisplay);
    EXPECT_EQ(p.referenceTemperature, 2000);  // 68 F
    EXPECT_TRUE(p.ambientFromProbe);
    EXPECT_FALSE(p.fahrenheit);  // the last command said CEL
    // 21.5 is kept in hundredths as 2150, as 68 F became 2000, that is 20.00.
    EXPECT_EQ(p.ambientTemperature, 2150);

    // From byte 4 the fields are little-endian 16-bit words: 0x30D4 = 12500, 0x61A8 = 25000,
    // 0x07D0 = 2000, 0x0866 = 2150 and 0x01C2 = 450.
    std::array<uint8_t, 14> expected{0x3 | 0x3 << 2 | 0x5 << 4 | 0x80,
                                     0x1 | 0x2 | 3 << 3 | 1 << 5,
                                     0x4 | 2 << 5 | 0x80,
                                     0,
                                     0xD4,
                                     0x30,
                                     0xA8,
                                     0x61,
                                     0xD0,
                                     0x07,
                                     0x66,
                                     0x08,
                                     0xC2,
                                     0x01};
    EXPECT_EQ(host.query("PROG?"), block("#3014", expected));
    EXPECT_EQ(host.query("LOC_PROG?"), "LOCK\r\n");
    EXPECT_EQ(host.query("LOC_PROG UNLOCK", 50ms), "");
    EXPECT_EQ(host.query("LOC_PROG?"), "UNLOCK\r\n");
}

TEST(Programming, AdjustmentCountsInTheReportAndReinitClearsIt)
{
    std::ifstream in(QXSIM_SAMPLE_FIXTURE);
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(in);
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath());

    std::string report = host.query("ADJ_RPT?");
    // A 140-byte block: 20-byte text fields at 0 and 40, an 8-character date at 60, floats from
    // 100 and one counter byte per range from 132.
    ASSERT_EQ(report.size(), 5u + 140 + 2);
    EXPECT_EQ(report.substr(0, 5), "#3140");
    std::string data = report.substr(5, 140);
    EXPECT_EQ(data.substr(0, 20), std::string("ZARN") + std::string(16, '\0'));
    EXPECT_EQ(data.substr(40, 20), std::string("50-2291") + std::string(13, '\0'));
    EXPECT_EQ(data.substr(60, 8), "12062024");
    float gain = 0;
    // Gains are 4-byte floats at 100 + 4 × index, copied out in host byte order; index 2 sits at
    // byte 108.
    std::memcpy(&gain, data.data() + 100 + 4 * 2, 4);
    EXPECT_FLOAT_EQ(gain, 1.0012f);
    // Counters as the fixture left them: 2 at index 0, 5 at index 2.
    EXPECT_EQ(data[132 + 0], 2);
    EXPECT_EQ(data[132 + 2], 5);

    EXPECT_EQ(host.query("ADJ_IN? MOHM25"), "MOHM25,10.004\r\n");
    EXPECT_EQ(host.query("ADJ_IN? OHM25"), "OHM25,E12\r\n");
    EXPECT_EQ(host.query("ADJ_EXEC? MOHM25,10.000000,10.004000"), "PASS\r\n");
    EXPECT_EQ(host.query("ADJ_EXEC? OHM25,10.000000,20.000000"), "FAIL\r\n");
    EXPECT_EQ(host.query("ADJ_EXEC? PT100,100.000000,138.500000,0.000000,100.000000"), "PASS\r\n");
    EXPECT_EQ(host.query("ADJ_DATE 06122026", 50ms), "");
    qxsim::AdjustmentReport r = sim.adjustmentReport();
    // Each pass bumps its range's counter: index 2 from 5 to 6, index 0 from 2 to 3, while the
    // failed OHM25 leaves index 5 at 0.
    EXPECT_EQ(r.counter[2], 6);
    EXPECT_EQ(r.counter[5], 0);
    EXPECT_EQ(r.counter[0], 3);
    // One point gives gain as reference over measured, 10 / 10.004. The PT100's two points give
    // gain 100 / (138.5 − 100) ≈ 2.597 and offset −100 × that ≈ −259.7, mapping 100 to 0 and 138.5
    // to 100.
    EXPECT_NEAR(r.gain[2], 10.0 / 10.004, 1e-6);
    EXPECT_NEAR(r.gain[0], 100.0 / 38.5, 1e-5);
    EXPECT_NEAR(r.offset[0], -100.0 * 100.0 / 38.5, 1e-3);
    EXPECT_EQ(r.date, "06122026");
    // The wire report is exactly the encoding of the state just read.
    EXPECT_EQ(host.query("ADJ_RPT?"), block("#3140", r.encode()));

    // REINIT takes two texts and a trailing 0; afterwards counters are zero, the texts replaced,
    // memory empty and programming back to its defaults.
    EXPECT_EQ(host.query("REINIT SITE A,BENCH 2,0", 50ms), "");
    r = sim.adjustmentReport();
    EXPECT_EQ(r.counter, (std::array<uint8_t, 8>{}));
    EXPECT_EQ(r.text1, "SITE A");
    EXPECT_EQ(r.text2, "BENCH 2");
    EXPECT_TRUE(sim.memory().empty());
    EXPECT_EQ(sim.programming().encode(), qxsim::ProgrammingState{}.encode());
}

}  // namespace
