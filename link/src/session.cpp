// SPDX-License-Identifier: LGPL-3.0-or-later
#include "session.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <thread>

#include "errors.h"
#include "guard.h"
#include "hooks.h"
#include "line_trace.h"
#include "platform.h"
#include "qx50com.h"
#include "replies.h"
#include "text.h"

namespace qx50 {

namespace {

// Caps drainLine and the count-less block loop at 1,048,576 bytes, so a device that keeps sending
// without the awaited line end ends the read instead of holding the caller forever.
constexpr std::size_t maxDrain = 1 << 20;  // a block that runs on longer than this is not one

// Each call starts a fresh wait from now: input and the count-less block loop call it per byte, so
// every byte gets the whole time-out, while drainLine and the discard loop fix one deadline for
// the whole run.
Clock::time_point after(uint16_t seconds)
{
    return Clock::now() + std::chrono::seconds(seconds);
}

}  // namespace

Session &Session::instance()
{
    // A function-local static: built on the first call, one per process, and destroyed at exit,
    // where the destructor closes the port without touching the caller's hooks.
    static Session session;
    return session;
}

Session::~Session()
{
    close(false);
}

std::string Session::devicePath(int port) const
{
    // Indexes port - 1, so the port must already be 1..8: setDevice, open and
    // QX50CommGetPortDevice check it before coming here.
    const std::string &mapped = devices_[static_cast<std::size_t>(port - 1)];
    if (!mapped.empty())
        return mapped;
    std::string name = "QX50COM_PORT" + std::to_string(port);
    const char *env = std::getenv(name.c_str());
    // An empty variable counts as unset, so QX50COM_PORT3="" still falls through to
    // defaultDevice(3).
    if (env != nullptr && env[0] != '\0')
        return env;
    return defaultDevice(port);
}

int32_t Session::setDevice(int port, const char *device)
{
    if (port < 1 || port > 8)
        return QX50_ERR_SYSTEM;
    // A null device clears the mapping, which brings back the environment and default lookup in
    // devicePath.
    devices_[static_cast<std::size_t>(port - 1)] = device != nullptr ? device : "";
    return QX50_OK;
}

int32_t Session::open(int port, const LineSettings &settings)
{
    // An open session is kept as it is, even when another port or other settings are asked for;
    // the error and holder of the earlier call also stay.
    if (isOpen())
        return QX50_OK;
    // Both are reset first, so a failed open reports only its own error and no holder left over
    // from an earlier busy device.
    systemError_ = 0;
    holder_ = {};
    if (port < 1 || port > 8)
        return QX50_ERR_SYSTEM;
    if (!port_.open(devicePath(port), settings)) {
        systemError_ = port_.lastError();
        holder_ = port_.holder();
        return QX50_ERR_SYSTEM;
    }
    BusyCursor busy;
    // The return codes are not checked here: the identity query below is what decides whether an
    // instrument answers.
    output("CL_ERR");
    output("CL_ERR");
    char maker[21], model[21], serial[21], version[5];
    // Without an answer the port is closed again, so no session stays open on a line with nothing
    // behind it; portName_ and baud_ are set only once this succeeds.
    if (QX50GetId(maker, model, serial, version) != QX50_OK) {
        close(false);
        return QX50_ERR_NO_INSTRUMENT;
    }
    portName_ = "COM" + std::to_string(port);
    baud_ = settings.baud;
    return QX50_OK;
}

int32_t Session::close(bool showBusy)
{
    // Closing a closed session succeeds, so the destructor after an explicit close does nothing.
    if (!isOpen())
        return QX50_OK;
    // A device that went away hears nothing more: no goodbye, and no second to wait for it.
    if (!port_.gone()) {
        port_.drain(Clock::now() + std::chrono::seconds(2));
        output("CL_ERR");
        output("LOC");
        // The instrument needs its second to go back to local operation before the line drops.
        auto until = Clock::now() + std::chrono::milliseconds(1000);
        // Both branches wait the same second; the only difference is whether a BusyCursor lives
        // while it passes.
        if (showBusy) {
            BusyCursor busy;
            std::this_thread::sleep_until(until);
        } else {
            std::this_thread::sleep_until(until);
        }
    }
    bool closed = port_.close();
    // Name and rate are cleared even when the close fails, so QX50CommGetPort and QX50CommGetRate
    // stop naming the old port.
    portName_.clear();
    baud_ = 0;
    if (!closed) {
        systemError_ = port_.lastError();
        return QX50_ERR_SYSTEM;
    }
    return QX50_OK;
}

Clock::time_point Session::writeDeadline(std::size_t bytes) const
{
    // Three seconds plus ten bits per byte at the port's rate, with 300 as the floor so a rate of
    // 0 never divides: 100 bytes at 9600 give 3000 + 1000000 / 9600 = 3104 ms, and at 300 baud
    // 3000 + 3333 = 6333 ms.
    int rate = std::max(port_.baud(), 300);
    return Clock::now() +
           std::chrono::milliseconds(3000 + bytes * 10 * 1000 / static_cast<std::size_t>(rate));
}

int32_t Session::writeStatus(IoStatus status)
{
    // Only a time-out leaves systemError_ untouched: it means the output did not get out in time,
    // not that a system call failed.
    switch (status) {
    case IoStatus::Ok: return QX50_OK;
    case IoStatus::TimedOut: return QX50_ERR_TX_FULL;
    case IoStatus::Vanished: systemError_ = port_.lastError(); return QX50_ERR_SYSTEM;
    case IoStatus::Failed: break;
    }
    systemError_ = port_.lastError();
    return QX50_ERR_WRITE_MEMORY;
}

int32_t Session::readStatus(IoStatus status)
{
    if (status == IoStatus::Ok)
        return QX50_OK;
    // A read that runs out of time means the instrument did not answer; any other failure keeps
    // the errno number for QX50CommGetSystemErrno.
    if (status == IoStatus::TimedOut)
        return QX50_ERR_NO_ANSWER;
    systemError_ = port_.lastError();
    return QX50_ERR_SYSTEM;
}

// Line-error state is the port's own: termios keeps none that could hold a transfer back, and
// the Win32 port clears it before every write and every discarding of input.
int32_t Session::output(std::string_view text)
{
    if (!isOpen())
        return QX50_ERR_NOT_OPEN;
    // Anything still pending is dropped, so the next input reads the reply to this command and not
    // one left from an earlier exchange.
    port_.discardInput();
    // lastCommand_ keeps the command with its line feed but without the "REM" line.
    lastCommand_.assign(text);
    lastCommand_ += '\n';
    // One write for both lines: the instrument gets them back to back, and each exchange costs
    // one wake-up less at both ends.
    std::string lines = "REM\n" + lastCommand_;
    traceSent(lines);
    return writeStatus(port_.write(lines.data(), lines.size(), writeDeadline(lines.size())));
}

int32_t Session::sendLine(std::string_view text)
{
    if (!isOpen())
        return QX50_ERR_NOT_OPEN;
    // Unlike output, the last command is recorded here without a line feed.
    lastCommand_.assign(text);
    std::string line(text);
    line += '\n';
    traceSent(line);
    return writeStatus(port_.write(line.data(), line.size(), writeDeadline(line.size())));
}

int32_t Session::writeRaw(std::string_view bytes)
{
    if (!isOpen())
        return QX50_ERR_NOT_OPEN;
    traceSent(bytes);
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
        return QX50_ERR_NOT_OPEN;
    // A zero or negative maxLength leaves no room: the first byte is read and traced, and an empty
    // line comes back with QX50_OK. With maxLength 5 and "ABCDEF\n", "ABCDE" is returned, 'F' is
    // consumed and "\n" stays pending.
    std::size_t room = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    // What came over the wire, carriage returns and the byte past a full line included.
    std::string wire;
    // Every return goes through this, so the bytes received reach the trace once, including those
    // read before a time-out.
    const auto traced = [&wire](int32_t rc) {
        if (!wire.empty())
            traceReceived(wire);
        return rc;
    };
    for (;;) {
        uint8_t byte = 0;
        IoStatus status = port_.readByte(byte, after(timeoutSeconds));
        if (status != IoStatus::Ok)
            return traced(readStatus(status));
        wire += static_cast<char>(byte);
        if (line.size() >= room)
            return traced(QX50_OK);
        // A carriage return counts against neither the room nor the line, so "OK\r\n" with
        // maxLength 3 still returns "OK\n".
        if (byte == '\r')
            continue;
        line += static_cast<char>(byte);
        if (byte == '\n')
            return traced(QX50_OK);
    }
}

void Session::drainLine(uint16_t timeoutSeconds, std::string &seen)
{
    auto deadline = after(timeoutSeconds);
    for (std::size_t n = 0; n < maxDrain; ++n) {
        uint8_t byte = 0;
        // Any failure ends the drain without a result: the block's data are already stored, and
        // the caller's code does not depend on the line end.
        if (port_.readByte(byte, deadline) != IoStatus::Ok)
            return;
        seen += static_cast<char>(byte);
        if (byte == '\n')
            return;
    }
}

int32_t Session::block(uint8_t *buffer, std::size_t maxLength, BlockRead &read,
                       uint16_t timeoutSeconds)
{
    // The counts start at zero, so an early return reports nothing stored to QX50BlocInput.
    read = {};
    if (!isOpen())
        return QX50_ERR_NOT_OPEN;
    // The block as it came, for the line hook.
    std::string wire;
    const auto keep = [&wire](const uint8_t *bytes, std::size_t size) {
        if (size > 0)
            wire.append(reinterpret_cast<const char *>(bytes), size);
    };
    const auto traced = [&wire](int32_t rc) {
        if (!wire.empty())
            traceReceived(wire);
        return rc;
    };
    uint8_t header[2];
    std::size_t got = 0;
    IoStatus status = port_.read(header, 2, got, after(timeoutSeconds));
    keep(header, got);
    if (status != IoStatus::Ok)
        return traced(readStatus(status));
    // The two header bytes decide how many count digits follow; no value means the reply does not
    // start a block.
    std::optional<std::size_t> digits = blockCountDigits(header[0], header[1]);
    if (!digits) {
        // The bytes read so far go to the trace before the error check; the returned code is
        // dropped because the result is the header error.
        traced(QX50_OK);
        checkError(true, 3);
        return QX50_ERR_BLOCK_HEADER;
    }

    if (*digits == 0) {
        // Lines up to an empty one; what does not fit is read and dropped.
        char last = '\0';
        // total counts the bytes without carriage returns, stored or dropped, and is reported as
        // declared: "A\r\n\r\n" stores 'A', '\n', '\n' and declares 3. Reaching maxDrain without
        // an empty line is a header error.
        for (std::size_t total = 0; total < maxDrain;) {
            uint8_t byte = 0;
            status = port_.readByte(byte, after(timeoutSeconds));
            if (status != IoStatus::Ok)
                return traced(readStatus(status));
            keep(&byte, 1);
            if (byte == '\r')
                continue;
            if (read.stored < maxLength)
                buffer[read.stored++] = byte;
            ++total;
            read.declared = total;
            if (byte == '\n' && last == '\n')
                return traced(QX50_OK);
            last = static_cast<char>(byte);
        }
        return traced(QX50_ERR_BLOCK_HEADER);
    }

    char count[9];
    status = port_.read(reinterpret_cast<uint8_t *>(count), *digits, got, after(timeoutSeconds));
    keep(reinterpret_cast<const uint8_t *>(count), got);
    if (status != IoStatus::Ok)
        return traced(readStatus(status));
    // The count digits as read are parsed here; text that gives no length is a header error, just
    // like a bad first two bytes.
    std::optional<std::size_t> length = blockCount(std::string_view(count, *digits));
    if (!length) {
        traced(QX50_OK);
        checkError(true, 3);
        return QX50_ERR_BLOCK_HEADER;
    }
    std::size_t declared = *length;
    read.declared = declared;

    // Example: a declared 1000 with room for 256 stores 256, then reads and drops 744 in chunks of
    // 512 and 232.
    std::size_t keepBytes = std::min(declared, maxLength);
    // read.stored gets what actually arrived, so a time-out part way still tells the caller how
    // many bytes are valid.
    status = port_.read(buffer, keepBytes, read.stored, after(timeoutSeconds));
    keep(buffer, read.stored);
    if (status != IoStatus::Ok)
        return traced(readStatus(status));
    // The part of the block that the caller has no room for must not pass for the next reply.
    auto deadline = after(timeoutSeconds);
    for (std::size_t left = declared - keepBytes; left > 0;) {
        uint8_t scratch[512];
        std::size_t chunk = std::min(left, sizeof scratch);
        status = port_.read(scratch, chunk, got, deadline);
        keep(scratch, got);
        if (status != IoStatus::Ok)
            return traced(readStatus(status));
        left -= chunk;
    }
    // The data are all there: a line end that is late, garbled or missing costs its wait but
    // not the block.
    drainLine(timeoutSeconds, wire);
    return traced(QX50_OK);
}

}  // namespace qx50

