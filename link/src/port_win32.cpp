// SPDX-License-Identifier: LGPL-3.0-or-later
#if defined(_WIN32)
#include "port.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

#include "win32_text.h"

namespace qx50 {

namespace {

// Receive and transmit buffer sizes in bytes, asked of the driver through SetupComm.
constexpr DWORD inputQueue = 2000;
constexpr DWORD outputQueue = 1000;
// Read time-out set at open, in force until a transfer sets its own.
constexpr DWORD defaultReplyMs = 3000;

HANDLE handleOf(void *handle)
{
    return static_cast<HANDLE>(handle);
}

bool supportedRate(int baud)
{
    return baud == 4800 || baud == 9600 || baud == 19200;
}

// "COM10" and above exist only in the device namespace; "COM1" to "COM9" are reached as they are.
std::string systemName(const std::string &device)
{
    // Example: "com12" (compared without case) becomes "\\.\com12". "COM3" is under five
    // characters and stays as it is, as does "COM1A" or any other name.
    if (device.size() < 5 || _strnicmp(device.c_str(), "COM", 3) != 0)
        return device;
    for (std::size_t i = 3; i < device.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(device[i])))
            return device;
    return "\\\\.\\" + device;
}

// Example: 2.3 ms left rounds up to 3, so a deadline not yet reached never reads as 0.
DWORD remainingMs(Clock::time_point deadline)
{
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    // MAXDWORD itself would mean "return at once" in an interval.
    return left >= MAXDWORD ? MAXDWORD - 1 : static_cast<DWORD>(left);
}

// A device pulled out under the open handle answers every call with one of these.
bool deviceGone(DWORD code)
{
    switch (code) {
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_GEN_FAILURE:
    case ERROR_BAD_COMMAND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_FILE_NOT_FOUND: return true;
    default: return false;
    }
}

// Works on the DCB the driver reported, so fields not set here stay as the driver had them, and
// for 'x' that includes the whole handshake. With 'd', DTR follows the receive buffer and output
// waits while DSR is low. Any other value raises DTR and RTS and uses no flow control.
void setLineSettings(DCB &dcb, const LineSettings &settings)
{
    dcb.BaudRate = static_cast<DWORD>(settings.baud);
    if (settings.parity == 'e' || settings.parity == 'o') {
        dcb.Parity = settings.parity == 'e' ? EVENPARITY : ODDPARITY;
        dcb.fParity = TRUE;
    } else {
        dcb.Parity = NOPARITY;
        dcb.fParity = FALSE;
    }
    dcb.ByteSize = settings.dataBits == 8 ? 8 : 7;
    dcb.StopBits = settings.stopBits == 1 ? ONESTOPBIT : TWOSTOPBITS;
    if (settings.handshake == 'd') {
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = TRUE;
        dcb.fDtrControl = DTR_CONTROL_HANDSHAKE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
    } else if (settings.handshake != 'x') {
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
    }
    dcb.fBinary = TRUE;
    dcb.fTXContinueOnXoff = TRUE;
}

}  // namespace

Port::~Port()
{
    close();
}

// Takes the cause from GetLastError before CloseHandle can change it, then closes any half-opened
// handle, so a failed open leaves the port closed.
bool Port::fail()
{
    lastError_ = errnoOfWin32(GetLastError());
    if (handle_ != nullptr) {
        CloseHandle(handleOf(handle_));
        handle_ = nullptr;
    }
    baud_ = 0;
    return false;
}

// Unlike fail, this keeps the handle open and only sets gone_ when the code means the device has
// left.
IoStatus Port::failed()
{
    const DWORD code = GetLastError();
    lastError_ = errnoOfWin32(code);
    if (deviceGone(code)) {
        gone_ = true;
        return IoStatus::Vanished;
    }
    return IoStatus::Failed;
}

bool Port::open(const std::string &device, const LineSettings &settings)
{
    lastError_ = 0;
    // A port that is already open stays as it is: a second open returns true without applying the
    // new device or settings.
    if (handle_ != nullptr)
        return true;
    gone_ = false;
    // A new handle's time-outs are unknown, so the first setTimeouts must apply them.
    timeoutsKnown_ = false;
    // A rate the port would refuse is refused before the device is touched, as on other systems.
    if (!supportedRate(settings.baud)) {
        // Setting the code lets fail read this cause the same way as a system refusal, which gives
        // EINVAL.
        SetLastError(ERROR_INVALID_PARAMETER);
        return fail();
    }
    // Without sharing: the exclusive open keeps every other program off the port while it is ours.
    HANDLE h = CreateFileW(wideFromUtf8(systemName(device)).c_str(), GENERIC_READ | GENERIC_WRITE,
                           0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fail();
    handle_ = h;
    if (!SetupComm(h, inputQueue, outputQueue))
        return fail();
    // Drops anything the driver still held from before this open.
    PurgeComm(h, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
    if (!setTimeouts(defaultReplyMs, 0, false))
        return fail();
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb))
        return fail();
    setLineSettings(dcb, settings);
    if (!SetCommState(h, &dcb))
        return fail();
    baud_ = settings.baud;
    return true;
}

