// SPDX-License-Identifier: LGPL-3.0-or-later
// The port of the platform: one serial device, opened exclusively, in raw mode. port.cpp reaches
// it through termios, port_win32.cpp through the Win32 communications calls, whose time-outs it
// sets through COMMTIMEOUTS before each read and write; the session sees one interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "port_io.h"
#include "serial_lock.h"

namespace qx50 {

#if !defined(_WIN32)
// The driver's low-latency switch (ASYNC_LOW_LATENCY of TIOCGSERIAL/TIOCSSERIAL). A USB adapter
// holds received bytes for its latency timer unless asked otherwise. Tests put a driver of their
// own here, since a pseudo-terminal has no such setting.
struct LowLatencySwitch {
    // False, with errno set, when the driver has no such setting.
    bool (*get)(int fd, bool &on);
    bool (*set)(int fd, bool on);
};

const LowLatencySwitch &driverLowLatency();
#else
// The errno number that stands for a Win32 error code.
int errnoOfWin32(unsigned long code);
#endif

class Port {
public:
#if defined(_WIN32)
    Port() = default;
#else
    explicit Port(const LowLatencySwitch &lowLatency = driverLowLatency(),
                  std::string lockFolder = "/var/lock");
#endif
    ~Port();
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    // A device path, or on Windows "COM3", "COM12" or a device name of the system
    // ("\\.\COM12"); on failure nothing stays open and lastError() says why.
    bool open(const std::string &device, const LineSettings &settings);
    // Returns false when the system refused to close the device.
    bool close();
    bool isOpen() const;
    int baud() const { return baud_; }

    // Writes every byte, retrying short writes and a full queue until the deadline.
    IoStatus write(const char *data, std::size_t size, Clock::time_point deadline);
    // One byte, waiting until the deadline for it (a past deadline takes only what is there).
    IoStatus readByte(uint8_t &byte, Clock::time_point deadline);
    // Exactly `size` bytes (fewer when the deadline passes; `got` says how many).
    IoStatus read(uint8_t *data, std::size_t size, std::size_t &got, Clock::time_point deadline);
    void discardInput();
    void discardAll();
    // Waits, at most until the deadline, for queued output to leave the device.
    void drain(Clock::time_point deadline);

    // The device went away while open (an adapter pulled out): nothing more reaches it.
    bool gone() const { return gone_; }

    // The errno number of the last system failure (on Windows the one that stands for it), so
    // that callers judge causes alike on every system.
    int lastError() const { return lastError_; }
    // Who has the device when an open failed with EBUSY, as far as the system lets us see (on
    // Windows the exclusive open is the only lock, and it names nobody).
    const PortHolder &holder() const { return holder_; }
    void clearError() { lastError_ = 0; }

#if !defined(_WIN32)
    // True while the driver runs in low-latency mode at our request; a device that knows no
    // such mode is used as it is.
    bool lowLatency() const
    {
        return restoreLatency_;
    }
#endif

private:
    PortHolder holder_;
    bool gone_ = false;
    int baud_ = 0;
    int lastError_ = 0;
#if defined(_WIN32)
    bool fail();
    IoStatus failed();
    // Sets the read or write time-out of the next transfer; false when the port refused.
    bool setTimeouts(unsigned long readMs, unsigned long writeMs, bool takeWhatIsThere);
    void clearLineErrors();

    void *handle_ = nullptr;
    // The time-outs last given to the port, so that a run of reads sets them once.
    unsigned long readMs_ = 0;
    unsigned long writeMs_ = 0;
    bool takeWhatIsThere_ = false;
    bool timeoutsKnown_ = false;
#else
    bool fail(int error);
    IoStatus waitFor(short events, Clock::time_point deadline);
    IoStatus vanished(int error);
    void requestLowLatency();
    // Gives the device back as others found it: its latency, its exclusive mode, its lock.
    void release();

    const LowLatencySwitch &lowLatency_;
    UucpLock lock_;
    std::string device_;
    bool restoreLatency_ = false;
    int fd_ = -1;
#endif
};

}  // namespace qx50
