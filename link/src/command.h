// SPDX-License-Identifier: LGPL-3.0-or-later
// Building command lines and the steps every command operation shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx50 {

// A command line under construction. Caller texts are checked as they go in: a text with a
// control character could smuggle a second command onto the wire, and one longer than the
// instrument takes is no argument either; either makes the whole command invalid.
class CommandText {
public:
    explicit CommandText(std::string_view head) : text_(head) {}
    CommandText &word(std::string_view literal);
    CommandText &callerText(const char *text);
    CommandText &integer(long long value);
    CommandText &fixed(double value);  // "%f"
    bool valid() const { return valid_; }
    const std::string &str() const { return text_; }

private:
    std::string text_;
    bool valid_ = true;
};

// Discards pending input and sends the command; the transport's result.
int32_t sendCommand(std::string_view command);
// Reads one reply line (cut at a NUL, if one came).
int32_t readReply(std::string &reply, uint16_t timeoutSeconds = 3, long maxLength = 80);
// Sends the command and reads one reply line (cut at a NUL, if one came).
int32_t query(std::string_view command, std::string &reply, uint16_t timeoutSeconds = 3,
              long maxLength = 80);
// After a failed read the instrument's own error, when it has one, says more.
int32_t errorOrFailure(int32_t failure);
// A setting: 4 for an invalid command, -1 when it could not be sent, else the instrument's error.
int32_t sendSetting(const CommandText &command);

// A fixed-size record block: up to three attempts while the length is wrong (then 13); a read
// failure ends at once with the instrument's error or the failure.
int32_t queryRecord(std::string_view command, uint8_t *record, std::size_t size,
                    uint16_t timeoutSeconds);

}  // namespace qx50
