// Who the instrument is.
#include <cstdint>
#include <string>

#include "catalogue.h"
#include "command.h"
#include "errors.h"
#include "guard.h"
#include "numbers.h"
#include "qx50com.h"
#include "session.h"
#include "text.h"

using namespace qx50;

namespace {

void clear(char *buffer)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
}

// Two parts split at the first comma and at the line feed, as "IDN_PROGRAM?" and
// "SOFT_MINVER?" answer; false when one is missing (what came before it is kept).
bool splitPair(const std::string &reply, char *first, char *second)
{
    Fields fields(reply);
    auto a = fields.next(",");
    if (!a)
        return false;
    copyOut(first, 5, fromCp850(*a));
    auto b = fields.next("\n");
    if (!b)
        return false;
    copyOut(second, 5, fromCp850(*b));
    return true;
}

}  // namespace

extern "C" {

int32_t QX50GetId(char *maker, char *model, char *serialNumber, char *version)
{
    return guarded([&] {
        clear(maker);
        clear(model);
        clear(serialNumber);
        clear(version);
        std::string reply;
        int32_t rc = query("*IDN?", reply);
        if (rc != QX50_OK)
            return rc;
        if (reply.starts_with(",,,")) {
            // An instrument that was never given a name answers with its version alone.
            copyOut(maker, 21, unnamedMaker);
            copyOut(model, 21, unnamedModel);
            copyOut(serialNumber, 21, "0");
            std::string_view rest = std::string_view(reply).substr(3, 4);
            copyOut(version, 5, fromCp850(rest.substr(0, rest.find('\n'))));
            return QX50_OK;
        }
        Fields fields(reply);
        char *targets[] = {maker, model, serialNumber, version};
        const long sizes[] = {21, 21, 21, 5};
        const char *delimiters[] = {",", ",", ",", "\n"};
        for (int i = 0; i < 4; ++i) {
            auto field = fields.next(delimiters[i]);
            if (!field)
                return QX50_ERR_NOT_IDENTIFIED;
            copyOut(targets[i], sizes[i], fromCp850(*field));
        }
        return QX50_OK;
    });
}

int32_t QX50GetIdRev(char *first, char *second)
{
    return guarded([&] {
        clear(first);
        clear(second);
        std::string reply;
        int32_t rc = sendCommand("IDN_PROGRAM?");
        if (rc != QX50_OK)
            return rc;
        rc = readReply(reply);
        if (rc != QX50_OK)
            return errorOrFailure(rc);
        return splitPair(reply, first, second) ? QX50_OK : QX50_ERR_NOT_IDENTIFIED;
    });
}

int32_t QX50GetDateFab(char *date)
{
    return guarded([&] {
        clear(date);
        std::string reply;
        int32_t rc = query("BUILD_DATE?", reply);
        if (rc != QX50_OK)
            return rc;
        int32_t error = checkError(true, 3);
        if (error != QX50_OK)
            return error;
        std::string_view text = std::string_view(reply).substr(0, 8);
        copyOut(date, 9, fromCp850(text.substr(0, text.find('\n'))));
        return QX50_OK;
    });
}

int32_t QX50GetPP(int32_t *value)
{
    return guarded([&] {
        if (value != nullptr)
            *value = 0;
        std::string reply;
        int32_t rc = query("PP?", reply);
        if (rc != QX50_OK)
            return rc;
        long long pp = 0;
        if (!readLeadingInt(reply, pp) || pp < INT32_MIN || pp > INT32_MAX)
            return QX50_ERR_NOT_IDENTIFIED;
        if (value != nullptr)
            *value = static_cast<int32_t>(pp);
        return QX50_OK;
    });
}

int32_t QX50GetQX50MinVer(char *first, char *second)
{
    return guarded([&] {
        clear(first);
        clear(second);
        std::string reply;
        int32_t rc = sendCommand("SOFT_MINVER?");
        if (rc != QX50_OK)
            return rc;
        rc = readReply(reply, 1);
        if (rc != QX50_OK) {
            // An older instrument does not know the query: it raised an error and said nothing.
            copyOut(first, 5, "A.00");
            copyOut(second, 5, "Z.00");
            sendCommand("CL_ERR");
            return QX50_OK;
        }
        splitPair(reply, first, second);
        return QX50_OK;
    });
}

}  // extern "C"
