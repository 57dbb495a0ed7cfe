// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the simulated instrument can be told to commit.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace qxsim {

enum class FaultKind {
    Silence,           // no reply at all (the command is not carried out)
    Cut,               // only the first `length` bytes of the reply, no line end
    Garble,            // the reply line with its characters scrambled (line end kept)
    Error,             // the command is rejected with instrument error `error` (no reply)
    Reply,             // `text` is sent, byte for byte, instead of the reply
    Delay,             // the reply comes `delay` late
    BlockLength,       // a binary block whose header declares and carries `length` data bytes
    IncoherentRecord,  // a test record with its test number and mode byte zeroed
    BadHeader,         // a binary block whose "#" is replaced by "?"
    Vanish,            // the device disappears after `length` bytes of the reply
};

struct Fault {
    FaultKind kind = FaultKind::Silence;
    // The received line it applies to: that exact line, or any line that begins
    // with it followed by a blank ("TEST?" matches "TEST? 2, 1"). Empty: every line.
    std::string command;
    int times = 1;  // how many matching lines it applies to; 0: every one, for ever
    int error = 0;
    std::size_t length = 0;
    std::string text;
    std::chrono::milliseconds delay{0};
};

// Shorthands: sim.addFault(qxsim::fault::blockLength("TEST?", 16, 3)).
namespace fault {
inline Fault make(FaultKind kind, std::string command, int times)
{
    Fault f;
    f.kind = kind;
    f.command = std::move(command);
    f.times = times;
    return f;
}
inline Fault silence(std::string command, int times = 1)
{
    return make(FaultKind::Silence, std::move(command), times);
}
inline Fault error(std::string command, int number, int times = 1)
{
    Fault f = make(FaultKind::Error, std::move(command), times);
    f.error = number;
    return f;
}
inline Fault cut(std::string command, std::size_t length, int times = 1)
{
    Fault f = make(FaultKind::Cut, std::move(command), times);
    f.length = length;
    return f;
}
inline Fault garble(std::string command, int times = 1)
{
    return make(FaultKind::Garble, std::move(command), times);
}
inline Fault reply(std::string command, std::string text, int times = 1)
{
    Fault f = make(FaultKind::Reply, std::move(command), times);
    f.text = std::move(text);
    return f;
}
inline Fault delay(std::string command, std::chrono::milliseconds by, int times = 1)
{
    Fault f = make(FaultKind::Delay, std::move(command), times);
    f.delay = by;
    return f;
}
inline Fault blockLength(std::string command, std::size_t length, int times = 1)
{
    Fault f = make(FaultKind::BlockLength, std::move(command), times);
    f.length = length;
    return f;
}
inline Fault incoherentRecord(std::string command, int times = 1)
{
    return make(FaultKind::IncoherentRecord, std::move(command), times);
}
inline Fault badHeader(std::string command, int times = 1)
{
    return make(FaultKind::BadHeader, std::move(command), times);
}
inline Fault vanish(std::string command, std::size_t afterBytes, int times = 1)
{
    Fault f = make(FaultKind::Vanish, std::move(command), times);
    f.length = afterBytes;
    return f;
}
}  // namespace fault

// Names as used in fixtures and on the command line: "silence", "cut", "garble",
// "error", "reply", "delay", "block-length", "incoherent-record", "bad-header", "vanish".
// Both throw std::invalid_argument on anything they do not know.
FaultKind faultKindFromName(const std::string &name);
Fault faultFromJson(const nlohmann::json &j);
// "KIND:COMMAND[:VALUE[:TIMES]]", VALUE being the error number, length, delay in
// milliseconds or reply text as the kind needs (in a reply text, \n \r \t \\ and
// \xHH stand for bytes that the shell or the colon would not let through);
// TIMES a count or "always".
Fault faultFromText(const std::string &text);

}  // namespace qxsim
