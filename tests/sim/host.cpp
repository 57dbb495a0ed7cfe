// SPDX-License-Identifier: GPL-3.0-or-later
#include "host.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace qxsim_test {

// O_NOCTTY keeps the device from becoming the controlling terminal; cfmakeraw turns off echo and
// line processing so bytes pass unchanged, and cfsetspeed sets both directions to speed.
Host::Host(const std::string &device, speed_t speed)
{
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        throw std::system_error(errno, std::generic_category(), "open " + device);
    termios t{};
    tcgetattr(fd_, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, speed);
    tcsetattr(fd_, TCSANOW, &t);
}

Host::~Host()
{
    close();
}

// Setting fd_ to -1 makes close idempotent, so an explicit close followed by the destructor closes
// the descriptor once.
void Host::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void Host::send(const std::string &line)
{
    std::string bytes = line + "\n";
    // A short write counts as a failure; the line is never sent in pieces.
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::system_error(errno, std::generic_category(), "write");
}

std::string Host::collect(std::chrono::milliseconds first, std::chrono::milliseconds quiet)
{
    std::string out;
    while (true) {
        pollfd p{fd_, POLLIN, 0};
        // The first wait uses first; after any byte each wait uses quiet, so a reply pausing 30 ms
        // mid-line comes back whole while a gap over 50 ms ends it.
        int timeout = static_cast<int>((out.empty() ? first : quiet).count());
        // Stops on timeout, on a poll error, or when poll reports a hang-up or error without data.
        if (::poll(&p, 1, timeout) <= 0 || !(p.revents & POLLIN))
            break;
        char buffer[512];
        ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::string Host::read(std::size_t count, std::chrono::milliseconds timeout)
{
    std::string out;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The deadline covers the whole call rather than each poll, so a trickle of bytes cannot
        // stretch it.
        if (left.count() <= 0)
            break;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0 || !(p.revents & POLLIN))
            break;
        char buffer[512];
        // Asks for no more than the bytes still wanted, so nothing past count is consumed.
        ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, count - out.size()));
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::string Host::query(const std::string &line, std::chrono::milliseconds wait)
{
    send(line);
    return collect(wait);
}

int Host::readUntilFailure(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, 50);
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[256];
            ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno != EAGAIN)
                return errno;
            // End of file is reported as EIO, like a read that fails with it.
            if (n == 0)
                return EIO;
        }
    }
    return 0;
}

}  // namespace qxsim_test
