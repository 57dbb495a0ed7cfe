// One measurement, as a number or as the instrument writes it.
#include <cmath>
#include <limits>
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

extern "C" {

int32_t QX50GetMesure(float *value, char *unit)
{
    return guarded([&] {
        if (value != nullptr)
            *value = 0.0f;
        if (unit != nullptr)
            unit[0] = '\0';
        std::string reply;
        int32_t rc = query("MEAS?", reply);
        if (rc != QX50_OK)
            return rc;
        int32_t error = checkError(true, 3);
        if (error != QX50_OK)
            return error;
        Fields fields(reply);
        auto number = fields.next(",");
        if (!number)
            return QX50_ERR_NOT_IDENTIFIED;
        // The whole value, decimals included: a micro-ohmmeter's readings live below the integer.
        double measured = readReplyNumber(*number);
        if (measured == noNumber || std::fabs(measured) > std::numeric_limits<float>::max())
            return QX50_ERR_NOT_IDENTIFIED;
        if (value != nullptr)
            *value = static_cast<float>(measured);
        auto unitField = fields.next("\n");
        if (!unitField)
            return QX50_ERR_NOT_IDENTIFIED;
        copyOut(unit, 5, fromCp850(*unitField));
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
            copyOut(text, textSize, resultText(rc, language));
            return;
        }
        std::string converted = fromCp850(reply);
        converted.resize(utf8Prefix(converted, static_cast<std::size_t>(textSize - 1)));
        if (!converted.empty() && (converted.back() == '\n' || converted.back() == '\r'))
            converted.pop_back();
        copyOut(text, textSize, converted);
    });
}

}  // extern "C"
