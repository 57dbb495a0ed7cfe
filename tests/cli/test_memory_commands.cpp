// SPDX-License-Identifier: GPL-3.0-or-later
// read-memory and erase against the simulator: nothing goes to the instrument before the output
// is known to be writable or the erasing is confirmed, and failures say what to do.
#include "../support/simulated_cli.h"

#include "qxsim/faults.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/stat.h>

namespace {

// Each test starts from the simulator and cli() of SimulatedCliTest; here the memory holds two
// objects, numbered 1 and 4, as the counts and the erase of 1,4 below show.
class CliMemory : public SimulatedCliTest {
protected:
    // Runs kelvane-cli on a terminal, answers its question with `answer` and returns all it wrote
    // to the terminal; `status` gets its exit status.
    std::string onTerminal(const std::vector<std::string> &arguments, const std::string &answer,
                           int &status)
    {
        // execv takes the program from argv[0], so the executable path comes first, then the
        // device option, then the command's own words.
        std::vector<std::string> words{KELVANE_CLI, "--device", sim->devicePath()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        int master = -1;
        // forkpty gives the child a pseudo-terminal as its standard streams, so the CLI believes
        // it talks to a person and asks its question; the parent reads and answers through
        // `master`.
        const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
        // In the child the char pointers point into `words`, which stays alive until execv
        // replaces the process; if execv fails the child leaves with 127 instead of running on as
        // a copy of the test.
        if (child == 0) {
            std::vector<char *> argv;
            for (std::string &w : words)
                argv.push_back(w.data());
            // execv needs the null at the end; LC_ALL=C then keeps the question in English, so the
            // "[y/N]" searched for below is found.
            argv.push_back(nullptr);
            ::setenv("LC_ALL", "C", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        std::string seen;
        bool answered = false;
        char buffer[512];
        // Reading stops on a 60 s silence, or when read returns 0 or -1 after the child has closed
        // its side of the terminal.
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 60000) <= 0)
                break;
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            seen.append(buffer, static_cast<std::size_t>(n));
            // The whole of `seen` is searched, because the question may arrive split over two
            // reads; it is answered once only.
            if (!answered && seen.find("[y/N]") != std::string::npos) {
                // The newline ends the line, so the CLI's read of the answer can return.
                const std::string line = answer + "\n";
                EXPECT_EQ(::write(master, line.data(), line.size()),
                          static_cast<ssize_t>(line.size()));
                answered = true;
            }
        }
        int raw = 0;
        ::waitpid(child, &raw, 0);
        ::close(master);
        // -1 stands for a child ended by a signal, which no test expects.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return seen;
    }
};

// A missing folder, a folder in place of a file and a file under /proc must all fail before any
// command goes out, so received() stays empty.
TEST_F(CliMemory, AnOutputThatCannotBeWrittenIsRefusedBeforeReading)
{
    TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    const std::string outputs[] = {dir / "missing/out.d50", dir / "folder", "/proc/out.d50"};
    for (const std::string &out : outputs) {
        const CliResult r = cli("read-memory --all -o '" + out + "'");
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_NE(r.err.find("kelvane-cli: read-memory: cannot"), std::string::npos) << r.err;
        EXPECT_EQ(sim->received(), "") << out;
    }
}

// After erasing everything the file still holds one object with no tests, which ls lists with 0.
TEST_F(CliMemory, AnEmptyMemorySaysWhatTheFileHolds)
{
    ASSERT_EQ(cli("erase --all --yes").status, 0);
    TempFolder dir;
    const CliResult r = cli("read-memory --all -o " + dir / "empty.d50");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "the instrument's memory holds no tests: " + dir / "empty.d50" +
                         " holds one empty object \"New Object\"\n");
    EXPECT_EQ(runCli("ls " + dir / "empty.d50").out, "New Object\t0\n");
}

TEST_F(CliMemory, AnInstrumentDisconnectedMidReadIsSaid)
{
    // The fault makes the instrument vanish partway through the read, so the error must name the
    // cause, suggest the cable and leave no file behind.
    sim->addFault(qxsim::fault::vanish("TEST?", 3));
    TempFolder dir;
    const CliResult r = cli("read-memory --all -o " + dir / "out.d50");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the instrument was disconnected"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Check its cable"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.d50"));
}

// Without a terminal nobody can answer, so both command names refuse with usage status 2 and
// nothing reaches the instrument.
TEST_F(CliMemory, EraseWithoutATerminalNeedsYes)
{
    for (const char *command : {"erase", "erase-memory"}) {
        const CliResult r = cli(std::string(command) + " --all");
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_NE(r.err.find("add --yes"), std::string::npos) << r.err;
    }
    EXPECT_EQ(sim->received(), "");
    EXPECT_EQ(sim->memory().size(), 2u);

    // A wrong number in a list erases nothing.
    CliResult r = cli("erase-memory --objects 1,7 --yes");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("object 7 is not in the instrument's memory"), std::string::npos) << r.err;
    EXPECT_EQ(sim->memory().size(), 2u);
    r = cli("erase-memory --objects 1,4 --yes");
    EXPECT_EQ(r.status, 0) << r.err;
    // One line per object, in the order of the list.
    EXPECT_EQ(r.out, "erased object 1\nerased object 4\n");
    EXPECT_TRUE(sim->memory().empty());
}

// Answering "n" ends with status 1 and keeps object 4, under either command name; then "y" erases
// 4 alone and leaves 1.
TEST_F(CliMemory, EraseOnATerminalAsksFirst)
{
    for (const char *command : {"erase", "erase-memory"}) {
        int status = -1;
        std::string seen = onTerminal({command, "--objects", "4"}, "n", status);
        EXPECT_EQ(status, 1) << seen;
        EXPECT_NE(seen.find("Erase object 4 from the instrument memory? [y/N]"), std::string::npos)
            << seen;
        EXPECT_NE(seen.find("nothing erased"), std::string::npos) << seen;
        EXPECT_EQ(sim->memory().count(4), 1u);
    }
    int status = -1;
    const std::string seen = onTerminal({"erase-memory", "--objects", "4"}, "y", status);
    EXPECT_EQ(status, 0) << seen;
    EXPECT_EQ(sim->memory().count(4), 0u);
    EXPECT_EQ(sim->memory().count(1), 1u);
}

}  // namespace

// Putting -q before the command and --quiet after it give the same silence and the same file
// bytes, yet a failure still reports on the standard error and exits with 1.
TEST_F(CliMemory, QuietSaysNothingButErrors)
{
    TempFolder dir;
    const CliResult told = cli("read-memory --all -o " + dir / "told.d50");
    ASSERT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.out, "2 objects, 3 tests written to " + dir / "told.d50" + "\n");
    for (const char *line : {"-q read-memory --all -o ", "read-memory --quiet --all -o "}) {
        const CliResult quiet = cli(line + dir / "quiet.d50");
        EXPECT_EQ(quiet.status, 0) << quiet.err;
        EXPECT_EQ(quiet.out, "") << line;
        EXPECT_EQ(quiet.err, "") << line;
        EXPECT_EQ(readWholeFile(dir / "quiet.d50"), readWholeFile(dir / "told.d50"));
    }
    const CliResult failed = cli("-q read-memory --all -o " + dir / "none/x.d50");
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("none"), std::string::npos) << failed.err;
}