using qx50::guarded;
using qx50::Session;

extern "C" {

int32_t QX50CommOpen(int32_t port, int32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits,
                     int32_t handshake)
{
    return guarded([&] {
        qx50::LineSettings settings;
        settings.baud = baud;
        // parity and handshake reach LineSettings as single characters, cut down from the int the
        // caller passes.
        settings.parity = static_cast<char>(parity);
        settings.dataBits = dataBits;
        settings.stopBits = stopBits;
        settings.handshake = static_cast<char>(handshake);
        return Session::instance().open(port, settings);
    });
}

int32_t QX50CommClose(void)
{
    return guarded([&] { return Session::instance().close(true); });
}

int32_t QX50CommIsOpen(void)
{
    return guarded([&] { return Session::instance().isOpen() ? 1 : 0; }, 0);
}

const char *QX50CommGetPort(void)
{
    // The pointer is into the session's own name, valid until the next open or close changes it;
    // it is empty while no port is open.
    return guarded([&] { return Session::instance().portName().c_str(); },
                   static_cast<const char *>(""));
}

int32_t QX50CommGetRate(void)
{
    return guarded([&] { return Session::instance().baud(); }, 0);
}

int32_t QX50Output(const char *text)
{
    // A null text is sent as an empty command, which still puts out "REM" and a line feed.
    return guarded([&] { return Session::instance().output(text != nullptr ? text : ""); });
}

int32_t QX50SendLine(const char *text)
{
    return guarded([&] { return Session::instance().sendLine(text != nullptr ? text : ""); });
}

int32_t QX50Input(char *buffer, int32_t maxLength, uint16_t timeoutSeconds)
{
    return guarded([&] {
        std::string line;
        int32_t rc = Session::instance().input(line, maxLength, timeoutSeconds);
        // input stores at most maxLength characters, and the terminator goes after them, so the
        // buffer needs maxLength + 1 bytes; with 0 only the terminator is written, and a negative
        // length writes nothing.
        if (buffer != nullptr && maxLength >= 0) {
            std::copy(line.begin(), line.end(), buffer);
            buffer[line.size()] = '\0';
        }
        return rc;
    });
}

int32_t QX50BlocInput(char *buffer, uint16_t maxLength, uint16_t *lengthOut,
                      uint16_t timeoutSeconds)
{
    return guarded([&] {
        qx50::BlockRead read;
        int32_t rc =
            Session::instance().block(reinterpret_cast<uint8_t *>(buffer),
                                      buffer != nullptr ? maxLength : 0, read, timeoutSeconds);
        if (lengthOut != nullptr)
            *lengthOut = static_cast<uint16_t>(read.stored);
        return rc;
    });
}

int32_t QX50PurgeComm(void)
{
    return guarded([&] {
        Session &session = Session::instance();
        // The open check is made here because purge itself does not report a closed session.
        if (!session.isOpen())
            return QX50_ERR_NOT_OPEN;
        session.purge();
        return QX50_OK;
    });
}

void QX50CommSetTargetQX6x(void)
{
    guarded([&] { Session::instance().setFamily(); });
}

int32_t QX50CommSetPortDevice(int32_t port, const char *device)
{
    return guarded([&] { return Session::instance().setDevice(port, device); });
}

int32_t QX50CommGetPortDevice(int32_t port, char *buffer, int32_t size)
{
    return guarded([&] {
        if (port < 1 || port > 8)
            return QX50_ERR_SYSTEM;
        std::string path = Session::instance().devicePath(port);
        qx50::copyOut(buffer, size, path);
        // The full path length is returned, not the bytes copied, so a caller can see truncation:
        // size 8 and "/dev/ttyUSB0" copy 7 bytes and return 12.
        return static_cast<int32_t>(std::min<std::size_t>(path.size(), INT32_MAX));
    });
}

int32_t QX50CommGetSystemErrno(void)
{
    return guarded([&] { return Session::instance().systemError(); }, 0);
}

int32_t QX50CommGetSystemError(char *buffer, int32_t size)
{
    return guarded(
        [&] {
            int error = Session::instance().systemError();
            std::string text = error != 0 ? qx50::systemErrorText(error) : std::string();
            qx50::copyOut(buffer, size, text);
            // The count matches what copyOut wrote, since both cut at size - 1 on a character
            // boundary; an error number of 0 gives empty text and 0.
            return size > 0 && buffer != nullptr ? static_cast<int32_t>(qx50::utf8Prefix(
                                                       text, static_cast<std::size_t>(size - 1)))
                                                 : 0;
        },
        0);
}

int32_t QX50CommGetPortHolder(char *buffer, int32_t size)
{
    return guarded(
        [&] {
            const qx50::PortHolder &holder = Session::instance().holder();
            qx50::copyOut(buffer, size, holder.program);
            // The pid comes back as the result, 0 when no holder is known, and the program name
            // goes into the buffer.
            return holder.pid;
        },
        0);
}

}  // extern "C"
