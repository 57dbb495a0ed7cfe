// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_session.h"

#include <cerrno>
#include <iostream>
#include <string>

#include "command.h"
#include "common/port_advice.h"
#include "qx50com.h"

namespace kcli {

namespace {

// The device went away under the open port (an adapter pulled out, the instrument switched off
// with its own USB port): the system reports it as EIO, ENXIO or ENODEV.
bool disconnected(int32_t code)
{
    // Only a system-level failure has an errno worth checking.
    if (code != QX50_ERR_SYSTEM)
        return false;
    const int32_t cause = QX50CommGetSystemErrno();
    return cause == EIO || cause == ENXIO || cause == ENODEV;
}

// "port 1 (/dev/ttyUSB0)": the number alone does not say which device was tried.
std::string portName(int32_t port)
{
    // With a device name the result reads "port 1 (<device>)". When the library reports a length
    // of 0 or less it is plain "port 1".
    char device[512] = {};
    const int32_t length = QX50CommGetPortDevice(port, device, sizeof device);
    const std::string name = "port " + std::to_string(port);
    return length > 0 ? name + " (" + device + ")" : name;
}

void printOpenError(int32_t port, int32_t code)
{
    // The errno is read only for QX50_ERR_SYSTEM. Otherwise the cause is 0, so neither the EBUSY
    // nor the EACCES branch can fire.
    const int32_t cause = code == QX50_ERR_SYSTEM ? QX50CommGetSystemErrno() : 0;
    if (cause == EBUSY) {
        char program[64] = {};
        // With a pid above 0 the holder is named, or called "a program" when its name came back
        // empty. A pid of 0 or less gives "another program". A busy port prints this line alone,
        // without the library's text or code.
        const int32_t pid = QX50CommGetPortHolder(program, sizeof program);
        std::cerr << "kelvane-cli: " << portName(port) << " is in use by "
                  << (pid > 0 ? std::string(program[0] != '\0' ? program : "a program") + " (pid " +
                                    std::to_string(pid) + ")"
                              : std::string("another program"))
                  << "; close it and try again\n";
        return;
    }
    printLinkError("cannot open " + portName(port), code);
    // A permission failure adds the advice after the ordinary message.
    if (cause == EACCES)
        std::cerr << kDialoutAdvice << "\n";
}

}  // namespace

void printLinkError(std::string_view context, int32_t code)
{
    char system[256];
    // The system's text is fetched first, so that both the disconnection message and the ordinary
    // one can use it.
    const bool systemKnown = QX50CommGetSystemError(system, sizeof system) > 0;
    // A vanished device gets its own message instead of the library text and error code.
    if (disconnected(code)) {
        std::cerr << "kelvane-cli: " << context << ": the instrument was disconnected"
                  << (systemKnown ? " (" + std::string(system) + ")" : std::string())
                  << ". Check its cable or USB adapter and that it is switched on, then start "
                     "again.\n";
        return;
    }
    char text[500];
    QX50ComGetTextError(code, text, sizeof text, libraryLanguage());
    std::string message = text;
    // Trailing newlines and spaces are stripped so that the system reason and the code stay on the
    // same line.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    // The system reason is appended only for these three codes. A colon is added unless the
    // library text already ends with one, so the line reads "<text>: <system reason>".
    if (systemKnown &&
        (code == QX50_ERR_SYSTEM || code == QX50_ERR_NOT_OPEN || code == QX50_ERR_WRITE_MEMORY)) {
        if (!message.empty() && message.back() != ':')
            message += ':';
        message += ' ';
        message += system;
    }
    std::cerr << "kelvane-cli: " << context << ": " << message << " (" << code << ")\n";
}

InstrumentSession::InstrumentSession(const GlobalOptions &options)
{
    // A --device path is registered for port 1 before the open.
    if (!options.device.empty())
        QX50CommSetPortDevice(1, options.device.c_str());
    // The result is kept, because isOpen and the destructor both decide from it alone.
    result_ = QX50CommOpen(options.port, options.baud, 'n', 8, 1, 'n');
    if (result_ != 0)
        printOpenError(options.port, result_);
}

InstrumentSession::~InstrumentSession()
{
    // Only a successful open is closed, so a failed session leaves nothing behind.
    if (result_ == 0)
        QX50CommClose();
}

}  // namespace kcli
