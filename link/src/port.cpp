// SPDX-License-Identifier: LGPL-3.0-or-later
#include "port.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace qx50 {

namespace {

speed_t speedOf(int baud)
{
    switch (baud) {
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    default: return 0;
    }
}

int remainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    return left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left);
}

bool getLowLatency(int fd, bool &on)
{
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    on = (serial.flags & ASYNC_LOW_LATENCY) != 0;
    return true;
}

// Only our flag changes: the rest of the driver's settings go back as they were read.
bool setLowLatency(int fd, bool on)
{
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    if (on)
        serial.flags |= ASYNC_LOW_LATENCY;
    else
        serial.flags &= ~ASYNC_LOW_LATENCY;
    return ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

}  // namespace

const LowLatencySwitch &driverLowLatency()
{
    static const LowLatencySwitch driver{&getLowLatency, &setLowLatency};
    return driver;
}

Port::Port(const LowLatencySwitch &lowLatency, std::string lockFolder)
    : lowLatency_(lowLatency), lock_(std::move(lockFolder))
{
}

Port::~Port()
{
    close();
}

void Port::release()
{
    if (fd_ >= 0) {
        if (restoreLatency_)
            lowLatency_.set(fd_, false);
        // Exclusive mode outlives us on a terminal that someone else keeps open.
        ioctl(fd_, TIOCNXCL);
    }
    restoreLatency_ = false;
    lock_.release();
}

bool Port::fail(int error)
{
    lastError_ = error;
    release();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    baud_ = 0;
    if (error == EBUSY && holder_.pid == 0)
        holder_ = findHolder(device_);
    return false;
}

// A 16 ms latency timer would add its 16 ms to every exchange with the instrument. A driver
// that refuses, or has no such timer, serves as it is.
void Port::requestLowLatency()
{
    bool on = false;
    if (!lowLatency_.get(fd_, on) || on)
        return;
    restoreLatency_ = lowLatency_.set(fd_, true);
}

bool Port::open(const std::string &device, const LineSettings &settings)
{
    lastError_ = 0;
    holder_ = {};
    if (fd_ >= 0)
        return true;
    gone_ = false;
    device_ = device;
    speed_t speed = speedOf(settings.baud);
    if (speed == 0)
        return fail(EINVAL);
    // Before the open, which may already raise the modem lines under another program's feet.
    if (int busy = lock_.acquire(device)) {
        holder_ = lock_.holder();
        return fail(busy);
    }

    // Non-blocking so that every wait is ours, bounded by poll.
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        return fail(errno);
    if (!isatty(fd_))
        return fail(ENOTTY);
    // The advisory lock keeps out other programs that play fair even when run as root, which
    // the exclusive mode of the terminal does not.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return fail(errno == EWOULDBLOCK ? EBUSY : errno);
    if (ioctl(fd_, TIOCEXCL) != 0)
        return fail(errno);

    termios tio{};
    if (tcgetattr(fd_, &tio) != 0)
        return fail(errno);

    const tcflag_t flowInput = IXON | IXOFF | IXANY;
    tcflag_t keptInput = tio.c_iflag & flowInput;
    tcflag_t keptRtsCts = tio.c_cflag & CRTSCTS;

    tio.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= CREAD | CLOCAL | (settings.dataBits == 8 ? CS8 : CS7);
    if (settings.parity == 'e' || settings.parity == 'o') {
        tio.c_cflag |= PARENB | (settings.parity == 'o' ? PARODD : 0);
        tio.c_iflag |= INPCK;
    }
    if (settings.stopBits != 1)
        tio.c_cflag |= CSTOPB;
    if (settings.handshake == 'x') {
        tio.c_iflag |= keptInput;
        tio.c_cflag |= keptRtsCts;
    }
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0)
        return fail(errno);
    if (tcsetattr(fd_, TCSANOW, &tio) != 0)
        return fail(errno);
    requestLowLatency();

    // DTR/DSR handshake has no termios equivalent: the instrument sees DTR and RTS raised and
    // nothing holds our output back, as with no handshake. A pseudo-terminal has no modem
    // lines at all, which is not a failure.
    if (settings.handshake != 'x') {
        int lines = TIOCM_DTR | TIOCM_RTS;
        if (ioctl(fd_, TIOCMBIS, &lines) != 0 && errno != ENOTTY && errno != EINVAL)
            return fail(errno);
    }
    tcflush(fd_, TCIOFLUSH);
    baud_ = settings.baud;
    return true;
}

bool Port::isOpen() const
{
    return fd_ >= 0;
}

bool Port::close()
{
    if (fd_ < 0)
        return true;
    release();
    int rc = ::close(fd_);
    fd_ = -1;
    baud_ = 0;
    if (rc != 0 && errno != EINTR) {
        lastError_ = errno;
        return false;
    }
    return true;
}

IoStatus Port::vanished(int error)
{
    lastError_ = error;
    gone_ = true;
    return IoStatus::Vanished;
}

IoStatus Port::waitFor(short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd_, events, 0};
        int n = poll(&p, 1, remainingMs(deadline));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            lastError_ = errno;
            return IoStatus::Failed;
        }
        if (n == 0)
            return IoStatus::TimedOut;
        if (p.revents & events)
            return IoStatus::Ok;
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
            return vanished(EIO);
    }
}

IoStatus Port::write(const char *data, std::size_t size, Clock::time_point deadline)
{
    if (fd_ < 0) {
        lastError_ = EBADF;
        return IoStatus::Failed;
    }
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd_, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            if (errno == EIO || errno == ENXIO || errno == ENODEV)
                return vanished(errno);
            lastError_ = errno;
            return IoStatus::Failed;
        }
        IoStatus s = waitFor(POLLOUT, deadline);
        if (s != IoStatus::Ok)
            return s;
    }
    return IoStatus::Ok;
}

IoStatus Port::read(uint8_t *data, std::size_t size, std::size_t &got, Clock::time_point deadline)
{
    got = 0;
    if (fd_ < 0) {
        lastError_ = EBADF;
        return IoStatus::Failed;
    }
    bool ready = false;
    while (got < size) {
        ssize_t n = ::read(fd_, data + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            ready = false;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            if (errno == EIO || errno == ENXIO || errno == ENODEV)
                return vanished(errno);
            lastError_ = errno;
            return IoStatus::Failed;
        }
        // Nothing to read although poll said there was: the terminal has hung up.
        if (n == 0 && ready)
            return vanished(EIO);
        IoStatus s = waitFor(POLLIN, deadline);
        if (s != IoStatus::Ok)
            return s;
        ready = true;
    }
    return IoStatus::Ok;
}

IoStatus Port::readByte(uint8_t &byte, Clock::time_point deadline)
{
    std::size_t got = 0;
    return read(&byte, 1, got, deadline);
}

void Port::discardInput()
{
    if (fd_ >= 0)
        tcflush(fd_, TCIFLUSH);
}

void Port::discardAll()
{
    if (fd_ >= 0)
        tcflush(fd_, TCIOFLUSH);
}

void Port::drain(Clock::time_point deadline)
{
    if (fd_ < 0)
        return;
    // tcdrain could wait for ever on a line held back by flow control.
    for (;;) {
        int queued = 0;
        if (ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0 || Clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace qx50
