// SPDX-License-Identifier: LGPL-3.0-or-later
// The Win32 platform layer: one communications port, opened exclusively, its time-outs set
// through COMMTIMEOUTS before each read and write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "port_io.h"
#include "serial_lock.h"

namespace qx50 {

class Port {
public:
    Port() = default;
    ~Port();
    Port(const Port &) = delete;
    Port &operator=(const Port &) = delete;

    // "COM3", "COM12" or a device name of the system ("\\.\COM12"); on failure nothing stays
    // open and lastError() says why.
    bool open(const std::string &device, const LineSettings &settings);
    // Returns false when the system refused to close the handle.
    bool close();
    bool isOpen() const { return handle_ != nullptr; }
    int baud() const { return baud_; }

    // Writes every byte, until the deadline at most.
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

    // The errno number standing for the last system failure, so that callers judge causes as
    // they do on other systems.
    int lastError() const { return lastError_; }
    // The exclusive open is the only lock, and it does not say who holds a busy port.
    const PortHolder &holder() const { return holder_; }
    void clearError() { lastError_ = 0; }

private:
    bool fail();
    IoStatus failed();
    // Sets the read or write time-out of the next transfer; false when the port refused.
    bool setTimeouts(unsigned long readMs, unsigned long writeMs, bool takeWhatIsThere);
    void clearLineErrors();

    void *handle_ = nullptr;
    PortHolder holder_;
    bool gone_ = false;
    int baud_ = 0;
    int lastError_ = 0;
    // The time-outs last given to the port, so that a run of reads sets them once.
    unsigned long readMs_ = 0;
    unsigned long writeMs_ = 0;
    bool takeWhatIsThere_ = false;
    bool timeoutsKnown_ = false;
};

// The errno number that stands for a Win32 error code.
int errnoOfWin32(unsigned long code);

}  // namespace qx50
