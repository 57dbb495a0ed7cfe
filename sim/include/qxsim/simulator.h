// SPDX-License-Identifier: GPL-3.0-or-later
// qxsim: a simulated ZARN instrument served on a pseudo-terminal.
//
// The simulator is the other end of the wire: it reads command lines from the
// host, answers the way the instrument does, and records every byte it got so
// that tests can check the traffic. It runs on its own thread; every public
// member may be called from any thread while it serves.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qxsim/faults.h"
#include "qxsim/records.h"

namespace qxsim {

struct Options {
    // "QX50", or a family model: "QX61", "QX62", "QX63", "QX64", "QX61-R15", "QX62-R15".
    std::string model = "QX50";
    // Same content as a --fixture file (format in sim/README.md); null: defaults.
    nlohmann::json fixture;
    // Each byte, in both directions, takes 10 bits at the rate the host set on the port.
    bool pace = false;
    // A USB-serial adapter between the instrument and the host: the bytes of a reply are held
    // in the adapter and passed on together when its latency timer runs out, every
    // `latencyTimer` (its buffer of 62 bytes is passed on at once when full). Zero: no adapter,
    // each byte goes on as it arrives.
    std::chrono::milliseconds latencyTimer{0};
    // Replies end with CR LF when true, with LF alone when false.
    bool crlf = true;
    // Fills the QX50 memory with a plausible random content (replacing the
    // fixture's memory); the family models ignore it.
    std::optional<uint32_t> randomMemorySeed;
    // Fills a family model's burst memory with plausible bursts (replacing the fixture's);
    // the QX50 ignores it.
    std::optional<uint32_t> randomBurstsSeed;
    // The family models' software edition as "*IDN?" gives it, e.g. "C.03" (the fixture's
    // identity.version otherwise); it decides which commands the instrument knows.
    std::optional<std::string> edition;
    // Faults active from the start, in addition to those of the fixture.
    std::vector<Fault> faults;
};

// Throws std::invalid_argument for an unknown model or a malformed fixture.
class Simulator {
public:
    explicit Simulator(Options options);
    ~Simulator();  // stops
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Opens the pseudo-terminal and serves it on a thread. Throws std::system_error.
    void start();
    void stop();
    // The slave device the host opens, e.g. "/dev/pts/7"; empty before start().
    std::string devicePath() const;

    // Traffic seen so far.
    std::string received() const;  // every byte the host sent, in order
    // Each received line, without its LF (a CR is kept); a line longer than 1024
    // bytes is kept that far, and the instrument refuses it (error 2).
    std::vector<std::string> commands() const;
    std::string sent() const;  // every byte the simulator wrote
    void clearReceived();      // forgets received, commands and sent
    // Waits until at least `count` lines received since the last clearReceived()
    // have been carried out and answered; false on time-out.
    bool waitForLines(std::size_t count, std::chrono::milliseconds timeout) const;

    // Fault injection.
    void addFault(const Fault &fault);
    void clearFaults();
    // The device disappears at once: the master side is closed, the host sees EIO / hang-up.
    void vanish();

    // Carries out `line` as if it had been received, outside the recorded traffic and the
    // faults, and returns the lines of its reply without their line ends (none when the
    // command gives no reply or is refused). Reads or sets any instrument's state the way a
    // host would, e.g. ask("CURRENT?") or ask("LOAD_CONF 2").
    std::vector<std::string> ask(const std::string &line);

    // Instrument state (the family models' set-up is reached through ask()).
    Identity identity() const;
    void setIdentity(const Identity &identity);
    bool remote() const;  // after "REM", until "LOC"
    // "ERR?" answers the error of the last command (0: none) without clearing it;
    // "ERR? n" reads the list of errors raised (1: the most recent); "CL_ERR" clears both.
    int lastError() const;
    std::vector<int> errors() const;  // the error list, oldest first
    void pushError(int number);       // as if the last command had raised it

    Memory memory() const;
    void setMemory(const Memory &memory);
    ProgrammingState programming() const;
    void setProgramming(const ProgrammingState &state);
    bool keypadLocked() const;
    void setKeypadLocked(bool locked);
    AdjustmentReport adjustmentReport() const;
    void setAdjustmentReport(const AdjustmentReport &report);
    Measurement measurement() const;
    void setMeasurement(const Measurement &measurement);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qxsim
