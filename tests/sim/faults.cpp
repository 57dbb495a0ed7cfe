// SPDX-License-Identifier: GPL-3.0-or-later
// Injected faults and the device vanishing.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;
using qxsim::Fault;
using qxsim::FaultKind;
namespace fault = qxsim::fault;

namespace {

// One stored test, number 7 on range 3, in object 2; each simulator in this file starts from it
// with the default model.
qxsim::Options withOneTest()
{
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(
        R"({"memory": [{"object": 2, "tests": [{"number": 7, "range": 3, "value": 4242}]}]})");
    return options;
}

TEST(Faults, EachKindChangesTheReplyAsDocumented)
{
    qxsim::Simulator sim(withOneTest());
    sim.start();
    Host host(sim.devicePath());
    const std::string record = host.query("TEST? 2, 1");
    // The record block is a 5-byte header, 18 data bytes and CRLF, 25 bytes in all; the cases
    // below cut and pad this exact reply.
    ASSERT_EQ(record.size(), 5u + 18 + 2);

    struct Case {
        Fault fault;
        const char *command;
        std::string expected;
    };
    // Worked cases: cut 4 keeps "12.3" of "12.345,mOhm\r\n"; block length 16 announces #3016 and
    // sends only the first 16 data bytes, while 20 sends all 18 then two zero bytes; an incoherent
    // record keeps #3018 but zeroes the first two data bytes; a bad header replaces only the
    // leading '#'.
    const Case cases[] = {
        {fault::silence("MEAS?"), "MEAS?", ""},
        {fault::cut("MEAS?", 4), "MEAS?", "12.3"},
        {fault::garble("PP?"), "PP?", "nokojjjj\r\n"},
        {fault::reply("MEMORY_STATUS?", std::string("101\0x", 5)), "MEMORY_STATUS?",
         std::string("101\0x", 5)},
        {fault::blockLength("TEST?", 16), "TEST? 2, 1", "#3016" + record.substr(5, 16) + "\r\n"},
        {fault::blockLength("TEST?", 20), "TEST? 2, 1",
         "#3020" + record.substr(5, 18) + std::string(2, '\0') + "\r\n"},
        {fault::incoherentRecord("TEST?"), "TEST? 2, 1",
         "#3018" + std::string(2, '\0') + record.substr(7)},
        {fault::badHeader("TEST? 2, 1"), "TEST? 2, 1", "?" + record.substr(1)},
        {fault::error("CFG", 16), "CFG SELF,MOHM5", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        sim.addFault(c.fault);
        // Where no reply is expected the wait drops to 200 ms, since collect sits out its whole
        // first timeout before returning nothing.
        EXPECT_EQ(host.query(c.command, c.expected.empty() ? 200ms : 2s), c.expected);
    }
    // Every fault above was for one line only.
    EXPECT_EQ(host.query("MEAS?"), "12.345,mOhm\r\n");
    EXPECT_EQ(host.query("TEST? 2, 1"), record);
    // The error fault left its number in the queue although the command got no reply.
    EXPECT_EQ(host.query("ERR? 1"), "16,CORRECTION CONFIGURATION\r\n");
    EXPECT_EQ(sim.programming().range,
              qxsim::ProgrammingState{}.range);  // the refused CFG changed nothing
}

TEST(Faults, CountsCommandMatchingAndFaultsForEver)
{
    qxsim::Simulator sim(withOneTest());
    sim.start();
    Host host(sim.devicePath());
    // A count of 3 faults exactly three replies; a count of 0 faults every one until clearFaults.
    sim.addFault(fault::blockLength("TEST?", 16, 3));
    sim.addFault(fault::silence("MEAS", 0));  // "MEAS" is not "MEAS?"
    sim.addFault(fault::silence("PP?", 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host.query("TEST? 2, 1").substr(0, 5), "#3016");
    EXPECT_EQ(host.query("TEST? 2, 1").substr(0, 5), "#3018");
    // A fault names a command by its header: "TEST?" hits "TEST? 2, 1", but "MEAS" leaves "MEAS?"
    // alone.
    EXPECT_EQ(host.query("MEAS?"), "12.345,mOhm\r\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host.query("PP?", 200ms), "");
    sim.clearFaults();
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
}

TEST(Faults, FixtureAndCommandLineNameTheSameFaults)
{
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(
        R"({"faults": [{"kind": "reply", "command": "PP?", "text": "12\r\n"}, {"kind": "error", "command": "MEAS?", "error": 8, "times": 0}]})");
    // The text form is kind:command:text:times with bytes spelled as \x escapes, giving the NUL,
    // colon and 9 expected below; its last field lets the fault fire twice before the real date
    // returns.
    options.faults.push_back(qxsim::faultFromText("reply:BUILD_DATE?:\\x00\\x3a9\\r\\n:2"));
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath());
    EXPECT_EQ(host.query("PP?"), "12\r\n");
    EXPECT_EQ(host.query("MEAS?", 200ms), "");
    EXPECT_EQ(host.query("MEAS?", 200ms), "");
    EXPECT_EQ(host.query("BUILD_DATE?"), std::string("\0:9\r\n", 5));
    EXPECT_EQ(host.query("BUILD_DATE?"), std::string("\0:9\r\n", 5));
    EXPECT_EQ(host.query("BUILD_DATE?"), "15032019\r\n");
    // The MEAS? fault with times 0 fired on both queries and queued error 8 each time.
    EXPECT_EQ(sim.errors(), (std::vector<int>{8, 8}));

    // "always" in the text form sets times to 0, the same as the fixture's 0.
    Fault f = qxsim::faultFromText("block-length:TEST? 2, 1:16:always");
    EXPECT_EQ(f.kind, FaultKind::BlockLength);
    EXPECT_EQ(f.command, "TEST? 2, 1");
    EXPECT_EQ(f.length, 16u);
    EXPECT_EQ(f.times, 0);
    for (const char *wrong : {"silence", "melt:MEAS?", "error:MEAS?:x", "silence:MEAS?:3",
                              "cut:MEAS?:1:2:3", "reply:PP?:\\x4"})
        EXPECT_THROW(qxsim::faultFromText(wrong), std::invalid_argument) << wrong;
    // Unknown keys are refused, so a misspelled "command" is not ignored.
    EXPECT_THROW(
        qxsim::faultFromJson(nlohmann::json::parse(R"({"kind": "silence", "comand": "PP?"})")),
        std::invalid_argument);
}

TEST(Faults, TheDeviceVanishesMidTransferOrOnDemand)
{
    qxsim::Simulator sim(withOneTest());
    sim.start();
    {
        Host host(sim.devicePath());
        // The device disappears after the 40th byte of the MEMORY? reply: those bytes arrive, the
        // next read fails with EIO, and once the host has closed, the path cannot be opened again.
        sim.addFault(fault::vanish("MEMORY?", 40));
        host.send("MEMORY?");
        EXPECT_EQ(host.read(40).size(), 40u);
        EXPECT_EQ(host.readUntilFailure(), EIO);
    }
    EXPECT_EQ(::open(sim.devicePath().c_str(), O_RDWR | O_NOCTTY), -1);

    qxsim::Simulator other(withOneTest());
    other.start();
    Host host(other.devicePath());
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
    // vanish() drops the line on demand, with the same EIO on the host side.
    other.vanish();
    EXPECT_EQ(host.readUntilFailure(), EIO);
}

}  // namespace