bool Port::isOpen() const
{
    return handle_ != nullptr;
}

bool Port::close()
{
    if (handle_ == nullptr)
        return true;
    const BOOL closed = CloseHandle(handleOf(handle_));
    handle_ = nullptr;
    baud_ = 0;
    timeoutsKnown_ = false;
    if (!closed) {
        lastError_ = errnoOfWin32(GetLastError());
        return false;
    }
    return true;
}

// Skips SetCommTimeouts when all three values match those last applied. A refused call forgets
// them, so the next call tries again. Each transfer passes its own value together with the other
// direction's last one, so reads and writes do not undo each other's setting.
bool Port::setTimeouts(unsigned long readMs, unsigned long writeMs, bool takeWhatIsThere)
{
    if (timeoutsKnown_ && readMs == readMs_ && writeMs == writeMs_ &&
        takeWhatIsThere == takeWhatIsThere_)
        return true;
    COMMTIMEOUTS t{};
    // An interval of MAXDWORD with no total returns at once with what has arrived.
    t.ReadIntervalTimeout = takeWhatIsThere ? MAXDWORD : 0;
    t.ReadTotalTimeoutConstant = takeWhatIsThere ? 0 : readMs;
    t.WriteTotalTimeoutConstant = writeMs;
    if (!SetCommTimeouts(handleOf(handle_), &t)) {
        timeoutsKnown_ = false;
        return false;
    }
    readMs_ = readMs;
    writeMs_ = writeMs;
    takeWhatIsThere_ = takeWhatIsThere;
    timeoutsKnown_ = true;
    return true;
}

void Port::clearLineErrors()
{
    DWORD errors = 0;
    COMSTAT status{};
    // Clears pending line errors; the error flags and queue counts it reports are not used here.
    ClearCommError(handleOf(handle_), &errors, &status);
}

IoStatus Port::write(const char *data, std::size_t size, Clock::time_point deadline)
{
    if (handle_ == nullptr) {
        lastError_ = EBADF;
        return IoStatus::Failed;
    }
    // A line error left pending would hold back every transfer on a port set to abort on errors.
    clearLineErrors();
    std::size_t done = 0;
    while (done < size) {
        // The write time-out is worked out again from the deadline on every pass, so a run of
        // partial writes never waits past it in total.
        const DWORD ms = remainingMs(deadline);
        if (ms == 0)
            return IoStatus::TimedOut;
        if (!setTimeouts(readMs_, ms, takeWhatIsThere_))
            return failed();
        DWORD n = 0;
        // At most 1 MiB per call, which keeps the count within a DWORD.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1 << 20));
        if (!WriteFile(handleOf(handle_), data + done, chunk, &n, nullptr))
            return failed();
        // WriteFile succeeding with nothing written means its time-out ran out.
        if (n == 0)
            return IoStatus::TimedOut;
        done += n;
    }
    return IoStatus::Ok;
}

IoStatus Port::read(uint8_t *data, std::size_t size, std::size_t &got, Clock::time_point deadline)
{
    got = 0;
    if (handle_ == nullptr) {
        lastError_ = EBADF;
        return IoStatus::Failed;
    }
    while (got < size) {
        const DWORD ms = remainingMs(deadline);
        // Once the deadline has passed, ms is 0 and the read switches to take-what-is-there. It
        // returns at once with whatever bytes have already arrived, and a call that gets none ends
        // in TimedOut.
        if (!setTimeouts(ms, writeMs_, ms == 0))
            return failed();
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - got, 1 << 20));
        if (!ReadFile(handleOf(handle_), data + got, chunk, &n, nullptr))
            return failed();
        got += n;
        // The time-out passed with the bytes short.
        if (n == 0)
            return IoStatus::TimedOut;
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
    if (handle_ == nullptr)
        return;
    // Clears a pending line error too, so it cannot hold back the reads that follow the purge.
    clearLineErrors();
    PurgeComm(handleOf(handle_), PURGE_RXABORT | PURGE_RXCLEAR);
}

void Port::discardAll()
{
    if (handle_ != nullptr)
        PurgeComm(handleOf(handle_), PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
}

void Port::drain(Clock::time_point deadline)
{
    if (handle_ == nullptr)
        return;
    // FlushFileBuffers could wait for ever on a line held back by flow control.
    for (;;) {
        DWORD errors = 0;
        COMSTAT status{};
        // cbOutQue is the number of bytes still queued for output. The loop checks it every 5 ms
        // until it is empty, the call fails or the deadline passes.
        if (!ClearCommError(handleOf(handle_), &errors, &status) || status.cbOutQue == 0 ||
            Clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace qx50
#endif
