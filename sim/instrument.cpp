// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument.h"

#include <array>
#include <utility>

namespace qxsim {
namespace {

// The list keeps the most recent errors; older ones fall off.
constexpr std::size_t kErrorListSize = 16;

// Lookup table used by errorMessage. A number missing from it gets the text "ERROR".
constexpr std::array<std::pair<int, const char *>, 16> kMessages{{
    {0, "NONE ERROR"},
    {kUnknownHeader, "HEADER UNKNOWN"},
    {kArgumentTooLong, "ARGUMENT TOO LONG"},
    {kArgumentCount, "ARGUMENT NUMBER"},
    {kArgumentLimits, "ARGUMENT OUT OF LIMITS"},
    {kUnknownMnemonic, "UNKNOWN MNEMONIC"},
    {kArgumentType, "ARGUMENT TYPE"},
    {kKeyboardActive, "KEYBOARD ACTIVE"},
    {kIncompatibleArgument, "ARGUMENT NOT COMPATIBLE"},
    {kNoMeasurementFile, "NO MEASUREMENT FILE"},
    {kMemoryRead, "MEMORY READ IMPOSSIBLE"},
    {kMemoryWrite, "MEMORY WRITE IMPOSSIBLE"},
    {kLimitsConfiguration, "LIMITS CONFIGURATION"},
    {kCorrectionConfiguration, "CORRECTION CONFIGURATION"},
    {kBadRange, "BAD RANGE"},
    {kAdjustmentImpossible, "ADJUSTMENT IMPOSSIBLE"},
}};

}  // namespace

const char *errorMessage(int number)
{
    for (const auto &[n, text] : kMessages)
        if (n == number)
            return text;
    return "ERROR";
}

// The error list is oldest first and holds at most kErrorListSize entries. The 17th push drops the
// oldest.
void Instrument::pushError(int number)
{
    lastError_ = number;
    errors_.push_back(number);
    if (errors_.size() > kErrorListSize)
        errors_.pop_front();
}

// Splitting on ';' happens only when the model allows it. The first part that replies supplies the
// reply. Each later reply's data, followed by its own extra lines, is added to more. Parts without
// a reply add nothing, and an empty part after a trailing ';' is ignored as a blank line. For
// example, "A;B?;C?" gives B's line followed by C's in more.
std::optional<Reply> Instrument::handle(const std::string &line)
{
    if (!splitsCommands() || line.find(';') == std::string::npos)
        return handleOne(line);
    std::optional<Reply> reply;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(';', start);
        std::optional<Reply> one =
            handleOne(line.substr(start, end == std::string::npos ? end : end - start));
        if (one && !reply) {
            reply = std::move(one);
        } else if (one) {
            reply->more.push_back(std::move(one->data));
            reply->more.insert(reply->more.end(), one->more.begin(), one->more.end());
        }
        if (end == std::string::npos)
            return reply;
        start = end + 1;
    }
}

std::optional<Reply> Instrument::handleOne(const std::string &line)
{
    Command c = parseCommand(line);
    if (c.header.empty())
        return std::nullopt;  // blank lines are ignored
    // These headers keep the previous command's error, so "ERR?" can report it.
    if (c.header != "REM" && c.header != "LOC" && c.header != "*WAI" && c.header != "ERR?")
        lastError_ = 0;
    try {
        std::optional<Reply> reply;
        // handleCommon gets the first chance at every command. A command claimed by neither
        // handler is refused with kUnknownHeader.
        if (handleCommon(c, reply) || handleModel(c, reply))
            return reply;
        throw Rejected{kUnknownHeader};
    } catch (const Rejected &r) {
        pushError(r.error);
        return std::nullopt;
    }
}

bool Instrument::handleCommon(const Command &c, std::optional<Reply> &reply)
{
    if (c.header == "REM" || c.header == "LOC") {
        expectArgs(c, 0);
        remote_ = c.header == "REM";
    } else if (c.header == "CL_ERR") {
        expectArgs(c, 0);
        clearErrors();
    } else if (c.header == "ERR?") {
        // With no argument, a queueing model pops the oldest listed error (0 when empty); other
        // models answer the last error. "ERR? n" counts back from the newest without removing
        // anything: with [4,7,9], n = 1 gives 9, n = 3 gives 4 and n = 5 gives 0.
        int number = lastError_;
        if (c.args.empty() && queuesErrors()) {
            number = errors_.empty() ? 0 : errors_.front();
            if (!errors_.empty())
                errors_.pop_front();
        } else if (!c.args.empty()) {
            expectArgs(c, 1);
            auto entry = static_cast<std::size_t>(
                integerArg(c.args[0], 1, static_cast<long>(kErrorListSize)));
            number = entry <= errors_.size() ? errors_[errors_.size() - entry] : 0;
        }
        reply = line(std::to_string(number) + "," + errorMessage(number));
    } else if (c.header == "*IDN?") {
        expectArgs(c, 0);
        const Identity &id = identity_;
        reply =
            line(id.unnamed ? ",,," + id.version
                            : id.maker + "," + id.model + "," + id.serialNumber + "," + id.version);
    } else if (c.header == "PP?" && identity_.pp) {
        expectArgs(c, 0);
        reply = line(std::to_string(*identity_.pp));
    } else {
        return false;
    }
    return true;
}

}  // namespace qxsim
