#include "pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace qxsim {
namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

constexpr std::array<std::pair<speed_t, unsigned>, 19> kRates{{
    {B50, 50}, {B75, 75}, {B110, 110}, {B134, 134}, {B150, 150}, {B200, 200}, {B300, 300},
    {B600, 600}, {B1200, 1200}, {B1800, 1800}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600},
    {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    {B460800, 460800},
}};

}  // namespace

// The slave is not held open here: the host takes it exclusively (TIOCEXCL), and
// an open descriptor of ours would keep that flag set across the host's
// sessions, so that a non-root host could not open it a second time. The
// serving loop rides out the hang-up between two sessions instead.
Pty::Pty() {
    fd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd_ < 0) fail("posix_openpt");
    if (fcntl(fd_, F_SETFD, FD_CLOEXEC) < 0 || fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK) < 0) {
        int e = errno;
        ::close(fd_);
        throw std::system_error(e, std::generic_category(), "fcntl");
    }
    if (grantpt(fd_) < 0 || unlockpt(fd_) < 0) {
        int e = errno;
        ::close(fd_);
        throw std::system_error(e, std::generic_category(), "grantpt/unlockpt");
    }
    char name[128];
    if (ptsname_r(fd_, name, sizeof name) != 0) {
        int e = errno;
        ::close(fd_);
        throw std::system_error(e, std::generic_category(), "ptsname_r");
    }
    slavePath_ = name;
    // A host that does not set raw mode itself must still get the bytes as they
    // are: no echo of its commands back to us, no CR/LF translation.
    termios t{};
    if (tcgetattr(fd_, &t) == 0) {
        cfmakeraw(&t);
        cfsetspeed(&t, B9600);
        tcsetattr(fd_, TCSANOW, &t);
    }
}

Pty::~Pty() { close(); }

unsigned Pty::baud() const {
    termios t{};
    if (fd_ < 0 || tcgetattr(fd_, &t) != 0) return 0;
    speed_t s = cfgetospeed(&t);
    for (const auto& [code, rate] : kRates)
        if (code == s) return rate;
    return 0;
}

void Pty::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace qxsim
