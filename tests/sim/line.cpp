// SPDX-License-Identifier: GPL-3.0-or-later
// The line itself: hosts that come and go, their exclusive use, and pacing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;

namespace {

TEST(Line, SurvivesHostsThatComeAndGo)
{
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
TEST(Line, ExclusiveUseEndsWithEachSession)
{
    qxsim::Simulator sim(qxsim::Options{});
    sim.start();
    const std::string device = sim.devicePath();
    auto sessions = [&device]() -> int {
        for (int session = 0; session < 3; ++session) {
            int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
            if (fd < 0)
                return 10 + session;
            if (ioctl(fd, TIOCEXCL) != 0 || ::write(fd, "PP?\n", 4) != 4)
                return 20 + session;
            char reply[16] = {};
            std::size_t got = 0;
            for (int tries = 0; tries < 100 && got < 10; ++tries) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 50) > 0) {
                    ssize_t n = ::read(fd, reply + got, sizeof reply - 1 - got);
                    if (n > 0)
                        got += static_cast<std::size_t>(n);
                }
            }
            ::close(fd);
            if (std::strcmp(reply, "45150000\r\n") != 0)
                return 30 + session;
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
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(sessions());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10+n: open of session n refused, 20+n: write, 30+n: reply";
}

// Pacing is checked by how much of a reply has arrived, not by timing assertions
// on the whole: at 1200 baud the 147 bytes of the report take 1.2 s on the line.
TEST(Line, PacingLetsTheBytesOutAtTheHostsLineRate)
{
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

// Behind an adapter whose timer runs out every 100 ms, a paced reply at 1200 baud (12 bytes per
// period) arrives in chunks, never byte by byte: only the first chunk (the timer may run out just
// after the first byte) and the last may be short. A host that reads late merges chunks, which
// only makes them longer.
TEST(Line, ALatencyTimerPassesRepliesOnInChunks)
{
    qxsim::Options options;
    options.pace = true;
    options.latencyTimer = 100ms;
    qxsim::Simulator sim(options);
    sim.start();
    Host host(sim.devicePath(), B1200);
    host.send("ADJ_RPT?");
    std::vector<std::size_t> chunks;
    std::size_t total = 0;
    for (auto until = std::chrono::steady_clock::now() + 10s;
         total < 147 && std::chrono::steady_clock::now() < until;) {
        pollfd p{host.fd(), POLLIN, 0};
        char buffer[256];
        ssize_t n = ::poll(&p, 1, 500) > 0 ? ::read(host.fd(), buffer, sizeof buffer) : 0;
        if (n > 0) {
            chunks.push_back(static_cast<std::size_t>(n));
            total += static_cast<std::size_t>(n);
        }
    }
    ASSERT_EQ(total, 147u);
    ASSERT_GE(chunks.size(), 2u);
    for (std::size_t i = 1; i + 1 < chunks.size(); ++i)
        EXPECT_GE(chunks[i], 10u) << "chunk " << i;
    EXPECT_LE(chunks.size(), 147u / 10 + 2);
}

}  // namespace
