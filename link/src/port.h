// SPDX-License-Identifier: LGPL-3.0-or-later
// The termios platform layer: one serial device, opened exclusively, in raw mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "port_io.h"
#include "serial_lock.h"

namespace qx50 {

// The driver's low-latency switch (ASYNC_LOW_LATENCY of TIOCGSERIAL/TIOCSSERIAL). A USB adapter
// holds received bytes for its latency timer unless asked otherwise. Tests put a driver of their
// own here, since a pseudo-terminal has no such setting.
struct LowLatencySwitch {
    // False, with errno set, when the driver has no such setting.
    bool (*get)(int fd, bool &on);
    bool (*set)(int fd, bool on);
};

const LowLatencySwitch &driverLowLatency();

class Port {
public:
    explicit Port(const LowLatencySwitch &lowLatency = driverLowLatency(),
                  std::string lockFolder = "/var/lock");
    ~Port();
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    // Opens and configures the device; on failure nothing stays open and lastError() says why.
    bool open(const std::string &device, const LineSettings &settings);
    // Returns false when the system refused to close the descriptor.
    bool close();
    bool isOpen() const { return fd_ >= 0; }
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

    // True while the driver runs in low-latency mode at our request; a device that knows no
    // such mode is used as it is.
    bool lowLatency() const { return restoreLatency_; }

    // The device went away while open (an adapter pulled out): nothing more reaches it.
    bool gone() const { return gone_; }

    int lastError() const { return lastError_; }
    // Who has the device when an open failed with EBUSY, as far as the system lets us see.
    const PortHolder &holder() const { return holder_; }
    void clearError() { lastError_ = 0; }

private:
    bool fail(int error);
    IoStatus waitFor(short events, Clock::time_point deadline);
    IoStatus vanished(int error);
    void requestLowLatency();
    // Gives the device back as others found it: its latency, its exclusive mode, its lock.
    void release();

    const LowLatencySwitch &lowLatency_;
    UucpLock lock_;
    PortHolder holder_;
    std::string device_;
    bool restoreLatency_ = false;
    bool gone_ = false;
    int fd_ = -1;
    int baud_ = 0;
    int lastError_ = 0;
};

}  // namespace qx50
