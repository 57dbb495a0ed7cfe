// SPDX-License-Identifier: LGPL-3.0-or-later
#include "errors.h"

#include <cstdint>
#include <string>

#include "catalogue.h"
#include "command.h"
#include "guard.h"
#include "hooks.h"
#include "qx50com.h"
#include "replies.h"
#include "session.h"

namespace qx50 {

namespace {

// The reply "number,message". `missingMessage` is what a reply without its message gives.
int32_t readErrorReply(bool show, uint16_t timeoutSeconds, int32_t missingMessage)
{
    Session &session = Session::instance();
    std::string reply;
    // A reply line may be up to 80 bytes long.
    int32_t rc = session.input(reply, 80, timeoutSeconds);
    if (rc != QX50_OK)
        return rc;
    ErrorReply error = parseErrorReply(reply);
    // A first line without a number is read past, since it may be a leftover reply, and one more
    // line is tried. A second such line gives QX50_ERR_LAST_ERROR.
    if (!error.hasNumber) {
        rc = session.input(reply, 80, timeoutSeconds);
        if (rc != QX50_OK)
            return rc;
        error = parseErrorReply(reply);
        if (!error.hasNumber)
            return QX50_ERR_LAST_ERROR;
    }
    // Callers choose this result. checkError passes QX50_ERR_LAST_ERROR, and QX50CheckErrorNo
    // passes QX50_ERR_NOT_SENT.
    if (!error.hasMessage)
        return missingMessage;
    if (!error.number)
        return QX50_ERR_LAST_ERROR;
    // The box appears only for a non-zero error and only when `show` is set. It pairs the
    // instrument's message with the session's last command.
    if (*error.number != 0 && show) {
        std::string text = std::string(errorBoxMessageHeading) + ":\n  " + error.message + "\n" +
                           errorBoxCommandHeading + ":\n  " + session.lastCommand();
        showErrorBox(errorBoxCaption, text.c_str());
    }
    return *error.number;
}

}  // namespace

int32_t checkError(bool show, uint16_t timeoutSeconds)
{
    Session &session = Session::instance();
    // With no port open, nothing is purged or written.
    if (!session.isOpen())
        return QX50_ERR_NOT_OPEN;
    session.purge();
    // writeRaw is used here, not sendCommand, so "ERR?" does not become the last command named in
    // the error box.
    int32_t rc = session.writeRaw("ERR?\n");
    if (rc != QX50_OK)
        return rc;
    return readErrorReply(show, timeoutSeconds, QX50_ERR_LAST_ERROR);
}

}  // namespace qx50

using namespace qx50;

extern "C" {

int32_t QX50CheckErrWithTO(int32_t show, int32_t timeoutSeconds)
{
    // The timeout is cast to 16 bits, so values outside 0..65535 wrap: -1 becomes 65535 seconds.
    return guarded([&] { return checkError(show != 0, static_cast<uint16_t>(timeoutSeconds)); });
}

int32_t QX50CheckError(int32_t show)
{
    return guarded([&] { return checkError(show != 0, 3); });
}

int32_t QX50CheckErrorNo(int32_t show, uint16_t number)
{
    return guarded([&] {
        Session::instance().purge();
        // Asks for the error numbered `number`. A send failure is reported as QX50_ERR_NOT_SENT,
        // not as the transport's code.
        if (sendCommand(CommandText("ERR? ").integer(number).str()) != QX50_OK)
            return QX50_ERR_NOT_SENT;
        return readErrorReply(show != 0, 3, QX50_ERR_NOT_SENT);
    });
}

int32_t QX50ClearErreurs(void)
{
    return guarded([&] {
        int32_t rc = sendCommand("CL_ERR");
        if (rc != QX50_OK)
            return rc;
        // After "CL_ERR" the error list is read back: 0 confirms it was cleared, otherwise the
        // instrument's error is returned and shown.
        return checkError(true, 3);
    });
}

}  // extern "C"
