#include "session.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "errors.h"
#include "hooks.h"
#include "qx50com.h"
#include "text.h"

namespace qx50 {

namespace {

constexpr std::size_t maxDrain = 1 << 20;  // a block that runs on longer than this is not one

Clock::time_point after(uint16_t seconds)
{
    return Clock::now() + std::chrono::seconds(seconds);
}

}  // namespace

Session &Session::instance()
{
    static Session session;
    return session;
}

Session::~Session()
{
    close(false);
}

std::string Session::devicePath(int port) const
{
    const std::string &mapped = devices_[static_cast<std::size_t>(port - 1)];
    if (!mapped.empty())
        return mapped;
    std::string name = "QX50COM_PORT" + std::to_string(port);
    const char *env = std::getenv(name.c_str());
    if (env != nullptr && env[0] != '\0')
        return env;
    return "/dev/ttyS" + std::to_string(port - 1);
}

int32_t Session::setDevice(int port, const char *device)
{
    if (port < 1 || port > 8)
        return SystemError;
    devices_[static_cast<std::size_t>(port - 1)] = device != nullptr ? device : "";
    return Ok;
}

int32_t Session::open(int port, const LineSettings &settings)
{
    if (isOpen())
        return Ok;
    systemError_ = 0;
    if (port < 1 || port > 8)
        return SystemError;
    if (!port_.open(devicePath(port), settings)) {
        systemError_ = port_.lastError();
        return SystemError;
    }
    BusyCursor busy;
    output("CL_ERR");
    output("CL_ERR");
    char maker[21], model[21], serial[21], version[5];
    if (QX50GetId(maker, model, serial, version) != Ok) {
        close(false);
        return NoInstrument;
    }
    portName_ = "COM" + std::to_string(port);
    baud_ = settings.baud;
    return Ok;
}

int32_t Session::close(bool showBusy)
{
    if (!isOpen())
        return Ok;
    port_.drain(Clock::now() + std::chrono::seconds(2));
    output("CL_ERR");
    output("LOC");
    {
        // The instrument needs its second to go back to local operation before the line drops.
        auto until = Clock::now() + std::chrono::milliseconds(1000);
        if (showBusy) {
            BusyCursor busy;
            std::this_thread::sleep_until(until);
        } else {
            std::this_thread::sleep_until(until);
        }
    }
    bool closed = port_.close();
    portName_.clear();
    baud_ = 0;
    if (!closed) {
        systemError_ = port_.lastError();
        return SystemError;
    }
    return Ok;
}

Clock::time_point Session::writeDeadline(std::size_t bytes) const
{
    int rate = std::max(port_.baud(), 300);
    return Clock::now() +
           std::chrono::milliseconds(3000 + bytes * 10 * 1000 / static_cast<std::size_t>(rate));
}

int32_t Session::writeStatus(IoStatus status)
{
    switch (status) {
    case IoStatus::Ok: return Ok;
    case IoStatus::TimedOut: return TxFull;
    case IoStatus::Vanished: systemError_ = port_.lastError(); return SystemError;
    case IoStatus::Failed: break;
    }
    systemError_ = port_.lastError();
    return WriteFailed;
}

int32_t Session::readStatus(IoStatus status)
{
    if (status == IoStatus::Ok)
        return Ok;
    if (status == IoStatus::TimedOut)
        return NoAnswer;
    systemError_ = port_.lastError();
    return SystemError;
}

// Line-error state has no counterpart here: termios drops nothing silently that we could clear.
int32_t Session::output(std::string_view text)
{
    if (!isOpen())
        return NotOpen;
    port_.discardInput();
    lastCommand_.assign(text);
    lastCommand_ += '\n';
    // One write for both lines: the instrument gets them back to back, and each exchange costs
    // one wake-up less at both ends.
    std::string lines = "REM\n" + lastCommand_;
    return writeStatus(port_.write(lines.data(), lines.size(), writeDeadline(lines.size())));
}

int32_t Session::sendLine(std::string_view text)
{
    if (!isOpen())
        return NotOpen;
    lastCommand_.assign(text);
    std::string line(text);
    line += '\n';
    return writeStatus(port_.write(line.data(), line.size(), writeDeadline(line.size())));
}

int32_t Session::writeRaw(std::string_view bytes)
{
    if (!isOpen())
        return NotOpen;
    return writeStatus(port_.write(bytes.data(), bytes.size(), writeDeadline(bytes.size())));
}

void Session::purge()
{
    port_.discardInput();
}

int32_t Session::input(std::string &line, long maxLength, uint16_t timeoutSeconds)
{
    line.clear();
    if (!isOpen())
        return NotOpen;
    std::size_t room = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    for (;;) {
        uint8_t byte = 0;
        IoStatus status = port_.readByte(byte, after(timeoutSeconds));
        if (status != IoStatus::Ok)
            return readStatus(status);
        if (line.size() >= room)
            return Ok;
        if (byte == '\r')
            continue;
        line += static_cast<char>(byte);
        if (byte == '\n')
            return Ok;
    }
}

void Session::drainLine(uint16_t timeoutSeconds)
{
    auto deadline = after(timeoutSeconds);
    for (std::size_t n = 0; n < maxDrain; ++n) {
        uint8_t byte = 0;
        if (port_.readByte(byte, deadline) != IoStatus::Ok || byte == '\n')
            return;
    }
}

int32_t Session::block(uint8_t *buffer, std::size_t maxLength, BlockRead &read,
                       uint16_t timeoutSeconds)
{
    read = {};
    if (!isOpen())
        return NotOpen;
    uint8_t header[2];
    std::size_t got = 0;
    IoStatus status = port_.read(header, 2, got, after(timeoutSeconds));
    if (status != IoStatus::Ok)
        return readStatus(status);
    if (header[0] != '#' || !std::isdigit(header[1])) {
        checkError(true, 3);
        return BadBlockHeader;
    }

    if (header[1] == '0') {
        // Lines up to an empty one; what does not fit is read and dropped.
        char last = '\0';
        for (std::size_t total = 0; total < maxDrain;) {
            uint8_t byte = 0;
            status = port_.readByte(byte, after(timeoutSeconds));
            if (status != IoStatus::Ok)
                return readStatus(status);
            if (byte == '\r')
                continue;
            if (read.stored < maxLength)
                buffer[read.stored++] = byte;
            ++total;
            read.declared = total;
            if (byte == '\n' && last == '\n')
                return Ok;
            last = static_cast<char>(byte);
        }
        return BadBlockHeader;
    }

    std::size_t digits = static_cast<std::size_t>(header[1] - '0');
    uint8_t count[9];
    status = port_.read(count, digits, got, after(timeoutSeconds));
    if (status != IoStatus::Ok)
        return readStatus(status);
    std::size_t declared = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (!std::isdigit(count[i])) {
            checkError(true, 3);
            return BadBlockHeader;
        }
        declared = declared * 10 + static_cast<std::size_t>(count[i] - '0');
    }
    read.declared = declared;

