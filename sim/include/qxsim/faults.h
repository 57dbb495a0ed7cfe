// Faults the simulated instrument can be told to commit.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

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

// Names as used in fixtures and on the command line: "silence", "cut", "garble",
// "error", "reply", "delay", "block-length", "incoherent-record", "bad-header", "vanish".
// Both throw std::invalid_argument on anything they do not know.
FaultKind faultKindFromName(const std::string& name);
Fault faultFromJson(const nlohmann::json& j);
// "KIND:COMMAND[:VALUE[:TIMES]]", VALUE being the error number, length, delay in
// milliseconds or reply text as the kind needs (in a reply text, \n \r \t \\ and
// \xHH stand for bytes that the shell or the colon would not let through);
// TIMES a count or "always".
Fault faultFromSpec(const std::string& spec);

}  // namespace qxsim
