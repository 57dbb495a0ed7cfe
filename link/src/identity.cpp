// SPDX-License-Identifier: LGPL-3.0-or-later
// Who the instrument is.
#include <cstdint>
#include <string>

#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "replies.h"
#include "session.h"
#include "text.h"

using namespace qx50;

namespace {

// A null buffer is allowed and left alone.
void clear(char *buffer)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
}

// The two parts of "IDN_PROGRAM?" and "SOFT_MINVER?"; false when one is missing (what came
// before it is kept).
bool copyPair(const std::string &reply, char *first, char *second)
{
    TextPair pair = parsePair(reply);
    // Both parts are copied into 5-byte buffers even when the reply was incomplete, so a partial
    // reply still fills `first`.
    copyOut(first, 5, pair.first);
    copyOut(second, 5, pair.second);
    return pair.complete;
}

}  // namespace

extern "C" {

int32_t QX50GetId(char *maker, char *model, char *serialNumber, char *version)
{
    return guarded([&] {
        // All outputs are emptied first, so any failure leaves empty strings rather than stale
        // text.
        clear(maker);
        clear(model);
        clear(serialNumber);
        clear(version);
        std::string reply;
        int32_t rc = query("*IDN?", reply);
        if (rc != QX50_OK)
            return rc;
        Identity id = parseIdentity(reply);
        // Maker, model and serial number take 21-byte buffers and the version 5. Whatever was
        // parsed is copied, but the result is QX50_OK only when all four fields came.
        copyOut(maker, 21, id.maker);
        copyOut(model, 21, id.model);
        copyOut(serialNumber, 21, id.serialNumber);
        copyOut(version, 5, id.version);
        return id.fields == 4 ? QX50_OK : QX50_ERR_NOT_IDENTIFIED;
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
        // A failed read prefers the instrument's own error over the read failure.
        if (rc != QX50_OK)
            return errorOrFailure(rc);
        return copyPair(reply, first, second) ? QX50_OK : QX50_ERR_NOT_IDENTIFIED;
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
        // The instrument's error is checked before the reply is parsed and takes precedence. The
        // date is only copied when that error is 0, into a 9-byte buffer.
        int32_t error = checkError(true, 3);
        if (error != QX50_OK)
            return error;
        copyOut(date, 9, parseBuildDate(reply));
        return QX50_OK;
    });
}

int32_t QX50GetPP(int32_t *value)
{
    return guarded([&] {
        // `value` is zeroed first, so an unparsable reply leaves 0 and returns
        // QX50_ERR_NOT_IDENTIFIED.
        if (value != nullptr)
            *value = 0;
        std::string reply;
        int32_t rc = query("PP?", reply);
        if (rc != QX50_OK)
            return rc;
        std::optional<int32_t> pp = parsePP(reply);
        if (!pp)
            return QX50_ERR_NOT_IDENTIFIED;
        if (value != nullptr)
            *value = *pp;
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
        // The wait is only one second, because an instrument that does not know the query never
        // answers.
        rc = readReply(reply, 1);
        if (rc != QX50_OK) {
            // An older instrument does not know the query: it raised an error and said nothing.
            copyOut(first, 5, "A.00");
            copyOut(second, 5, "Z.00");
            // Clears the error the unknown query raised, so the next error check does not report
            // it. The result of this send is ignored.
            sendCommand("CL_ERR");
            return QX50_OK;
        }
        // An incomplete pair is copied as far as it goes and still returns QX50_OK.
        copyPair(reply, first, second);
        return QX50_OK;
    });
}

}  // extern "C"
