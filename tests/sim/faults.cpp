// Injected faults, the device vanishing, line pacing and host sessions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;
using qxsim::Fault;
using qxsim::FaultKind;
namespace fault = qxsim::fault;

namespace {

qxsim::Options withOneTest() {
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(R"({"memory": [{"object": 2, "tests": [{"number": 7, "range": 3, "value": 4242}]}]})");
    return options;
}

TEST(Faults, EachKindChangesTheReplyAsDocumented) {
    qxsim::Simulator sim(withOneTest());
    sim.start();
    Host host(sim.devicePath());
    const std::string record = host.query("TEST? 2, 1");
    ASSERT_EQ(record.size(), 5u + 18 + 2);

    struct Case {
        Fault fault;
        const char* command;
        std::string expected;
    };
    const Case cases[] = {
        {fault::silence("MEAS?"), "MEAS?", ""},
        {fault::cut("MEAS?", 4), "MEAS?", "12.3"},
        {fault::garble("PP?"), "PP?", "nokojjjj\r\n"},
        {fault::reply("MEMORY_STATUS?", std::string("101\0x", 5)), "MEMORY_STATUS?", std::string("101\0x", 5)},
        {fault::blockLength("TEST?", 16), "TEST? 2, 1", "#3016" + record.substr(5, 16) + "\r\n"},
        {fault::blockLength("TEST?", 20), "TEST? 2, 1", "#3020" + record.substr(5, 18) + std::string(2, '\0') + "\r\n"},
        {fault::incoherentRecord("TEST?"), "TEST? 2, 1", "#3018" + std::string(2, '\0') + record.substr(7)},
        {fault::badHeader("TEST? 2, 1"), "TEST? 2, 1", "?" + record.substr(1)},
        {fault::error("CFG", 16), "CFG SELF,MOHM5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        sim.addFault(c.fault);
        EXPECT_EQ(host.query(c.command, c.expected.empty() ? 200ms : 2s), c.expected);
    }
    // Every fault above was for one line only.
    EXPECT_EQ(host.query("MEAS?"), "12.345,mOhm\r\n");
    EXPECT_EQ(host.query("TEST? 2, 1"), record);
    EXPECT_EQ(host.query("ERR? 1"), "16,CORRECTION CONFIGURATION\r\n");
    EXPECT_EQ(sim.programming().range, qxsim::ProgrammingState{}.range);  // the refused CFG changed nothing
}

TEST(Faults, CountsCommandMatchingAndFaultsForEver) {
    qxsim::Simulator sim(withOneTest());
    sim.start();
    Host host(sim.devicePath());
    sim.addFault(fault::blockLength("TEST?", 16, 3));
    sim.addFault(fault::silence("MEAS", 0));  // "MEAS" is not "MEAS?"
    sim.addFault(fault::silence("PP?", 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.query("TEST? 2, 1").substr(0, 5), "#3016");
    EXPECT_EQ(host.query("TEST? 2, 1").substr(0, 5), "#3018");
    EXPECT_EQ(host.query("MEAS?"), "12.345,mOhm\r\n");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.query("PP?", 200ms), "");
    sim.clearFaults();
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
}

TEST(Faults, FixtureAndCommandLineNameTheSameFaults) {
    qxsim::Options options;
    options.fixture = nlohmann::json::parse(
        R"({"faults": [{"kind": "reply", "command": "PP?", "text": "12\r\n"}, {"kind": "error", "command": "MEAS?", "error": 8, "times": 0}]})");
    options.faults.push_back(qxsim::faultFromSpec("reply:BUILD_DATE?:\\x00\\x3a9\\r\\n:2"));
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath());
    EXPECT_EQ(host.query("PP?"), "12\r\n");
    EXPECT_EQ(host.query("MEAS?", 200ms), "");
    EXPECT_EQ(host.query("MEAS?", 200ms), "");
    EXPECT_EQ(host.query("BUILD_DATE?"), std::string("\0:9\r\n", 5));
    EXPECT_EQ(host.query("BUILD_DATE?"), std::string("\0:9\r\n", 5));
    EXPECT_EQ(host.query("BUILD_DATE?"), "15032019\r\n");
    EXPECT_EQ(sim.errors(), (std::vector<int>{8, 8}));

    Fault f = qxsim::faultFromSpec("block-length:TEST? 2, 1:16:always");
    EXPECT_EQ(f.kind, FaultKind::BlockLength);
    EXPECT_EQ(f.command, "TEST? 2, 1");
    EXPECT_EQ(f.length, 16u);
    EXPECT_EQ(f.times, 0);
    for (const char* wrong : {"silence", "melt:MEAS?", "error:MEAS?:x", "silence:MEAS?:3", "cut:MEAS?:1:2:3", "reply:PP?:\\x4"})
        EXPECT_THROW(qxsim::faultFromSpec(wrong), std::invalid_argument) << wrong;
    EXPECT_THROW(qxsim::faultFromJson(nlohmann::json::parse(R"({"kind": "silence", "comand": "PP?"})")), std::invalid_argument);
}

TEST(Faults, TheDeviceVanishesMidTransferOrOnDemand) {
    qxsim::Simulator sim(withOneTest());
    sim.start();
    {
        Host host(sim.devicePath());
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
    other.vanish();
    EXPECT_EQ(host.readUntilFailure(), EIO);
}

TEST(Faults, TheLineSurvivesHostsThatComeAndGo) {
    qxsim::Simulator sim(qxsim::Options{});
    sim.start();
    for (int session = 0; session < 3; ++session) {
        Host host(sim.devicePath());
        ASSERT_EQ(ioctl(host.fd(), TIOCEXCL), 0);  // as a serial program takes its port
        EXPECT_EQ(host.query("PP?"), "45150000\r\n") << "session " << session;
        host.send("MEAS");  // half a line, then the host goes away
        host.close();
    }
    Host host(sim.devicePath());
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
}

// Each session takes the device exclusively, as the link library does. The flag
// must not outlive the session, or the next host would be locked out; root is let
// through regardless, so the sessions run under an ordinary user id when we are root.
TEST(Faults, ExclusiveUseEndsWithEachSession) {
    qxsim::Simulator sim(qxsim::Options{});
    sim.start();
    const std::string device = sim.devicePath();
    auto sessions = [&device]() -> int {
        for (int session = 0; session < 3; ++session) {
            int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
            if (fd < 0) return 10 + session;
            if (ioctl(fd, TIOCEXCL) != 0 || ::write(fd, "PP?\n", 4) != 4) return 20 + session;
            char reply[16] = {};
            std::size_t got = 0;
            for (int tries = 0; tries < 100 && got < 10; ++tries) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 50) > 0) {
                    ssize_t n = ::read(fd, reply + got, sizeof reply - 1 - got);
                    if (n > 0) got += static_cast<std::size_t>(n);
                }
            }
            ::close(fd);
            if (std::strcmp(reply, "45150000\r\n") != 0) return 30 + session;
            usleep(100000);  // the simulator notices the close
        }
        return 0;
    };
    if (geteuid() != 0) {
        EXPECT_EQ(sessions(), 0);
        return;
    }
    ASSERT_EQ(chmod(device.c_str(), 0666), 0);
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        _exit(sessions());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10+n: open of session n refused, 20+n: write, 30+n: reply";
}

// Pacing is checked by how much of a reply has arrived, not by timing assertions
// on the whole: at 1200 baud the 147 bytes of the report take 1.2 s on the line.
TEST(Faults, PacingLetsTheBytesOutAtTheHostsLineRate) {
    qxsim::Options options;
    options.pace = true;
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath(), B1200);
    // The query itself takes 9 x 8.3 ms to reach the instrument, the first reply byte 8.3 ms more.
    host.send("ADJ_RPT?");
    EXPECT_EQ(host.read(1, 40ms), "");
    std::string first = host.read(1, 3s);
    ASSERT_EQ(first, "#");
    std::string early = host.read(146, 250ms);
    EXPECT_LT(early.size(), 100u);  // unpaced, all 146 would be there at once
    std::string rest = host.read(146 - early.size(), 3s);
    EXPECT_EQ(first.size() + early.size() + rest.size(), 147u);
}

}  // namespace
