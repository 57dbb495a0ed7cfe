// SPDX-License-Identifier: LGPL-3.0-or-later
// The one serial session of the process and its transport operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "port.h"
#include "qx50com.h"

namespace qx50 {

// How a "#" block went: `stored` bytes reached the buffer out of `declared` that the
// instrument sent (the rest was read and dropped).
struct BlockRead {
    std::size_t stored = 0;
    std::size_t declared = 0;
};

class Session {
public:
    static Session &instance();
    ~Session();

    int32_t open(int port, const LineSettings &settings);
    // `showBusy` is false when the library is going away and the caller's hooks may be too.
    int32_t close(bool showBusy);
    bool isOpen() const { return port_.isOpen(); }
    const std::string &portName() const { return portName_; }
    int baud() const { return baud_; }
    void setFamily() { family_ = true; }

    int32_t setDevice(int port, const char *device);
    // The caller's choice for the port, else QX50COM_PORT<n> from the environment, else
    // /dev/ttyS<n-1>; the port is 1..8.
    std::string devicePath(int port) const;
    // The errno number of the last system failure, 0 when there was none.
    int systemError() const { return systemError_; }
    void setSystemError(int error) { systemError_ = error; }
    // The process that held the device when the last open found it busy.
    const PortHolder &holder() const { return holder_; }

    // "REM" then the command, after discarding what is pending.
    int32_t output(std::string_view text);
    // The line as it is: nothing discarded, no "REM".
    int32_t sendLine(std::string_view text);
    // Written as it is, not recorded as the last command.
    int32_t writeRaw(std::string_view bytes);
    // One line: carriage returns dropped, the line feed kept, at most maxLength characters
    // (the byte after a full line is dropped). Each byte waits up to the time-out.
    int32_t input(std::string &line, long maxLength, uint16_t timeoutSeconds);
    // One "#" block: at most maxLength bytes stored, never more, the rest of the block and its
    // line end drained.
    int32_t block(uint8_t *buffer, std::size_t maxLength, BlockRead &read, uint16_t timeoutSeconds);
    // Discards pending input; harmless when closed.
    void purge();

    const std::string &lastCommand() const { return lastCommand_; }

private:
    Session() = default;
    int32_t writeStatus(IoStatus status);
    int32_t readStatus(IoStatus status);
    // Reads up to the line end after a block, within the time-out; what it meets is dropped
    // from the reply and added to `seen`.
    void drainLine(uint16_t timeoutSeconds, std::string &seen);
    Clock::time_point writeDeadline(std::size_t bytes) const;

    Port port_;
    std::string lastCommand_;
    std::string portName_;
    int baud_ = 0;
    bool family_ = false;
    int systemError_ = 0;
    PortHolder holder_;
    std::array<std::string, 8> devices_;
};

}  // namespace qx50
