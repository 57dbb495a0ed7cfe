// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli's instrument commands, run as a user runs them, against the simulator.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "../support/simulated_cli.h"
#include "child_process.h"

namespace {

using CliInstrumentTest = SimulatedCliTest;

// Each cli() run yields the exit status and the captured stdout and stderr. The plain output is
// checked against literals, and the JSON output against sim->identity(), so the two formats are
// tested against the same identity by different routes.
TEST_F(CliInstrumentTest, IdentifiesAndMeasures)
{
    // The plain format prints one "name: value" line per field, in a fixed order, each ending with
    // a newline, including the last.
    CliResult r = cli("identify");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "maker: ZARN\nmodel: QX50\nserial number: 50-1042\nversion: B.03\n"
        "program identification: M.02 P.07\nmanufacturing date: 15032019\nPP number: 45150000\n");
    // The JSON form uses short keys ("serial", "built", "pp") rather than the long labels of the
    // plain form.
    r = cli("identify --format json");
    EXPECT_EQ(r.status, 0) << r.err;
    const qxsim::Identity identity = sim->identity();
    const nlohmann::json id = nlohmann::json::parse(r.out);
    EXPECT_EQ(id["maker"], identity.maker);
    EXPECT_EQ(id["model"], identity.model);
    EXPECT_EQ(id["serial"], identity.serialNumber);
    EXPECT_EQ(id["version"], identity.version);
    // The program identification is one line with two parts in plain text, so JSON gives it as a
    // two-element array, programFirst before programSecond.
    EXPECT_EQ(id["program"], nlohmann::json({identity.programFirst, identity.programSecond}));
    EXPECT_EQ(id["built"], identity.buildDate);
    // identity.pp is read through *, so this check relies on the simulator's identity carrying a
    // PP number.
    EXPECT_EQ(id["pp"], *identity.pp);
    // With --interval 0 the two readings come back to back, so the test does not wait between
    // them. Each reading is one "value,unit" line.
    r = cli("measure --count 2 --interval 0");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "12.345,mOhm\n12.345,mOhm\n");
    // In JSON each reading is its own object on its own line, so the output is parsed line by line
    // rather than as one document.
    r = cli("measure --count 2 --interval 0 --format json");
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    int count = 0;
    // count rises once per line read, so it ends equal to the number of lines printed.
    for (std::string line; std::getline(lines, line); ++count) {
        const nlohmann::json m = nlohmann::json::parse(line);
        EXPECT_EQ(m["value"], 12.345);
        EXPECT_EQ(m["unit"], "mOhm");
        // Only the shape of the timestamp is checked, since its value changes: four-digit year,
        // two-digit fields, exactly three fractional digits and a Z suffix.
        EXPECT_TRUE(std::regex_match(m["time"].get<std::string>(),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
            << m["time"];
    }
    EXPECT_EQ(count, 2);
    // A count of zero is rejected with status 2, apart from the status 1 that instrument and
    // library failures give in these tests.
    EXPECT_EQ(cli("measure --count 0").status, 2);
}

TEST_F(CliInstrumentTest, AnInterruptedSeriesEndsWith130AndGivesTheInstrumentBack)
{
    // For each signal, a long series runs in its own process and is interrupted mid-run. It must
    // exit with 130 and leave LOC as the last command the simulator received.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Clearing the record at the start of each pass makes commands() hold only this run, so
        // back() belongs to this child and not the previous one.
        sim->clearReceived();
        // 1000 readings at 0.2 s each would take 200 s, so the series is still running when the
        // signal arrives.
        ChildProcess series({KELVANE_CLI, "--device", sim->devicePath(), "measure", "--count",
                             "1000", "--interval", "0.2"});
        // The port is open and the series under way.
        ASSERT_TRUE(sim->waitForLines(8, std::chrono::seconds(20)));
        ASSERT_EQ(kill(series.pid, signal), 0);
        // SIGINT and SIGTERM must both give 130, so the status is not 128 plus the signal number,
        // which would be 143 for SIGTERM.
        EXPECT_EQ(series.wait(), 130);
        const std::vector<std::string> commands = sim->commands();
        // ASSERT_FALSE stops the pass before back(), which an empty vector cannot serve.
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.back(), "LOC");
    }
}

TEST_F(CliInstrumentTest, FailuresGiveTheLibrarysTextAndTheSystemsReason)
{
    // The missing device fails in the operating system, and its strerror text follows the
    // library's "System error: " prefix on stderr.
    CliResult r = cli("--device /nonexistent/tty identify");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("System error: No such file or directory"), std::string::npos) << r.err;

    // A Silence fault on MEAS? leaves that command unanswered, and the CLI reports the library's
    // text with status 1.
    qxsim::Fault silence;
    silence.kind = qxsim::FaultKind::Silence;
    silence.command = "MEAS?";
    sim->addFault(silence);
    r = cli("measure");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The apparatus does not answer."), std::string::npos) << r.err;
}

