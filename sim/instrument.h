// What every simulated instrument shares: remote and local operation, the
// error list behind "ERR?", and identification.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "qxsim/records.h"

namespace qxsim {

struct Reply {
    bool block = false;  // a binary block ("#" header) rather than a line
    std::string data;    // a line without its line end, or the block's data
};

class Instrument {
public:
    explicit Instrument(Identity identity) : identity_(std::move(identity)) {}
    virtual ~Instrument() = default;

    // Carries out one received line (its line end removed). A refused command
    // raises its error and is not answered.
    std::optional<Reply> handle(const std::string& line);

    const Identity& identity() const { return identity_; }
    void setIdentity(const Identity& identity) { identity_ = identity; }
    bool remote() const { return remote_; }
    std::vector<int> errors() const { return {errors_.begin(), errors_.end()}; }
    void pushError(int number);

protected:
    // The model's own commands: false when the header is not one of them.
    // A refused command throws Rejected.
    virtual bool handleModel(const Command& c, std::optional<Reply>& reply) = 0;
    void clearErrors() { errors_.clear(); }
    static Reply line(std::string text) { return Reply{false, std::move(text)}; }
    static Reply block(std::string data) { return Reply{true, std::move(data)}; }

private:
    bool handleCommon(const Command& c, std::optional<Reply>& reply);
    Reply errorReply(int entry);

    Identity identity_;
    bool remote_ = false;
    std::deque<int> errors_;  // oldest first
};

// The instrument's own text for an error number (no commas: the host splits at them).
const char* errorMessage(int number);

}  // namespace qxsim
