// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli.exe under Wine against the simulator: what it reads and writes is what the Linux
// kelvane-cli reads and writes.
#include <regex>
#include <sstream>

#include "../support/cli_run.h"
#include "wine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The Linux kelvane-cli with `arguments`.
CliResult linuxCli(const std::string &arguments)
{
    // Standard input comes from /dev/null, which is not a terminal.
    return runCli(arguments + " </dev/null");
}

// "name, type, date, summary" lines without their dates, which are those of the reading.
std::string withoutDates(const std::string &listing)
{
    // Splits each line at its tabs and drops the third field, the date, when the line has more
    // than two fields; "a\tb\tdate\tsum" becomes "a|b|sum|".
    std::istringstream in(listing);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            parts.push_back(line.substr(start, tab - start));
        parts.push_back(line.substr(start));
        if (parts.size() > 2)
            parts.erase(parts.begin() + 2);
        for (const std::string &p : parts)
            out += p + "|";
        out += "\n";
    }
    return out;
}

class WineCliTest : public WineTest {
protected:
    void SetUp() override
    {
        // The folder name carries the process id and the test name, so tests and parallel runs
        // each get their own folder.
        folder = fs::temp_directory_path() / ("kelvane-wine-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()
                                                  ->current_test_info()
                                                  ->name());
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        // The folder is removed before the base fixture's own tear-down.
        WineTest::TearDown();
    }

    WineRun windowsCli(const std::vector<std::string> &arguments)
    {
        std::vector<std::string> command{KELVANE_CLI_EXE};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return WineProcess(command, true).finish();
    }

    fs::path folder;
};

TEST_F(WineCliTest, ReadMemoryWritesTheDocumentOfTheLinuxBuild)
{
    qxsim::Options options;
    // The twin below is built from the same options, so both devices start alike; this is what
    // lets their files and command traffic be compared.
    options.randomMemorySeed = 3;
    startSim(options);
    const fs::path windowsFile = folder / "windows.d50";
    const WineRun run = windowsCli({"--port", std::to_string(kPort), "read-memory", "--all", "-o",
                                    windowsPath(windowsFile.string())});
    ASSERT_EQ(run.status, 0) << run.err;

    qxsim::Simulator twin(options);
    twin.start();
    const fs::path linuxFile = folder / "linux.d50";
    ASSERT_EQ(linuxCli("--device '" + twin.devicePath() + "' read-memory --all -o '" +
                       linuxFile.string() + "'")
                  .status,
              0);
    EXPECT_EQ(withoutDates(linuxCli("ls '" + windowsFile.string() + "'").out),
              withoutDates(linuxCli("ls '" + linuxFile.string() + "'").out));
    // Equal command lists mean both builds sent the instrument the same lines in the same order.
    EXPECT_EQ(sim->commands(), twin.commands());
}

TEST_F(WineCliTest, BurstsReadIntoAFileWhoseNameIsNotAscii)
{
    qxsim::Options options;
    options.model = "QX62";
    options.randomBurstsSeed = 5;
    startSim(options);
    // Wine hands the program the name in UTF-16, whatever the Windows code page.
    const fs::path windowsFile = folder / "mesures-été.qx6";
    // A port by its Windows name.
    const WineRun run = windowsCli({"--port", "COM" + std::to_string(kPort), "--instrument", "QX62",
                                    "bursts", "read", "--all", "-o",
                                    windowsPath(windowsFile.string())});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(fs::exists(windowsFile)) << run.out << run.err;

    qxsim::Simulator twin(options);
    twin.start();
    const fs::path linuxFile = folder / "linux.qx6";
    ASSERT_EQ(linuxCli("--device '" + twin.devicePath() +
                       "' --instrument QX62 bursts read --all -o '" + linuxFile.string() + "'")
                  .status,
              0);
    const CliResult windowsListing = linuxCli("ls '" + windowsFile.string() + "'");
    EXPECT_EQ(windowsListing.status, 0);
    // A non-empty listing keeps the next comparison from passing on two empty outputs.
    EXPECT_NE(windowsListing.out, "");
    EXPECT_EQ(withoutDates(windowsListing.out),
              withoutDates(linuxCli("ls '" + linuxFile.string() + "'").out));
}

// The lines of --verbose's trace without their times, the standard error's other lines left out.
std::vector<std::string> tracedLines(const std::string &err)
{
    // The lazy capture lets the optional CR stay outside the group, so Windows CR LF lines match
    // Linux ones; "[   12.345] > *IDN?\r" yields "> *IDN?".
    static const std::regex traced(R"(\[ *\d+\.\d{3}\] ([<>] .*?)\r?)");
    std::vector<std::string> lines;
    std::istringstream in(err);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, traced))
            lines.push_back(m[1]);
    return lines;
}

TEST_F(WineCliTest, VerboseTracesTheLinesOfTheLinuxBuild)
{
    startSim();
    const WineRun run = windowsCli({"--port", std::to_string(kPort), "-v", "memory"});
    ASSERT_EQ(run.status, 0) << run.err;

    qxsim::Simulator twin(qxsim::Options{});
    twin.start();
    const CliResult onLinux = linuxCli("--device '" + twin.devicePath() + "' -v memory");
    ASSERT_EQ(onLinux.status, 0) << onLinux.err;
    const std::vector<std::string> lines = tracedLines(run.err);
    // More than four lines keeps two nearly empty traces from passing as equal.
    EXPECT_GT(lines.size(), 4u) << run.err;
    EXPECT_EQ(lines, tracedLines(onLinux.err));
    // The trace must go to the standard error only, never into the standard output.
    EXPECT_EQ(run.out.find("] > "), std::string::npos) << run.out;
}

TEST_F(WineCliTest, PrintSaysItNeedsQt)
{
    const WineRun run = windowsCli({"print", "x.d50", "-o", "x.pdf"});
    // The command is expected to exit with 2 and to say on the standard error that it was built
    // without Qt.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("built without Qt"), std::string::npos) << run.err;
}

}  // namespace
