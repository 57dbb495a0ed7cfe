// SPDX-License-Identifier: GPL-3.0-or-later
// The command line itself: help for every command, and mistakes as usage errors (status 2)
// that name the command and where to read about it, before anything is opened.
#include "../support/cli_run.h"

#include <gtest/gtest.h>

namespace {

// Every command and subcommand path whose help is checked; entries with spaces are subcommands,
// and erase-memory is the alias of erase.
const char *const kCommands[] = {"identify",
                                 "measure",
                                 "memory",
                                 "records",
                                 "erase",
                                 "erase-memory",
                                 "program",
                                 "program show",
                                 "program set",
                                 "program set limit",
                                 "program set cfg",
                                 "program set metal",
                                 "program set tcompensation",
                                 "program set tambiant",
                                 "program set lock",
                                 "adjust",
                                 "adjust report",
                                 "export",
                                 "ls",
                                 "convert",
                                 "describe",
                                 "read-memory"};

// The top-level help must list each exit status at the start of a line, and each command must
// answer --help with status 0, nothing on standard error and its usage line.
TEST(CliCommandLine, EveryCommandHasItsHelp)
{
    const CliResult top = runCli("--help");
    EXPECT_EQ(top.status, 0);
    for (const char *status : {"\n  0    done", "\n  1    failed", "\n  2    usage", "\n  130  interrupted"})
        EXPECT_NE(top.out.find(status), std::string::npos) << top.out;
    for (const char *command : kCommands) {
        const std::string name = command;
        // The alias is listed and helped as the command it stands for.
        const bool alias = name == "erase-memory";
        const std::string shown = alias ? "erase" : name;
        // Only one-word commands are looked for in the top-level list: each starts a line after
        // two spaces and is followed by a space, except erase, which is followed by a comma
        // because its alias comes next as ", erase-memory ".
        if (name.find(' ') == std::string::npos) {
            EXPECT_NE(top.out.find(alias ? ", erase-memory "
                                         : "\n  " + name + (name == "erase" ? "," : " ")),
                      std::string::npos)
                << name << "\n"
                << top.out;
        }
        // For the alias the usage line names erase, the command it stands for.
        const CliResult r = runCli(name + " --help");
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.err, "") << name;
        EXPECT_NE(r.out.find("Usage: kelvane-cli " + shown), std::string::npos) << name << "\n"
                                                                                << r.out;
    }
}

// Each line must fail with status 2 and empty standard output, and standard error must contain the
// given text whatever its capitalisation.
TEST(CliCommandLine, MistakesAreUsageErrors)
{
    struct Case {
        const char *line;
        const char *said;
    };
    const Case cases[] = {
        {"", "Usage: kelvane-cli"},
        {"--port 1", "a subcommand is required"},
        {"frobnicate", "kelvane-cli: unknown command 'frobnicate'"},
        {"--port 9 identify", "--port"},
        {"--baud 1200 identify", "--baud"},
        {"--instrument QX99 describe x.qx6", "--instrument"},
        {"--port 2 --device /dev/null identify", "excludes"},
        {"identify now", "kelvane-cli identify: "},
        {"measure --count 0", "kelvane-cli measure: --count"},
        {"measure --interval soon", "kelvane-cli measure: --interval"},
        {"records", "kelvane-cli records: OBJECT"},
        {"records 100", "kelvane-cli records: OBJECT"},
        {"erase", "kelvane-cli erase: "},
        {"erase --object 1 --all --yes", "kelvane-cli erase: "},
        {"erase --objects 1,x --yes", "kelvane-cli erase: "},
        {"erase-memory --objects 0 --yes", "kelvane-cli erase: "},
        {"program", "kelvane-cli program: "},
        {"program set cfg AUTO OHM26", "kelvane-cli program set cfg: RANGE"},
        {"program set limit 1 ON abc MOHM HI BUZ_LO", "kelvane-cli program set limit: VALUE"},
        {"program set limit 3 ON 1 MOHM HI BUZ_LO", "kelvane-cli program set limit: LIMIT"},
        {"adjust", "kelvane-cli adjust: "},
        {"export", "kelvane-cli export: FILE.d50"},
        {"export a.d50 b.d50", "kelvane-cli export: "},
        {"convert a.d50", "kelvane-cli convert: OUT"},
        {"read-memory --all", "kelvane-cli read-memory: --output"},
        {"read-memory -o x.d50", "kelvane-cli read-memory: "},
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.line);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, "") << c.line;
        // Both texts are lowered before the search; the cast to unsigned char keeps std::tolower
        // defined for bytes above 0x7F.
        std::string said = r.err;
        for (char &ch : said)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string wanted = c.said;
        for (char &ch : wanted)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(said.find(wanted), std::string::npos) << c.line << "\n" << r.err;
        // Every line except the empty one must also point the user to --help.
        if (*c.line != '\0') {
            EXPECT_NE(r.err.find("--help"), std::string::npos) << c.line << "\n" << r.err;
        }
    }
}

// The global --device is given twice after the command; the second, a path in the temporary folder
// that does not exist, wins, so identify fails with status 1 and the system's message instead of
// opening /dev/null.
TEST(CliCommandLine, GlobalOptionsMayFollowTheCommandAndTheLastOneCounts)
{
    TempFolder dir;
    const CliResult r = runCli("identify --device /dev/null --device " + dir / "missing");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("No such file or directory"), std::string::npos) << r.err;
}

}  // namespace