    std::size_t keep = std::min(declared, maxLength);
    status = port_.read(buffer, keep, read.stored, after(timeoutSeconds));
    if (status != IoStatus::Ok)
        return readStatus(status);
    // The part of the block that the caller has no room for must not pass for the next reply.
    auto deadline = after(timeoutSeconds);
    for (std::size_t left = declared - keep; left > 0;) {
        uint8_t scratch[512];
        std::size_t chunk = std::min(left, sizeof scratch);
        status = port_.read(scratch, chunk, got, deadline);
        if (status != IoStatus::Ok)
            return readStatus(status);
        left -= chunk;
    }
    // The data are all there: a line end that is late, garbled or missing costs its wait but
    // not the block.
    drainLine(timeoutSeconds);
    return Ok;
}

}  // namespace qx50

using qx50::Session;

extern "C" {

int32_t QX50CommOpen(int32_t port, int32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits,
                     int32_t handshake)
{
    qx50::LineSettings settings;
    settings.baud = baud;
    settings.parity = static_cast<char>(parity);
    settings.dataBits = dataBits;
    settings.stopBits = stopBits;
    settings.handshake = static_cast<char>(handshake);
    return Session::instance().open(port, settings);
}

int32_t QX50CommClose(void)
{
    return Session::instance().close(true);
}

int32_t QX50CommIsOpen(void)
{
    return Session::instance().isOpen() ? 1 : 0;
}

const char *QX50CommGetPort(void)
{
    return Session::instance().portName().c_str();
}

int32_t QX50CommGetRate(void)
{
    return Session::instance().baud();
}

int32_t QX50Output(const char *text)
{
    return Session::instance().output(text != nullptr ? text : "");
}

int32_t QX50SendLine(const char *text)
{
    return Session::instance().sendLine(text != nullptr ? text : "");
}

int32_t QX50Input(char *buffer, int32_t maxLength, uint16_t timeoutSeconds)
{
    std::string line;
    int32_t rc = Session::instance().input(line, maxLength, timeoutSeconds);
    if (buffer != nullptr && maxLength >= 0) {
        std::copy(line.begin(), line.end(), buffer);
        buffer[line.size()] = '\0';
    }
    return rc;
}

int32_t QX50BlocInput(char *buffer, uint16_t maxLength, uint16_t *lengthOut,
                      uint16_t timeoutSeconds)
{
    qx50::BlockRead read;
    int32_t rc = Session::instance().block(reinterpret_cast<uint8_t *>(buffer),
                                           buffer != nullptr ? maxLength : 0, read, timeoutSeconds);
    if (lengthOut != nullptr)
        *lengthOut = static_cast<uint16_t>(read.stored);
    return rc;
}

int32_t QX50PurgeComm(void)
{
    Session &session = Session::instance();
    if (!session.isOpen())
        return qx50::NotOpen;
    session.purge();
    return qx50::Ok;
}

void QX50CommSetTargetQX6x(void)
{
    Session::instance().setFamily();
}

int32_t QX50CommSetPortDevice(int32_t port, const char *device)
{
    return Session::instance().setDevice(port, device);
}

int32_t QX50CommGetSystemError(char *buffer, int32_t size)
{
    int error = Session::instance().systemError();
    std::string text;
    if (error != 0) {
        char scratch[256];
        text = strerror_r(error, scratch, sizeof scratch);
    }
    qx50::copyOut(buffer, size, text);
    return size > 0 && buffer != nullptr
               ? static_cast<int32_t>(qx50::utf8Prefix(text, static_cast<std::size_t>(size - 1)))
               : 0;
}

}  // extern "C"
