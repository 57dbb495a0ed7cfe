// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli's "bursts list", "bursts read" and "bursts erase", run as a user runs them,
// against the simulated family instrument.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <thread>

#include "../support/cli_run.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"
#include "qxsim/simulator.h"

// posix_spawn below receives this so the spawned shell gets the test's environment.
extern char **environ;

namespace {

using Lines = std::vector<std::string>;

// Bursts of 3, 2 and 1 measurements; the second one's current is external.
const char *const kThreeBursts = R"({"bursts": [
    {"values": ["12.3450 MOHM", "12.3460 MOHM", "12.3470 MOHM"]},
    {"values": ["5 OHM", "6 OHM"], "current": "EXT", "rRef": "2.5 OHM"},
    {"values": ["1.5 KOHM"], "current": "UA100", "rRef": "250 UOHM"}]})";

// Each test starts a simulator from a JSON fixture and a model name. It then runs the CLI against
// the simulator's device path and inspects the instrument's command log and memory. A test may
// call start several times.
class CliBurstsTest : public ::testing::Test {
protected:
    void start(const char *fixture, const std::string &model = "QX62")
    {
        qxsim::Options options;
        options.model = model;
        options.fixture = nlohmann::json::parse(fixture);
        // Replacing `sim` destroys the previous simulator, so its command log and memory do not
        // carry over to the next start.
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        m_model = model;
    }

    CliResult bursts(const std::string &arguments)
    {
        // Passes the model given to start as --instrument, so the CLI checks the instrument's
        // identity against it.
        return cli("--instrument " + m_model + " bursts " + arguments);
    }

    // Without --instrument unless the arguments give it.
    CliResult cli(const std::string &arguments)
    {
        // Stdin comes from /dev/null, so a prompt sees end of input instead of blocking the test.
        return runCli("--device '" + sim->devicePath() + "' " + arguments + " </dev/null");
    }

    // The lines the instrument received that begin with `header`, once it has carried out
    // `expected` of them (or after ten seconds).
    Lines received(const std::string &header, std::size_t expected)
    {
        Lines found;
        // Polls every 20 ms and rebuilds the list from the whole log on each pass. With `expected`
        // at 0 the first pass breaks at once, which lets the tests assert that nothing matching
        // was sent. On timeout it returns whatever matched, so size checks show the shortfall.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            found.clear();
            for (const std::string &line : sim->commands())
                if (line.rfind(header, 0) == 0)
                    found.push_back(line);
            if (found.size() >= expected)
                break;
        }
        return found;
    }

    // The tests compare element 1 of the MEMORY? answer with the number of stored bursts: "3" for
    // the three-burst fixture and "0" after everything is erased. at() throws if the answer is
    // shorter.
    std::string recorded() { return sim->ask("MEMORY?").at(1); }

    CQX6xDoc load(const std::string &path)
    {
        CQX6xDoc doc;
        std::string error;
        // A load failure is non-fatal here, so the test goes on and the later count assertions
        // catch it.
        EXPECT_TRUE(doc.Load(path, error)) << error;
        return doc;
    }

    static const CBurst &burstAt(const CRep &folder, std::size_t i)
    {
        // A reference dynamic_cast throws std::bad_cast when the element is not a CBurst, which
        // fails the test.
        return dynamic_cast<const CBurst &>(*folder.GetAt(i));
    }

    std::unique_ptr<qxsim::Simulator> sim;
    // Output files go below this folder; `folder / name` builds their paths.
    TempFolder folder;

private:
    std::string m_model;
};

}  // namespace

TEST_F(CliBurstsTest, ListPrintsOneLinePerBurstOrSaysTheMemoryIsEmpty)
{
    // The first fixture burst gives no current or rRef, yet it is listed as "10 mA, Rref = 100
    // mOhm", so those values come from the simulator. The text lines are matched exactly, tabs and
    // spacing included.
    start(kThreeBursts);
    CliResult r = bursts("list");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Burst 0\t3\t10 mA, Rref = 100 mOhm\n"
                     "Burst 1\t2\tI extern, Rref = 2.5  Ohm\n"
                     "Burst 2\t1\t100 uA, Rref = 250 uOhm\n");
    r = bursts("list --format json");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"({"bursts": [
        {"index": 0, "count": 3, "current": "10 mA", "r_ref": 100, "r_ref_unit": "mOhm"},
        {"index": 1, "count": 2, "current": "I extern", "r_ref": 2.5, "r_ref_unit": "Ohm"},
        {"index": 2, "count": 1, "current": "100 uA", "r_ref": 250, "r_ref_unit": "uOhm"}]})"));

    // A "null" fixture gives an empty memory; list still exits 0 and prints a sentence instead of
    // lines.
    start("null");
    r = bursts("list");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The Bursts Memory is empty!\n");
    r = bursts("list --format json");
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"({"bursts": []})"));
}

