#include "errors.h"
#include "guard.h"

#include <cstdint>
#include <string>

#include "catalogue.h"
#include "command.h"
#include "hooks.h"
#include "numbers.h"
#include "qx50com.h"
#include "session.h"
#include "text.h"

namespace qx50 {

namespace {

// The reply "number,message". `missingMessage` is what a reply without its message gives.
int32_t readErrorReply(bool show, uint16_t timeoutSeconds, int32_t missingMessage)
{
    Session &session = Session::instance();
    std::string reply;
    int32_t rc = session.input(reply, 80, timeoutSeconds);
    if (rc != QX50_OK)
        return rc;
    reply.resize(untilNul(reply).size());
    Fields fields(reply);
    auto number = fields.next(",");
    if (!number) {
        rc = session.input(reply, 80, timeoutSeconds);
        if (rc != QX50_OK)
            return rc;
        reply.resize(untilNul(reply).size());
        fields = Fields(reply);
        number = fields.next(",");
        if (!number)
            return QX50_ERR_LAST_ERROR;
    }
    auto message = fields.next(",");
    if (!message)
        return missingMessage;
    long long error = 0;
    if (!readLeadingInt(*number, error) || error < INT32_MIN || error > INT32_MAX)
        return QX50_ERR_LAST_ERROR;
    if (error != 0 && show) {
        std::string text = std::string(errorBoxMessageHeading) + ":\n  " + fromCp850(*message) +
                           "\n" + errorBoxCommandHeading + ":\n  " + session.lastCommand();
        showErrorBox(errorBoxCaption, text.c_str());
    }
    return static_cast<int32_t>(error);
}

}  // namespace

int32_t checkError(bool show, uint16_t timeoutSeconds)
{
    Session &session = Session::instance();
    if (!session.isOpen())
        return QX50_ERR_NOT_OPEN;
    session.purge();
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
        return checkError(true, 3);
    });
}

}  // extern "C"
