// kelvane-cli's "bursts list", "bursts read" and "bursts erase", run as a user runs them,
// against the simulated family instrument.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../cli/cli_run.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qxsim/simulator.h"

namespace {

using Lines = std::vector<std::string>;

// Bursts of 3, 2 and 1 measurements; the second one's current is external.
const char *const kThreeBursts = R"({"bursts": [
    {"values": ["12.3450 MOHM", "12.3460 MOHM", "12.3470 MOHM"]},
    {"values": ["5 OHM", "6 OHM"], "current": "EXT", "rRef": "2.5 OHM"},
    {"values": ["1.5 KOHM"], "current": "UA100", "rRef": "250 UOHM"}]})";

class CliBurstsTest : public ::testing::Test {
protected:
    void start(const char *fixture, const std::string &model = "QX62")
    {
        qxsim::Options options;
        options.model = model;
        options.fixture = nlohmann::json::parse(fixture);
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        m_model = model;
    }

    CliResult bursts(const std::string &arguments)
    {
        return runCli("--instrument " + m_model + " --device '" + sim->devicePath() + "' bursts " +
                      arguments + " </dev/null");
    }

    // The lines the instrument received that begin with `header`, once it has carried out
    // `expected` of them (or after ten seconds).
    Lines received(const std::string &header, std::size_t expected)
    {
        Lines found;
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

    std::string recorded() { return sim->ask("MEMORY?").at(1); }

    CQX6xDoc load(const std::string &path)
    {
        CQX6xDoc doc;
        std::string error;
        EXPECT_TRUE(doc.Load(path, error)) << error;
        return doc;
    }

    static const CBurst &burstAt(const CRep &folder, std::size_t i)
    {
        return dynamic_cast<const CBurst &>(*folder.GetAt(i));
    }

    std::unique_ptr<qxsim::Simulator> sim;
    TempFolder folder;

private:
    std::string m_model;
};

}  // namespace

TEST_F(CliBurstsTest, ListPrintsOneLinePerBurstOrSaysTheMemoryIsEmpty)
{
    start(kThreeBursts);
    CliResult r = bursts("list");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Burst 0\t3\t10 mA, Rref = 100 mOhm\n"
                     "Burst 1\t2\tI extern, Rref = 2.5  Ohm\n"
                     "Burst 2\t1\t100 uA, Rref = 250 uOhm\n");

    start("null");
    r = bursts("list");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The Bursts Memory is empty!\n");
}

TEST_F(CliBurstsTest, ReadsInTheOrderGivenAndNamesByTheFolderRule)
{
    start(kThreeBursts, "QX61-R15");
    const std::string file = folder / "bursts.qx6";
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
    EXPECT_DOUBLE_EQ(burstAt(doc.Root(), 1).ValueAt(1), 0.012346);
    EXPECT_EQ(burstAt(doc.Root(), 1).ValueDecimalsAt(1), 4);

    // Added to a folder that already holds a "Burst 2"; nothing was erased.
    CRep *sub = doc.NewFolder(doc.Root());
    sub->Add(std::make_unique<CBurst>(burstAt(doc.Root(), 0)));
    std::string error;
    ASSERT_TRUE(doc.Save(file, error)) << error;
    r = bursts("read --bursts 2 --folder '" + sub->name + "' -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    doc = load(file);
    const auto &loaded = dynamic_cast<const CRep &>(*doc.Root().GetAt(2));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_EQ(loaded.GetAt(1)->name, "Burst 2-1");
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, EraseAfterReadingComesOnlyOnceEveryBurstIsSaved)
{
    start(kThreeBursts);
    const std::string file = folder / "all.qx6";
    CliResult r = bursts("read --all --erase -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(load(file).Root().GetCount(), 3u);
    EXPECT_EQ(received("DEL_", 3), (Lines{"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}));
    EXPECT_EQ(recorded(), "0");

    // A failed read keeps and saves what was read before it, and erases nothing.
    nlohmann::json wrong = nlohmann::json::parse(kThreeBursts);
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
    EXPECT_EQ(received("OUT_BURST?", 2).size(), 2u);
    EXPECT_TRUE(received("DEL_", 0).empty());
    EXPECT_EQ(recorded(), "3");

    // A file that cannot be saved erases nothing either.
    start(kThreeBursts);
    r = bursts("read --all --erase -o '" + folder / "missing/folder.qx6" + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nothing erased"), std::string::npos) << r.err;
    EXPECT_EQ(received("OUT_BURST?", 3).size(), 3u);
    EXPECT_TRUE(received("DEL_", 0).empty());
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CliBurstsTest, EraseGoesHighestFirstAndAsksFirst)
{
    start(kThreeBursts);
    CliResult r = bursts("erase --bursts 0,2");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("add --yes"), std::string::npos) << r.err;
    EXPECT_TRUE(received("DEL_", 0).empty());

    r = bursts("erase --bursts 0,2 --yes");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received("DEL_", 2), (Lines{"DEL_BURST 2", "DEL_BURST 0"}));
    EXPECT_EQ(sim->ask("MEMORY?").at(2), "0,2,EXT,2.5,OHM");

    r = bursts("erase --all --yes");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received("DEL_", 3).back(), "DEL_MEMORY");
    EXPECT_EQ(recorded(), "0");
}

TEST_F(CliBurstsTest, MistakesInTheCommandLineAndIndexesBeyondTheMemory)
{
    start(kThreeBursts);
    const std::string file = folder / "x.qx6";
    for (const std::string &line :
         {"read -o '" + file + "'", "read --all --bursts 1 -o '" + file + "'",
          "read --bursts 1,x -o '" + file + "'", "read --bursts -1 -o '" + file + "'",
          std::string("erase --yes"), std::string("read --all")}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(bursts(line).status, 2);
    }
    CliResult r = bursts("read --bursts 1,3 --erase -o '" + file + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("there is no burst 3: the memory holds bursts 0 to 2"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(received("OUT_BURST?", 0).empty());
}
