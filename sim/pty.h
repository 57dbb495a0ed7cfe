// The master side of a pseudo-terminal: the simulated instrument's serial line.
#pragma once

#include <string>

namespace qxsim {

class Pty {
public:
    // Opens a master in raw mode, non-blocking; throws std::system_error.
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int fd() const { return fd_; }
    const std::string& slavePath() const { return slavePath_; }
    // The line rate the host set on its side, in baud; 0 when it names none.
    unsigned baud() const;
    // The device disappears: the host's next read or write fails.
    void close();

private:
    int fd_ = -1;
    std::string slavePath_;
};

}  // namespace qxsim