TEST_F(CliInstrumentTest, ABusyPortNamesTheProgramThatHoldsIt)
{
    const std::string device = sim->devicePath();
    // The expected message is built from a shared prefix and closing advice. The two cases differ
    // only in the "program (pid N)" part between them.
    const std::string busy = "kelvane-cli: port 1 (" + device + ") is in use by ";
    const std::string advice = "; close it and try again\n";
    {
        // flock(1) holds the device by an open descriptor and its lock, as picocom does; the
        // simulator, which has the device open as its other end, is not named.
        ChildProcess holder({"flock", "-n", "-o", device, "sleep", "60"});
        // flock starts asynchronously, so early identify runs can succeed before it holds the
        // device. The loop retries every 20 ms until a run fails or 20 s pass.
        CliResult r;
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             (r = cli("identify")).status == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, busy + "flock (pid " + std::to_string(holder.pid) + ")" + advice);
    }

    // Without write and search permission on /var/lock, the lock-file half cannot run, so it is
    // skipped; the flock half has already been checked.
    if (access("/var/lock", W_OK | X_OK) != 0)
        GTEST_SKIP() << "/var/lock cannot be written here";
    // Named as cu names a pseudo-terminal's lock: LCK..N for /dev/pts/N.
    const std::string lock = "/var/lock/LCK.." + device.substr(device.rfind('/') + 1);
    // sleep is only a live process whose pid the lock file names; it never touches the device.
    ChildProcess sleeper({"sleep", "60"});
    char content[16];
    // The pid is written right-aligned in ten characters plus a newline, 11 bytes, which fits in
    // 16 with the terminator.
    std::snprintf(content, sizeof content, "%10d\n", static_cast<int>(sleeper.pid));
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // the CLI reads it.
    std::ofstream(lock) << content;
    CliResult r = cli("identify");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, busy + "sleep (pid " + std::to_string(sleeper.pid) + ")" + advice);
    // A lock naming a live process is left in place by the refused run.
    EXPECT_TRUE(std::filesystem::exists(lock));

    // Its process gone, the lock holds nothing: ours takes its place while we are open.
    sleeper.stop();
    // With sleep gone, the lock names a dead pid. The CLI succeeds and removes the file on exit,
    // so none is left afterwards.
    r = cli("identify");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(CliInstrumentTest, ListsTheMemoryAndDecodesRecords)
{
    // The default simulator memory is object 1 with two tests and object 4 with one, at 1 %
    // occupation.
    CliResult r = cli("memory");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "occupation: 1 %\nobject 1: 2 tests\nobject 4: 1 tests\n");
    r = cli("memory --format json");
    EXPECT_EQ(r.status, 0) << r.err;
    nlohmann::json objects = nlohmann::json::array();
    // The expected JSON follows the order in which sim->memory() iterates its objects, with each
    // test list reduced to its size.
    for (const auto &[object, tests] : sim->memory())
        objects.push_back({{"number", object}, {"tests", tests.size()}});
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json({{"used_percent", 1}, {"objects", objects}}));

    r = cli("records 1 --format json");
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json tests = nlohmann::json::parse(r.out);
    // ASSERT stops here if the count differs, before tests[0] and tests[1] are indexed.
    ASSERT_EQ(tests.size(), sim->memory().at(1).size());
    // Record fields are strings, the object and test numbers included. The measure keeps the
    // instrument's text, "1.2340" or an error code such as Err7, rather than a number.
    EXPECT_EQ(tests[0]["object"], "1");
    EXPECT_EQ(tests[0]["test"], "1");
    EXPECT_EQ(tests[0]["measure"], "1.2340");
    EXPECT_EQ(tests[0]["unit"], "mOhm");
    EXPECT_EQ(tests[0]["type"], "Selfic");
    EXPECT_EQ(tests[1]["measure"], "Err7");

    r = cli("records 1");
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string head, first, second;
    std::getline(lines, head);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(head, "object 1: 2 tests");
    // rfind(prefix, 0) returns 0 only when the line starts with the prefix, so the rest of each
    // line is left free.
    EXPECT_EQ(
        first.rfind("test 1: mode Selfic, range MOHM25, value 1.2340 mOhm, threshold 1 OFF", 0), 0u)
        << first;
    EXPECT_EQ(second.rfind("test 2: mode Auto, range OHM25, value Err7, ", 0), 0u) << second;
    // A clean decode writes nothing to stderr, so the corruption warning below can only come from
    // the fault.
    EXPECT_EQ(r.err, "");

    // An IncoherentRecord fault on TEST? still lets records exit with 0, but the library's
    // corruption warning goes to stderr.
    qxsim::Fault incoherent;
    incoherent.kind = qxsim::FaultKind::IncoherentRecord;
    incoherent.command = "TEST?";
    sim->addFault(incoherent);
    r = cli("records 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("The instrument memory seems to be corrupted!"), std::string::npos)
        << r.err;
    // Object 100 is refused with status 2.
    EXPECT_EQ(cli("records 100").status, 2);
}

