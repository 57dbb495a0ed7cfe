// SPDX-License-Identifier: LGPL-3.0-or-later
#include "command.h"

#include <algorithm>
#include <vector>

#include "errors.h"
#include "numbers.h"
#include "session.h"
#include "text.h"

namespace qx50 {

namespace {

// The most bytes a caller text may add to a command: 64 are accepted, 65 make the command invalid.
constexpr std::size_t maxCallerText = 64;

}  // namespace

CommandText &CommandText::word(std::string_view literal)
{
    text_ += literal;
    return *this;
}

// A null or overlong text returns before anything is appended. A text with a control character or
// DEL is still appended, but `valid_` stays false, so sendSetting refuses the whole line.
CommandText &CommandText::callerText(const char *text)
{
    if (text == nullptr) {
        valid_ = false;
        return *this;
    }
    std::string_view view(text);
    if (view.size() > maxCallerText) {
        valid_ = false;
        return *this;
    }
    for (char c : view)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            valid_ = false;
    text_ += view;
    return *this;
}

CommandText &CommandText::integer(long long value)
{
    text_ += std::to_string(value);
    return *this;
}

CommandText &CommandText::fixed(double value)
{
    text_ += formatFixed(value);
    return *this;
}

int32_t sendCommand(std::string_view command)
{
    Session &session = Session::instance();
    session.purge();
    return session.output(command);
}

int32_t readReply(std::string &reply, uint16_t timeoutSeconds, long maxLength)
{
    int32_t rc = Session::instance().input(reply, maxLength, timeoutSeconds);
    // The reply is cut at its first NUL, if any. The transport's result is still returned, so a
    // failed read may leave part of a line in `reply`.
    reply.resize(untilNul(reply).size());
    return rc;
}

int32_t query(std::string_view command, std::string &reply, uint16_t timeoutSeconds, long maxLength)
{
    // Clearing first means a send failure leaves `reply` empty instead of holding the previous
    // reply.
    reply.clear();
    int32_t rc = sendCommand(command);
    if (rc != QX50_OK)
        return rc;
    return readReply(reply, timeoutSeconds, maxLength);
}

int32_t errorOrFailure(int32_t failure)
{
    // The instrument's error is read with the box shown and a three-second wait. Only when it
    // reports 0 does the original `failure` come back.
    int32_t error = checkError(true, 3);
    return error != QX50_OK ? error : failure;
}

int32_t sendSetting(const CommandText &command)
{
    Session::instance().purge();
    // Checked after the purge and before any send, so an invalid command never reaches the wire
    // and returns QX50_ERR_ARGUMENT.
    if (!command.valid())
        return QX50_ERR_ARGUMENT;
    if (sendCommand(command.str()) != QX50_OK)
        return QX50_ERR_NOT_SENT;
    return checkError(true, 3);
}

int32_t queryRecord(std::string_view command, uint8_t *record, std::size_t size,
                    uint16_t timeoutSeconds)
{
    if (record == nullptr)
        return QX50_ERR_ARGUMENT;
    // Blocks are read into a private buffer, so `record` is written only when a block of exactly
    // `size` bytes arrived.
    std::vector<uint8_t> work(size);
    for (int attempt = 0; attempt < 3; ++attempt) {
        int32_t rc = sendCommand(command);
        if (rc != QX50_OK)
            return rc;
        BlockRead read;
        rc = Session::instance().block(work.data(), size, read, timeoutSeconds);
        if (rc != QX50_OK)
            return errorOrFailure(rc);
        // Both the length the block declared and the bytes actually stored must equal `size`. For
        // example, a block declaring 60 but storing 58 is sent again. After the third mismatch the
        // result is QX50_ERR_READ_MEMORY.
        if (read.declared == size && read.stored == size) {
            std::copy(work.begin(), work.end(), record);
            return QX50_OK;
        }
    }
    return QX50_ERR_READ_MEMORY;
}

}  // namespace qx50
