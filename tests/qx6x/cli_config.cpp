// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli's "config read" and "config send", run as a user runs them, against the
// simulated family instrument.
#include <gtest/gtest.h>

#include "../support/cli_run.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"
#include "qxsim/simulator.h"

namespace {

// Runs the kelvane-cli "config" commands against a simulator that start() builds from a model name
// and a JSON fixture, then reads back what the commands wrote. start() must come before config()
// or configIdentified(), because both put the simulator's device path on the command line, and
// calling it again replaces the simulator. config() also names the model with --instrument, while
// configIdentified() leaves the tool to go by the type the instrument reports. load() reads a
// saved document, and Count() reads measCount from a child of a folder, which must be a CQX6x.
class CliConfigTest : public ::testing::Test {
protected:
    void start(const std::string &model, const char *fixture = "null")
    {
        qxsim::Options options;
        options.model = model;
        // The default "null" parses to a JSON null, so the simulator starts with no fixture data
        // of its own.
        options.fixture = nlohmann::json::parse(fixture);
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        m_model = model;
    }

    CliResult config(const std::string &arguments)
    {
        // The device path is wrapped in single quotes so a path with blanks stays one argument;
        // the model is not quoted.
        return runCli("--instrument " + m_model + " --device '" + sim->devicePath() + "' config " +
                      arguments);
    }

    CliResult configIdentified(const std::string &arguments)
    {
        return runCli("--device '" + sim->devicePath() + "' config " + arguments);
    }

    CQX6xDoc load(const std::string &path)
    {
        CQX6xDoc doc;
        std::string error;
        // EXPECT rather than ASSERT, so a failed load is reported but still returns the empty
        // document, and the count checks that follow then fail too.
        EXPECT_TRUE(doc.Load(path, error)) << error;
        return doc;
    }

    std::unique_ptr<qxsim::Simulator> sim;
    TempFolder folder;

private:
    std::string m_model;
};

// Memory n holds a CYCLE line whose first number is n, so the tests can tell each memory apart by
// its measCount (memory 4 gives 4).
const char *const kSixMemories = R"({"memories": [["CYCLE 1, 0.5, 1.0"], ["CYCLE 2, 0.5, 1.0"],
    ["CYCLE 3, 0.5, 1.0"], ["CYCLE 4, 0.5, 1.0"], ["CYCLE 5, 0.5, 1.0"], ["CYCLE 6, 0.5, 1.0"]]})";

std::uint16_t Count(const CRep &folder, std::size_t i)
{
    // dynamic_cast to a reference throws std::bad_cast if that child is not a CQX6x, for example a
    // folder.
    return dynamic_cast<const CQX6x &>(*folder.GetAt(i)).measCount;
}

}  // namespace

