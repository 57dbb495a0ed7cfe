// SPDX-License-Identifier: LGPL-3.0-or-later
// Adjustment of the ranges: execution, input reading, report, date.
#include <cmath>
#include <string>

#include "command.h"
#include "errors.h"
#include "guard.h"
#include "qx50com.h"
#include "ranges.h"
#include "replies.h"
#include "session.h"
#include "text.h"

using namespace qx50;

namespace {

// Sends an adjustment and reads whether the instrument accepted it.
int32_t execute(const CommandText &command, int32_t *pass)
{
    // A send failure is returned exactly as the transport gave it. Only a failed read goes through
    // errorOrFailure, which asks the instrument for its own error first.
    int32_t rc = sendCommand(command.str());
    if (rc != QX50_OK)
        return rc;
    std::string reply;
    rc = readReply(reply);
    if (rc != QX50_OK)
        return errorOrFailure(rc);
    // `pass` may be null. It is written only when the reply was read: 1 when parsePass accepts the
    // reply, else 0.
    if (pass != nullptr)
        *pass = parsePass(reply) ? 1 : 0;
    return QX50_OK;
}

}  // namespace

extern "C" {

// Only the low byte of `range` picks the mnemonic, so 0x0105 looks up the same range as 5. A value
// that is NaN or infinite is refused before anything is sent. The line sent is "ADJ_EXEC?
// <mnemonic>,<value1>,<value2>".
int32_t QX50SetEtalonnageCal(int32_t range, float value1, float value2, int32_t *pass)
{
    return guarded([&] {
        Session::instance().purge();
        const char *mnemonic = rangeMnemonic(range & 0xff);
        if (mnemonic == nullptr)
            return QX50_ERR_RANGE;
        if (!std::isfinite(value1) || !std::isfinite(value2))
            return QX50_ERR_ARGUMENT;
        CommandText command("ADJ_EXEC? ");
        command.word(mnemonic).word(",").fixed(value1).word(",").fixed(value2);
        return execute(command, pass);
    });
}

int32_t QX50SetEtalonnagePt100(float x1, float y1, float x2, float y2, int32_t *pass)
{
    return guarded([&] {
        Session::instance().purge();
        // The check runs before the comparison below, because with NaN the test `!(x1 > x2)` would
        // always swap.
        for (float v : {x1, y1, x2, y2})
            if (!std::isfinite(v))
                return QX50_ERR_ARGUMENT;
        // The instrument takes the point of greater first value first.
        if (!(x1 > x2)) {
            // The pairs swap together, so each y stays with its x. Equal first values also swap,
            // which sends the same line. For example (0, 100) and (100, 138.5) go out as the point
            // at 100 first, then the point at 0.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        CommandText command("ADJ_EXEC? PT100,");
        command.fixed(x1).word(",").fixed(y1).word(",").fixed(x2).word(",").fixed(y2);
        return execute(command, pass);
    });
}

int32_t QX50AdjustIn(uint16_t *range, float *value, char *text, int32_t textSize)
{
    return guarded([&] {
        Session::instance().purge();
        if (range == nullptr)
            return QX50_ERR_ARGUMENT;
        // Unlike QX50SetEtalonnageCal, the whole 16-bit value is looked up. On success the
        // instrument's range is written back through the same pointer.
        const char *mnemonic = rangeMnemonic(*range);
        if (mnemonic == nullptr)
            return QX50_ERR_RANGE;
        // A send failure becomes QX50_ERR_NOT_SENT rather than the transport's own code. The reply
        // gets five seconds, not the default three.
        if (sendCommand(CommandText("ADJ_IN? ").word(mnemonic).str()) != QX50_OK)
            return QX50_ERR_NOT_SENT;
        std::string reply;
        int32_t rc = readReply(reply, 5);
        if (rc != QX50_OK)
            return errorOrFailure(rc);
        AdjustInput input = parseAdjustInput(reply);
        if (!input.range)
            return QX50_ERR_NOT_IDENTIFIED;
        *range = *input.range;
        if (!input.complete)
            return QX50_ERR_NOT_IDENTIFIED;
        if (value != nullptr)
            *value = input.value;
        copyOut(text, textSize, input.text);
        return QX50_OK;
    });
}

int32_t QX50GetRapport(uint8_t *report)
{
    return guarded([&] {
        // A null `report` gives QX50_ERR_ARGUMENT, and a wrong block length is retried by
        // queryRecord. On any failure the caller's buffer is left as it was, because queryRecord
        // reads into its own buffer.
        int32_t rc = queryRecord("ADJ_RPT?", report, QX50_ADJ_REPORT_SIZE, 3);
        if (rc != QX50_OK)
            return rc;
        // The record is treated as three 20-byte fields at offsets 0, 20 and 40. The loop relies
        // on QX50_ADJ_REPORT_SIZE being at least 60.
        for (std::size_t offset : {0, 20, 40})
            convertFixedField(report + offset, 20);
        return QX50_OK;
    });
}

int32_t QX50SetDateEtalonnage(const char *date)
{
    return guarded([&] {
        CommandText command("ADJ_DATE ");
        // A null date, one longer than 64 bytes, or one holding a control character marks the
        // command invalid. sendSetting then returns QX50_ERR_ARGUMENT without sending anything.
        command.callerText(date);
        return sendSetting(command);
    });
}

int32_t QX50SetSerialNb(int32_t, int32_t)
{
    return guarded([&] {
        // The serial number is the factory's: it cannot be set from the PC.
        Session::instance().purge();
        // Both arguments are ignored and nothing is sent. Every call ends with
        // QX50_ERR_INCOMPATIBLE once pending input is purged.
        return QX50_ERR_INCOMPATIBLE;
    });
}

}  // extern "C"