TEST_F(CliInstrumentTest, ErasesWhatItIsTold)
{
    // Giving neither --object nor --all, or both, ends with status 2.
    EXPECT_EQ(cli("erase").status, 2);
    EXPECT_EQ(cli("erase --object 1 --all").status, 2);
    CliResult r = cli("erase --object 4 --yes");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim->memory().count(4), 0u);
    // Only object 4 is erased; object 1 stays.
    EXPECT_EQ(sim->memory().count(1), 1u);
    // Erasing the same object again fails with status 1 and the instrument's message that nothing
    // is there.
    r = cli("erase --object 4 --yes");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("There is no measurement file in memory."), std::string::npos) << r.err;
    // --all leaves the simulator's memory empty, object 1 included.
    EXPECT_EQ(cli("erase --all --yes").status, 0);
    EXPECT_TRUE(sim->memory().empty());
}

TEST_F(CliInstrumentTest, ProgramsTheInstrumentAndShowsItsSetUp)
{
    EXPECT_EQ(cli("program set limit 1 ON 12.5 MOHM HI BUZ_LO").status, 0);
    EXPECT_EQ(cli("program set cfg AUTO OHM25").status, 0);
    EXPECT_EQ(cli("program set tcompensation ON 21.5 CEL").status, 0);
    EXPECT_EQ(cli("program set lock LOCK").status, 0);
    // The range name OHM26 and limit number 3 are both refused with status 2.
    EXPECT_EQ(cli("program set cfg AUTO OHM26").status, 2);
    EXPECT_EQ(cli("program set limit 3 ON 1 MOHM HI BUZ_LO").status, 2);
    // Clearing the received bytes lets the next check show that no LIMIT command reached the
    // instrument.
    sim->clearReceived();
    // 30000 mOhm passes the CLI's own checks but the library refuses it with status 1, before
    // anything is sent.
    EXPECT_EQ(cli("program set limit 1 ON 30000 MOHM HI BUZ_LO").status,
              1);  // refused by the library
    EXPECT_EQ(sim->received().find("LIMIT"), std::string::npos);

    CliResult r = cli("program show");
    EXPECT_EQ(r.status, 0) << r.err;
    // Each line is searched for anywhere in the output, so line order and any extra lines go
    // unchecked.
    for (const char *line : {"mode: AUTO\n", "range: OHM25\n", "temperature display: ON\n",
                             "limit 1: ON HI 12.500 MOHM BUZ_LO\n",
                             "reference temperature: 21.50 CEL\n", "keypad: LOCK\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    r = cli("program show --format json");
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json set = nlohmann::json::parse(r.out);
    // JSON gives enumerations as numbers: 2 and 4 are the values the plain form prints as AUTO and
    // OHM25.
    EXPECT_EQ(set["measurementType"], 2);  // Auto
    EXPECT_EQ(set["range"], 4);            // 25 Ohm
    EXPECT_EQ(set["temperatureDisplay"], 1);
    // The threshold value stays text with three decimals, "12.500", as in the plain line.
    EXPECT_EQ(set["thresholds"][0], nlohmann::json::parse(
                                        R"({"on": 1, "value": "12.500", "way": 1, "unit": 0,
                                            "beeper": 1})"));
    EXPECT_EQ(set["referenceTemperature"], "21.5");
    EXPECT_EQ(set["lock"], 1);
}

TEST_F(CliInstrumentTest, PrintsTheAdjustmentReport)
{
    qxsim::AdjustmentReport report = sim->adjustmentReport();
    // The date is stored as DDMMYYYY and printed as DD/MM/YYYY, so 17062025 becomes 17/06/2025.
    report.date = "17062025";
    report.gain[3] = 1.25f;
    report.counter[3] = 4;
    sim->setAdjustmentReport(report);
    CliResult r = cli("adjust report");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("serial number: 50-1042\nadjustment date: 17/06/2025\n"),
              std::string::npos)
        << r.out;
    // Index 3 is the MOHM250 row. The exact spacing pins the column layout of offset, gain and
    // counter.
    EXPECT_NE(r.out.find("MOHM250    0               1.25            4\n"), std::string::npos)
        << r.out;
}

}  // namespace