TEST_F(CliConfigTest, ReadsTheSixMemoriesIntoANewDocumentThenOneMoreIntoAFolder)
{
    start("QX62", kSixMemories);
    const std::string file = folder / "cfg.qx6";
    CliResult r = config("read -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    CQX6xDoc doc = load(file);
    ASSERT_EQ(doc.Root().GetCount(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(doc.Root().GetAt(i)->name, "Cnf" + std::to_string(i + 1));
        // Memory i+1 becomes entry i, named Cnf(i+1) and with a count of i+1.
        EXPECT_EQ(Count(doc.Root(), i), i + 1);
    }
    r = runCli("ls '" + file + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // ls prints the name and then the kind, separated by tabs.
    EXPECT_NE(r.out.find("Cnf6\tConfiguration\t"), std::string::npos) << r.out;

    // The new folder becomes the seventh root child and already holds one configuration, so slot 4
    // read into it lands second, named Cnf2, with count 4.
    CRep *sub = doc.NewFolder(doc.Root());
    doc.NewConfiguration(*sub);
    std::string error;
    ASSERT_TRUE(doc.Save(file, error)) << error;
    r = config("read --slot 4 --folder '" + sub->name + "' -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    doc = load(file);
    EXPECT_EQ(doc.Root().GetCount(), 7u);
    const auto &loadedSub = dynamic_cast<const CRep &>(*doc.Root().GetAt(6));
    ASSERT_EQ(loadedSub.GetCount(), 2u);
    EXPECT_EQ(loadedSub.GetAt(1)->name, "Cnf2");
    EXPECT_EQ(Count(loadedSub, 1), 4u);
}

TEST_F(CliConfigTest, AFailedMemoryKeepsThoseReadBeforeIt)
{
    start("QX64", kSixMemories);
    // LOAD_CONF 3 is answered with error 13. Memories 1 and 2 have already been read by then and
    // are still saved, while the command exits with status 1.
    sim->addFault(qxsim::fault::error("LOAD_CONF 3", 13));
    const std::string file = folder / "cfg.qx6";
    const CliResult r = config("read -o '" + file + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kelvane-cli config read: The following command has been rejected by the "
                     "instrument:\nCommand: LOAD_CONF 3\nAnswer from the instrument: 13,MEMORY "
                     "READ IMPOSSIBLE\n");
    CQX6xDoc doc = load(file);
    ASSERT_EQ(doc.Root().GetCount(), 2u);
    EXPECT_EQ(Count(doc.Root(), 1), 2u);
}

TEST_F(CliConfigTest, ASingleMemoryTypeReadsItsWorkingSetUpAndTakesNoSlot)
{
    start("QX61", R"({"setup": ["CYCLE 7, 0.5, 1.0"]})");
    const std::string file = folder / "one.qx6";
    // Status 2 is the refusal of an option: a single-memory type takes no --slot, and nothing is
    // written.
    EXPECT_EQ(config("read --slot 1 -o '" + file + "'").status, 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    const CliResult r = config("read -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    CQX6xDoc doc = load(file);
    ASSERT_EQ(doc.Root().GetCount(), 1u);
    EXPECT_EQ(Count(doc.Root(), 0), 7u);
    // A --folder that the document does not hold fails with status 1.
    EXPECT_EQ(config("read -o '" + file + "' --folder Nowhere").status, 1);
}

TEST_F(CliConfigTest, SendsAConfigurationAndSavesItIntoAMemory)
{
    start("QX62");
    const std::string file = folder / "send.qx6";
    CQX6xDoc doc;
    CRep *sub = doc.NewFolder(doc.Root());
    CQX6x *config = doc.NewConfiguration(*sub);
    config->measCount = 42;
    CQX6x *tooSmall = doc.NewConfiguration(doc.Root());
    // With current index 0, the send below is refused for QX61/QX62 with the 10uA range message.
    tooSmall->current = 0;
    std::string error;
    ASSERT_TRUE(doc.Save(file, error)) << error;
    const std::string path = sub->name + "/" + config->name;

    // Sends the configuration by its folder/name path and saves it into memory 5. Loading memory 5
    // and asking CYCLE? then gives back 42 as the first field.
    CliResult r = this->config("send '" + file + "' '" + path + "' --slot 5");
    ASSERT_EQ(r.status, 0) << r.err;
    sim->ask("LOAD_CONF 5");
    EXPECT_EQ(sim->ask("CYCLE?"), std::vector<std::string>{"42,0.5,1,MEM_OFF"});

    r = this->config("send '" + file + "' '" + tooSmall->name + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kelvane-cli config send: QX61 and QX62 don't have 10uA current range.\nThis "
                     "configuration can't be sent to the instrument.\n");
    // A path that names a folder and not a configuration fails with status 1, and slot 7 (beyond
    // six memories) is refused with status 2.
    EXPECT_EQ(this->config("send '" + file + "' '" + sub->name + "'").status, 1);
    EXPECT_EQ(this->config("send '" + file + "' '" + path + "' --slot 7").status, 2);
}

TEST_F(CliConfigTest, WithoutInstrumentTheTypeIdentifiedDecidesWhatIsRead)
{
    // A QX62-R15 that answers with the QX62's model has six memories all the same.
    nlohmann::json fixture = nlohmann::json::parse(kSixMemories);
    // The identity answer names QX62, so without --instrument the tool reads six memories.
    fixture["identity"] = {{"model", "QX62"}};
    start("QX62-R15", fixture.dump().c_str());
    const std::string file = folder / "r15.qx6";
    CliResult r = configIdentified("read -o '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(load(file).Root().GetCount(), 6u);

    // Restarting as QX61 makes --slot a refusal, and the file from the previous read is left as it
    // was.
    start("QX61");
    r = configIdentified("read --slot 2 -o '" + file + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("QX61 has no configuration memories"), std::string::npos) << r.err;
    EXPECT_EQ(load(file).Root().GetCount(), 6u);

    // A file that cannot be written is said before the instrument is asked anything.
    sim->clearReceived();
    r = configIdentified("read -o '" + folder / "missing/cfg.qx6" + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(folder / "missing"), std::string::npos) << r.err;
    EXPECT_TRUE(sim->commands().empty());
}
