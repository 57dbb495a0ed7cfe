// SPDX-License-Identifier: GPL-3.0-or-later
// qxsim: serves a simulated instrument on a pseudo-terminal until SIGINT or SIGTERM.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/version_notice.h"
#include "qxsim/simulator.h"

namespace {

// Printed to standard output by --help and to standard error after every usage error; its list of
// options matches the branches of the argument loop in main, which also takes -h for --help.
const char *const kUsage =
    "usage: qxsim [--model MODEL] [--edition E.NN] [--fixture FILE.json] [--random-memory SEED]\n"
    "             [--random-bursts SEED] [--link PATH] [--pace] [--latency-timer MS] [--no-cr]\n"
    "             [--fault KIND:COMMAND[:VALUE[:TIMES]]]...\n"
    "\n"
    "Serves a simulated ZARN instrument on a pseudo-terminal. The first line of\n"
    "output is the device to open; the simulator runs until SIGINT or SIGTERM.\n"
    "\n"
    "  --model MODEL          QX50 (default), QX61, QX62, QX63, QX64, QX61-R15, QX62-R15\n"
    "  --edition E.NN         software edition of a family model (default C.03), e.g. A.05\n"
    "  --fixture FILE         instrument state and faults in JSON (see sim/README.md)\n"
    "  --random-memory SEED   fill the QX50 memory with a plausible content drawn from SEED\n"
    "  --random-bursts SEED   fill a family model's burst memory with plausible bursts from SEED\n"
    "  --link PATH            make PATH a symbolic link to the device (removed on exit)\n"
    "  --pace                 bytes take the time the host's line rate gives them (10 bits each)\n"
    "  --latency-timer MS     behave as behind a USB adapter whose latency timer is MS (1 to\n"
    "                         255): replies reach the host in chunks, every MS milliseconds\n"
    "  --no-cr                end replies with LF alone instead of CR LF\n"
    "  --fault FAULT          inject a fault, e.g. silence:MEAS?  error:CFG:17:always\n"
    "                         block-length:TEST?:16:3  reply:MEMORY_STATUS?:101\\r\\n\n"
    "                         kinds: silence cut garble error reply delay block-length\n"
    "                         incoherent-record bad-header vanish\n"
    "  --help                 this text\n"
    "  --version              the version and licence\n";

// Exit status 2 marks a bad command line. main returns 1 for a failure once the arguments are
// read.
[[noreturn]] void usageError(const std::string &message)
{
    std::cerr << "qxsim: " << message << "\n\n" << kUsage;
    std::exit(2);
}

// A whole number from `low` to `high`; anything else is a usage error saying `needs`.
uint32_t parseWhole(const std::string &text, uint32_t low, uint32_t high, const char *needs)
{
    uint32_t v = 0;
    // from_chars takes no sign and no leading space, so "-1" and " 5" fail. The end check refuses
    // trailing text such as "12ms". A number too large for uint32_t yields an error code. For
    // example, parseWhole("300", 1, 255, ...) reads 300 and then fails the v > high test.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || v < low ||
        v > high)
        usageError(needs);
    return v;
}

nlohmann::json readFixture(const std::string &file)
{
    // A file that cannot be opened or parsed becomes a runtime_error, which main prints before
    // returning 1.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open the fixture " + file + ": " + std::strerror(errno));
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception &e) {
        throw std::runtime_error("the fixture " + file + " is not valid JSON: " + e.what());
    }
}

// Points `link` at `target`, replacing an older link but never another kind of file.
void makeLink(const std::string &target, const std::string &link)
{
    // lstat looks at the link itself, not its target, so a dangling old link may still be
    // replaced. When nothing exists at the path, the check passes and a new link is made.
    struct stat st {};
    if (lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode))
        throw std::runtime_error(link + " exists and is not a symbolic link; it is left alone");
    // The link is built under a name unique to this process and then renamed over the path, so the
    // path never lacks a link while an old one is replaced. The unlink first removes a leftover
    // from an earlier process that had the same id.
    std::string temporary = link + ".qxsim-" + std::to_string(getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), link.c_str()) != 0) {
        // errno is saved before the cleanup unlink, which could overwrite it.
        int e = errno;
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot make the link " + link + ": " + std::strerror(e));
    }
}

// Removes the link only while it still points at our device: another simulator may have taken it
// over.
void removeLink(const std::string &target, const std::string &link)
{
    char buffer[4096];
    // readlink does not end its result with a NUL, so the string is built from the returned
    // length. When the path is gone or is no longer a link, n is negative and nothing is removed.
    ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n >= 0 && std::string(buffer, static_cast<std::size_t>(n)) == target)
        ::unlink(link.c_str());
}

}  // namespace

int main(int argc, char **argv)
{
    qxsim::Options options;
    std::string fixtureFile;
    std::string link;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as this option's value and advances i, so the loop does not read
        // it again. An option given last without a value is a usage error.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usageError(arg + " needs a value");
            return argv[++i];
        };
        // --help and --version end the program at once; arguments after them are not checked.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << VersionNotice("qxsim") << "\n";
            return 0;
        } else if (arg == "--model") {
            options.model = value();
        } else if (arg == "--edition") {
            options.edition = value();
        } else if (arg == "--fixture") {
            fixtureFile = value();
        } else if (arg == "--random-memory") {
            options.randomMemorySeed =
                parseWhole(value(), 0, UINT32_MAX,
                           "--random-memory needs a whole number from 0 to 4294967295");
        } else if (arg == "--random-bursts") {
            options.randomBurstsSeed =
                parseWhole(value(), 0, UINT32_MAX,
                           "--random-bursts needs a whole number from 0 to 4294967295");
        } else if (arg == "--link") {
            link = value();
        } else if (arg == "--pace") {
            options.pace = true;
        } else if (arg == "--latency-timer") {
            // The value is limited to 1 to 255 ms, so a timer of 0 is refused here.
            options.latencyTimer = std::chrono::milliseconds(
                parseWhole(value(), 1, 255, "--latency-timer needs milliseconds from 1 to 255"));
        } else if (arg == "--no-cr") {
            options.crlf = false;
        } else if (arg == "--fault") {
            // faultFromText reports a malformed fault as invalid_argument; its message becomes the
            // usage error.
            try {
                options.faults.push_back(qxsim::faultFromText(value()));
            } catch (const std::invalid_argument &e) {
                usageError(e.what());
            }
        } else {
            usageError("unknown argument " + arg);
        }
    }

    // The signals are taken by sigwait below; the serving thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        // The fixture is read before the simulator is built, so a bad file fails before any device
        // exists.
        if (!fixtureFile.empty())
            options.fixture = readFixture(fixtureFile);
        qxsim::Simulator simulator(options);
        simulator.start();
        std::string device = simulator.devicePath();
        // std::endl flushes, so a process reading our output gets the device path as soon as it
        // exists and before any link is made.
        std::cout << device << std::endl;
        if (!link.empty())
            makeLink(device, link);
        std::cerr << "qxsim: simulated " << options.model << " on " << device
                  << (link.empty() ? "" : " (" + link + ")") << "\n";
        int received = 0;
        // The signals are blocked, so their default action never ends the process. sigwait returns
        // instead, and the link removal and stop below still run.
        sigwait(&signals, &received);
        // Removed before the simulator stops, and only if the link still names this device.
        if (!link.empty())
            removeLink(device, link);
        simulator.stop();
    } catch (const std::exception &e) {
        std::cerr << "qxsim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
