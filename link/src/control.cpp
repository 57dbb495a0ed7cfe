// SPDX-License-Identifier: LGPL-3.0-or-later
// Remote and local operation, re-initialisation and the factory test.
#include <string>

#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "session.h"

using namespace qx50;

extern "C" {

// The instrument's keypad is given back or taken without touching the error list or the last
// command, so this may run at any moment, even with no port open.
int32_t QX50RemLoc(int32_t remote)
{
    return guarded([&] {
        Session::instance().writeRaw(remote != 0 ? "REM\n" : "LOC\n");
        return QX50_OK;
    });
}

int32_t QX50Reinit(void)
{
    return guarded([&] { return sendCommand("REINIT"); });
}

int32_t QX50ReinitStr(const char *first, const char *second)
{
    return guarded([&] {
        CommandText command("REINIT ");
        command.callerText(first).word(",").callerText(second).word(",0");
        return sendSetting(command);
    });
}

int32_t QX50TestFab(int32_t, int32_t)
{
    return guarded([&] {
        std::string reply;
        int32_t rc = query("TESTFAB 1", reply);
        if (rc != QX50_OK)
            return rc;
        return checkError(true, 3);
    });
}

}  // extern "C"
