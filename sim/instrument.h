// SPDX-License-Identifier: GPL-3.0-or-later
// What every simulated instrument shares: remote and local operation, the
// error state behind "ERR?", and identification.
//
// "ERR?" answers the error of the last command carried out (0 when it went
// well) and leaves it in place, so that a host may ask twice; "ERR? n" reads the
// list of the errors raised, 1 being the most recent. "CL_ERR" clears both.
// "REM", "LOC", "*WAI" and the error queries themselves leave the last error alone:
// they come between a command and the question about it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "qxsim/records.h"

namespace qxsim {

struct Reply {
    bool block = false;             // a binary block ("#" header) rather than a line
    std::string data;               // a line without its line end, or the block's data
    std::vector<std::string> more;  // further lines of a line reply, each with its own line end
};

class Instrument {
public:
    explicit Instrument(Identity identity) : identity_(std::move(identity)) {}
    virtual ~Instrument() = default;

    // Carries out one received line (its line end removed). A refused command
    // raises its error and is not answered.
    std::optional<Reply> handle(const std::string &line);

    const Identity &identity() const { return identity_; }
    void setIdentity(const Identity &identity) { identity_ = identity; }
    bool remote() const { return remote_; }
    std::vector<int> errors() const { return {errors_.begin(), errors_.end()}; }
    int lastError() const { return lastError_; }
    // As if the last command had raised `number`.
    void pushError(int number);

protected:
    // The model's own commands: false when the header is not one of them.
    // A refused command throws Rejected.
    virtual bool handleModel(const Command &c, std::optional<Reply> &reply) = 0;
    // A queue of errors: "ERR?" takes the oldest one out ("NONE ERROR" when it is empty)
    // instead of naming the last command's error.
    virtual bool queuesErrors() const { return false; }
    // One line may hold several commands separated by ";", carried out in turn.
    virtual bool splitsCommands() const { return false; }
    void clearErrors()
    {
        errors_.clear();
        lastError_ = 0;
    }
    static Reply line(std::string text) { return Reply{false, std::move(text), {}}; }
    static Reply block(std::string data) { return Reply{true, std::move(data), {}}; }

private:
    bool handleCommon(const Command &c, std::optional<Reply> &reply);
    std::optional<Reply> handleOne(const std::string &line);

    Identity identity_;
    bool remote_ = false;
    std::deque<int> errors_;  // oldest first
    int lastError_ = 0;
};

// The instrument's own text for an error number (no commas: the host splits at them).
const char *errorMessage(int number);

}  // namespace qxsim
