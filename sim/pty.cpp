// SPDX-License-Identifier: GPL-3.0-or-later
#include "pty.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace qxsim {
namespace {

constexpr std::array<std::pair<speed_t, unsigned>, 19> kRates{{
    {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
    {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
    {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
    {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800},
}};

}  // namespace

// The slave is held open here from the start, so that the line does not hang up
// each time a host closes it. The host takes the device exclusively (TIOCEXCL);
// because of our descriptor that flag would outlive its session and lock every
// later host out (EBUSY for anyone but root), so each close of the device,
// reported by inotify, clears it again.
Pty::Pty()
{
    auto fail = [this](const char *what) {
        int e = errno;
        close();
        throw std::system_error(e, std::generic_category(), what);
    };
    fd_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd_ < 0)
        fail("posix_openpt");
    if (fcntl(fd_, F_SETFD, FD_CLOEXEC) < 0 ||
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK) < 0)
        fail("fcntl");
    if (grantpt(fd_) < 0 || unlockpt(fd_) < 0)
        fail("grantpt/unlockpt");
    char name[128];
    if (ptsname_r(fd_, name, sizeof name) != 0)
        fail("ptsname_r");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        fail("open of the slave");
    notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ < 0 || inotify_add_watch(notify_, name, IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0)
        fail("inotify");
    // A host that does not set raw mode itself must still get the bytes as they
    // are: no echo of its commands back to us, no CR/LF translation.
    termios t{};
    if (tcgetattr(slave_, &t) == 0) {
        cfmakeraw(&t);
        cfsetspeed(&t, B9600);
        tcsetattr(slave_, TCSANOW, &t);
    }
}

Pty::~Pty()
{
    close();
}

unsigned Pty::baud() const
{
    termios t{};
    if (slave_ < 0 || tcgetattr(slave_, &t) != 0)
        return 0;
    speed_t s = cfgetospeed(&t);
    for (const auto &[code, rate] : kRates)
        if (code == s)
            return rate;
    return 0;
}

bool Pty::hostClosed()
{
    alignas(inotify_event) char buffer[1024];
    bool closed = false;
    while (::read(notify_, buffer, sizeof buffer) > 0)
        closed = true;
    if (closed)
        ioctl(slave_, TIOCNXCL);
    return closed;
}

void Pty::close()
{
    for (int *fd : {&notify_, &slave_, &fd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

}  // namespace qxsim
