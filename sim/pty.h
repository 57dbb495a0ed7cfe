// SPDX-License-Identifier: GPL-3.0-or-later
// The master side of a pseudo-terminal: the simulated instrument's serial line.
#pragma once

#include <string>

namespace qxsim {

class Pty {
public:
    // Opens a master in raw mode, non-blocking; throws std::system_error.
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    int fd() const { return fd_; }
    // Readable when a host has closed the device.
    int closeEvents() const { return notify_; }
    const std::string &slavePath() const { return slavePath_; }
    // The line rate the host set on its side, in baud; 0 when it names none.
    unsigned baud() const;
    // Takes the pending close events; true when a host closed the device since
    // the last call. The device is then open to the next host.
    bool hostClosed();
    // The device disappears: the host's next read or write fails.
    void close();

private:
    int fd_ = -1;
    int slave_ = -1;
    int notify_ = -1;
    std::string slavePath_;
};

}  // namespace qxsim
