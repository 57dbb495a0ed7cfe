// SPDX-License-Identifier: GPL-3.0-or-later
// The host end of the line in the simulator's tests: the slave device opened
// and driven with plain POSIX calls, the way a serial program would.
#pragma once

#include <termios.h>

#include <chrono>
#include <string>

namespace qxsim_test {

using namespace std::chrono_literals;

class Host {
public:
    explicit Host(const std::string &device, speed_t speed = B19200);
    ~Host();
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    void send(const std::string &line);  // the line and its LF
    // What arrives: waits up to `first` for the first byte, then reads until
    // `quiet` passes with nothing new.
    std::string collect(std::chrono::milliseconds first = 2s,
                        std::chrono::milliseconds quiet = 50ms);
    // Exactly `count` bytes, or fewer when `timeout` passes first.
    std::string read(std::size_t count, std::chrono::milliseconds timeout = 2s);
    // Sends a line and returns what comes back; `wait` is how long a silence must
    // last to count as no reply.
    std::string query(const std::string &line, std::chrono::milliseconds wait = 2s);
    // Reads until the device fails; the errno of the failure, or 0 if it never did.
    int readUntilFailure(std::chrono::milliseconds timeout = 2s);
    void close();
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace qxsim_test