TEST_F(CliBurstsTest, ReadsInTheOrderGivenAndNamesByTheFolderRule)
{
    start(kThreeBursts, "QX61-R15");
    const std::string file = folder / "bursts.qx6";
    // The file holds the bursts in the order requested (2, then 0), not in index order. The
    // progress line counts positions in the selection: burst 0 is the second of two.
    CliResult r = bursts("read --bursts 2,0 -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("reading burst 2 of 2 (Burst 0)"), std::string::npos) << r.err;
    CQX6xDoc doc = load(file);
    ASSERT_EQ(doc.Root().GetCount(), 2u);
    EXPECT_EQ(burstAt(doc.Root(), 0).name, "Burst 2");
    EXPECT_EQ(burstAt(doc.Root(), 0).number, 2u);
    EXPECT_EQ(burstAt(doc.Root(), 0).ref15, 1u);
    EXPECT_EQ(burstAt(doc.Root(), 1).name, "Burst 0");
    ASSERT_EQ(burstAt(doc.Root(), 1).Count(), 3);
    // "12.3460 MOHM" is expected as 0.012346, which is 12.346 scaled by 1e-3, with the four
    // decimals of "12.3460" kept.
    EXPECT_DOUBLE_EQ(burstAt(doc.Root(), 1).ValueAt(1), 0.012346);
    EXPECT_EQ(burstAt(doc.Root(), 1).ValueDecimalsAt(1), 4);

    // Added to a folder that already holds a "Burst 2"; nothing was erased.
    CRep *sub = doc.NewFolder(doc.Root());
    // The new folder becomes Root's third entry (index 2) and holds a copy of "Burst 2". Reading
    // burst 2 into it again must therefore pick a free name, and "Burst 2-1" is expected.
    sub->Add(std::make_unique<CBurst>(burstAt(doc.Root(), 0)));
    std::string error;
    ASSERT_TRUE(doc.Save(file, error)) << error;
    r = bursts("read --bursts 2 --folder '" + sub->name + "' -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    doc = load(file);
    const auto &loaded = dynamic_cast<const CRep &>(*doc.Root().GetAt(2));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_EQ(loaded.GetAt(1)->name, "Burst 2-1");
    // Still 3, because this read was given no --erase.
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, EraseAfterReadingComesOnlyOnceEveryBurstIsSaved)
{
    start(kThreeBursts);
    const std::string file = folder / "all.qx6";
    CliResult r = bursts("read --all --erase -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(load(file).Root().GetCount(), 3u);
    // DEL_BURST goes from the highest index down, so each delete leaves the lower indexes still to
    // be erased unchanged.
    EXPECT_EQ(received("DEL_", 3), (Lines{"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}));
    EXPECT_EQ(recorded(), "0");

    // A failed read keeps and saves what was read before it, and erases nothing.
    nlohmann::json wrong = nlohmann::json::parse(kThreeBursts);
    // With a "label" on burst 1, the simulator answers OUT_BURST? 1 with "B_07", which the CLI
    // cannot parse.
    wrong["bursts"][1]["label"] = "B_07";
    start(wrong.dump().c_str());
    const std::string partial = folder / "partial.qx6";
    r = bursts("read --bursts 0,1,2 --erase -o '" + partial + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Dont understand the instrument answer.\nRequest: OUT_BURST? 1\nAnswer: "
                         "B_07\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("nothing erased"), std::string::npos) << r.err;
    CQX6xDoc doc = load(partial);
    ASSERT_EQ(doc.Root().GetCount(), 1u);
    EXPECT_EQ(doc.Root().GetAt(0)->name, "Burst 0");
    // Exactly two requests: the read stopped at burst 1 and never asked for burst 2. Burst 0 was
    // still saved.
    EXPECT_EQ(received("OUT_BURST?", 2).size(), 2u);
    EXPECT_TRUE(received("DEL_", 0).empty());
    EXPECT_EQ(recorded(), "3");

    // A file that cannot be written is said before the instrument is asked anything.
    start(kThreeBursts);
    // The output folder does not exist, so the CLI must fail before sending MEMORY? or any
    // OUT_BURST?.
    r = bursts("read --all --erase -o '" + folder / "missing/folder.qx6" + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(folder / "missing"), std::string::npos) << r.err;
    EXPECT_TRUE(received("MEMORY?", 0).empty());
    EXPECT_TRUE(received("OUT_BURST?", 0).empty());
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, EraseAfterReadingOnlyWhenEveryBurstHoldsWhatTheCatalogueListed)
{
    // Three bursts of 3, 2 and 1 measurements, their catalogue lines listing `listed`.
    struct Case {
        const char *why;
        std::vector<int> listed;
        std::string selection;
        std::size_t selected;
        std::vector<std::string> shortLines;  // empty: every burst erased
    } cases[] = {
        {"each as listed", {3, 2, 1}, "--all", 3, {}},
        {"more than listed", {1, 1, 1}, "--all", 3, {}},
        {"one short", {3, 5, 1}, "--all", 3, {"burst 1: 2 measurements read of the 5 listed"}},
        {"short ones in the order read",
         {4, 2, 2},
         "--bursts 2,1,0",
         3,
         {"burst 2: 1 measurement read of the 2 listed",
          "burst 0: 3 measurements read of the 4 listed"}},
        {"a short burst left out of the selection", {3, 2, 9}, "--bursts 0,1", 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json fixture = nlohmann::json::parse(kThreeBursts);
        for (std::size_t i = 0; i < c.listed.size(); ++i)
            fixture["bursts"][i]["listed"] = c.listed[i];
        start(fixture.dump().c_str());
        // Naming the file after the case gives each case its own file in the shared folder.
        const std::string file = folder / (std::string(c.why) + ".qx6");
        const CliResult r = bursts("read " + c.selection + " --erase -o '" + file + "'");
        const std::size_t selected = c.selected;
        // Every burst read is kept and saved, erased or not.
        EXPECT_EQ(load(file).Root().GetCount(), selected);
        if (c.shortLines.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(received("DEL_BURST", selected).size(), selected);
            // E.g. with two bursts selected and erased, one is left: "1".
            EXPECT_EQ(recorded(), std::to_string(3 - selected));
            continue;
        }
        EXPECT_EQ(r.status, 1);
        std::string expected;
        for (const std::string &line : c.shortLines)
            expected += "kelvane-cli bursts read: " + line + "; nothing erased\n";
        // After the progress lines.
        EXPECT_EQ(r.err.substr(std::min(r.err.find("kelvane-cli"), r.err.size())), expected);
        EXPECT_TRUE(received("DEL_", 0).empty());
        EXPECT_EQ(recorded(), "3");
    }
}

TEST_F(CliBurstsTest, AWholeMemoryEraseTheInstrumentRefusesIsAFailure)
{
    start(kThreeBursts);
    // Error 13 is injected on DEL_MEMORY. The CLI must then report the count the instrument still
    // lists, exit 1 and print nothing on stdout.
    sim->addFault(qxsim::fault::error("DEL_MEMORY", 13));
    const CliResult r = bursts("erase --all --yes");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kelvane-cli bursts erase: the instrument still lists 3 bursts\n");
    EXPECT_EQ(received("DEL_MEMORY", 1).size(), 1u);
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, TheInstrumentIsTheOneItIdentifiesItselfAs)
{
    // A QX62-R15 answers with the QX62's model: its PP number tells it apart.
    nlohmann::json fixture = nlohmann::json::parse(kThreeBursts);
    fixture["identity"] = {{"model", "QX62"}};
    // The fixture identifies the instrument as a QX62 while the simulator runs as QX62-R15.
    // Without --instrument the read succeeds and the burst's ref15 is 1.
    start(fixture.dump().c_str(), "QX62-R15");
    const std::string file = folder / "r15.qx6";
    CliResult r = cli("bursts read --bursts 1 -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(burstAt(load(file).Root(), 0).ref15, 1u);

    // Named otherwise, nothing is read, sent or erased: the two types are named.
    start(kThreeBursts, "QX62");
    // A saved configuration gives "config send" a real file and name, so the command is refused on
    // identity rather than on arguments.
    CQX6xDoc configurations;
    const std::string name = configurations.NewConfiguration(configurations.Root())->name;
    const std::string sendFile = folder / "send.qx6";
    std::string error;
    ASSERT_TRUE(configurations.Save(sendFile, error)) << error;
    for (const std::string &command :
         {std::string("bursts list"), "bursts read --all --erase -o '" + folder / "no.qx6" + "'",
          std::string("bursts erase --all --yes"), std::string("bursts erase --bursts 0 --yes"),
          "config read -o '" + folder / "no.qx6" + "'",
          "config send '" + sendFile + "' '" + name + "'"}) {
        SCOPED_TRACE(command);
        // The log is cleared for each command, so only that command's traffic is checked. REM,
        // CL_ERR, LOC, *IDN? and PP? are the only commands allowed.
        sim->clearReceived();
        r = cli("--instrument QX62-R15 " + command);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("the instrument is a QX62, not the QX62-R15 that --instrument names"),
                  std::string::npos)
            << r.err;
        for (const std::string &line : sim->commands())
            EXPECT_TRUE(line == "REM" || line == "CL_ERR" || line == "LOC" || line == "*IDN?" ||
                        line == "PP?")
                << line;
    }
    // None of the read commands created no.qx6.
    EXPECT_FALSE(std::filesystem::exists(folder / "no.qx6"));
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, EraseGoesHighestFirstAndAsksFirst)
{
    start(kThreeBursts);
    // Without --yes, erase exits 2 with a hint and sends nothing.
    CliResult r = bursts("erase --bursts 0,2");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("add --yes"), std::string::npos) << r.err;
    EXPECT_TRUE(received("DEL_", 0).empty());

    r = bursts("erase --bursts 0,2 --yes");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received("DEL_", 2), (Lines{"DEL_BURST 2", "DEL_BURST 0"}));
    // The burst left is the old burst 1, now listed at index 0 as "0,2,EXT,2.5,OHM". Remaining
    // bursts are renumbered, so deleting the highest index first keeps the others' indexes valid.
    EXPECT_EQ(sim->ask("MEMORY?").at(2), "0,2,EXT,2.5,OHM");

    r = bursts("erase --all --yes");
    ASSERT_EQ(r.status, 0) << r.err;
    // The log was not cleared, so the two earlier DEL_BURST lines come first and the third DEL_
    // line is DEL_MEMORY.
    EXPECT_EQ(received("DEL_", 3).back(), "DEL_MEMORY");
    EXPECT_EQ(recorded(), "0");
}

TEST_F(CliBurstsTest, MistakesInTheCommandLineAndIndexesBeyondTheMemory)
{
    start(kThreeBursts);
    const std::string file = folder / "x.qx6";
    // Each is a usage error (status 2): no selection, both --all and --bursts, a non-numeric
    // index, a negative index, erase without a selection, or read without -o.
    for (const std::string &line :
         {"read -o '" + file + "'", "read --all --bursts 1 -o '" + file + "'",
          "read --bursts 1,x -o '" + file + "'", "read --bursts -1 -o '" + file + "'",
          std::string("erase --yes"), std::string("read --all")}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(bursts(line).status, 2);
    }
    // An index beyond the memory exits 1 rather than 2. It is refused before any OUT_BURST? is
    // sent and before the file is created.
    CliResult r = bursts("read --bursts 1,3 --erase -o '" + file + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("there is no burst 3: the memory holds bursts 0 to 2"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(received("OUT_BURST?", 0).empty());
}

TEST_F(CliBurstsTest, ATerminatedReadKeepsWhatWasReadAndGivesThePortBack)
{
    start(kThreeBursts);
    // Burst 1 comes late: the request to terminate meets the read in the middle.
    sim->addFault(qxsim::fault::delay("OUT_BURST? 1", std::chrono::milliseconds(1500)));
    const std::string file = folder / "terminated.qx6";
    const std::string err = folder / "err.txt";
    // exec replaces the shell with the CLI, so SIGTERM reaches the CLI itself. stderr goes to a
    // file that is read after exit.
    std::string line = "exec '" KELVANE_CLI "' --device '" + sim->devicePath() +
                       "' bursts read --all --erase -o '" + file + "' >/dev/null 2>'" + err +
                       "' </dev/null";
    char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), line.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ), 0);
    // Waiting for the request for burst 1 ensures that burst 0 has already been read.
    ASSERT_EQ(received("OUT_BURST? 1", 1).size(), 1u);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // The CLI exits normally with 130 instead of dying by the signal. It saves burst 0, erases
    // nothing and leaves the simulator out of remote mode.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_NE(readWholeFile(err).find("interrupted after 1 of 3 bursts"), std::string::npos)
        << readWholeFile(err);
    const CQX6xDoc doc = load(file);
    ASSERT_EQ(doc.Root().GetCount(), 1u);
    EXPECT_EQ(doc.Root().GetAt(0)->name, "Burst 0");
    EXPECT_TRUE(received("DEL_", 0).empty());
    EXPECT_FALSE(sim->remote());
    // No lock file is left behind for others to meet.
    const std::string device = sim->devicePath();
    // Two lock names are checked. For a path such as "/dev/pts/3", the first drops five characters
    // and replaces the fourth remaining one ("pts/3" becomes "pts_3"), giving LCK..pts_3. The
    // second uses the last path component, giving LCK..3.
    for (const std::string &lock : {"/var/lock/LCK.." + device.substr(5).replace(3, 1, "_"),
                                    "/var/lock/LCK.." + device.substr(device.rfind('/') + 1)})
        EXPECT_FALSE(std::filesystem::exists(lock)) << lock;
}
