// The termios platform layer: one serial device, opened exclusively, in raw mode.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx50 {

using Clock = std::chrono::steady_clock;

struct LineSettings {
    int baud = 9600;       // 4800, 9600 or 19200
    char parity = 'n';     // 'e', 'o', anything else none
    int dataBits = 8;      // 8, anything else 7
    int stopBits = 1;      // 1, anything else 2
    char handshake = 'n';  // 'd' DTR/DSR, 'x' leave as it is, anything else none
};

// What a transfer on the port came to.
enum class IoStatus { Ok, TimedOut, Failed, Vanished };

class Port {
public:
    Port() = default;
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

    int lastError() const { return lastError_; }
    void clearError() { lastError_ = 0; }

private:
    bool fail(int error);
    IoStatus waitFor(short events, Clock::time_point deadline);

    int fd_ = -1;
    int baud_ = 0;
    int lastError_ = 0;
};

}  // namespace qx50
