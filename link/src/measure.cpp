// SPDX-License-Identifier: LGPL-3.0-or-later
// One measurement, as a number or as the instrument writes it.
#include <string>

#include "catalogue.h"
#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "replies.h"
#include "session.h"
#include "text.h"

using namespace qx50;

extern "C" {

int32_t QX50GetMesure(float *value, char *unit)
{
    return guarded([&] {
        // Outputs are reset first, so every failure path leaves 0 and an empty unit.
        if (value != nullptr)
            *value = 0.0f;
        if (unit != nullptr)
            unit[0] = '\0';
        std::string reply;
        int32_t rc = query("MEAS?", reply);
        if (rc != QX50_OK)
            return rc;
        // Any non-zero instrument error is returned before the reply is parsed.
        int32_t error = checkError(true, 3);
        if (error != QX50_OK)
            return error;
        Measurement measured = parseMeasurement(reply);
        if (!measured.value)
            return QX50_ERR_NOT_IDENTIFIED;
        // The value is written before the unit is checked. A reply with a number but no unit
        // returns QX50_ERR_NOT_IDENTIFIED with `*value` already set.
        if (value != nullptr)
            *value = *measured.value;
        if (!measured.unit)
            return QX50_ERR_NOT_IDENTIFIED;
        copyOut(unit, 5, *measured.unit);
        return QX50_OK;
    });
}

void QX50GetStrMesure(char *text, int32_t textSize, int32_t language)
{
    guarded([&] {
        if (text == nullptr || textSize <= 0)
            return;
        std::string reply;
        int32_t rc = sendCommand("MEAS?");
        if (rc == QX50_OK)
            rc = readReply(reply, 3, textSize - 1);
        if (rc != QX50_OK) {
            // On failure the caller gets the catalogue text of the result code in `language`
            // instead of a measurement. For example, -102 with language 1 gives "Impossible
            // communication.".
            copyOut(text, textSize, resultText(rc, language));
            return;
        }
        copyOut(text, textSize, measurementText(reply, static_cast<std::size_t>(textSize - 1)));
    });
}

}  // extern "C"
