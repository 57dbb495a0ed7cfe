// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's sequences against the simulated family instrument, through the link
// library on a pseudo-terminal: the exact line traffic, the gates, the refusals and the
// failures of each step.
#include "driver_fixture.h"

#include <algorithm>

#include "../support/comma_locale.h"
#include "common/string_table.h"
#include "qx6x/line_operations.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_link.h"

namespace {

using Lines = std::vector<std::string>;

// A configuration with no field at its default, numbers that need "%g" exponents and "%.1f"
// rounding included.
CQX6x Distinct()
{
    CQX6x c("Cnf1");
    c.current = 3;
    c.range = 4;
    c.autoRange = 0;
    c.mode = 2;
    c.measCount = 12;
    c.startDelay = 1.5;
    c.measDelay = 2.5;
    c.settlingTime = 0.7;
    c.memoryOn = 1;
    c.lim1High = 0;
    c.lim1Value = 12.5;
    c.lim1Unit = 2;
    c.lim1Hyst = 0.25;
    c.lim1HystUnit = 2;
    c.lim2High = 1;
    c.lim2Value = 1.5e-05;
    c.lim2Unit = 0;
    c.lim2Hyst = 2;
    c.lim2HystUnit = 3;
    c.alarmsOn = 1;
    c.r0Source = 1;
    c.r0 = 33.3;
    c.r0Unit = 1;
    c.relMode = 2;
    c.clamp = 2;
    c.anaLow = 1.25;
    c.anaLowUnit = 2;
    c.anaHigh = 2000;
    c.anaHighUnit = 3;
    c.tempSource = 1;
    c.fixedTemp = 23.5;
    c.metal = 2;
    c.alpha = 0.385;
    c.tempMeas = 1;
    c.rtIndex = 4;
    c.perKmOn = 1;
    c.cableLength = 250;
    c.strands = 7;
    c.differenceOn = 1;
    return c;
}

// Each checked command with its "*WAI" and error query.
Lines Checked(std::initializer_list<const char *> commands)
{
    // Three lines per command, so two commands expand to six lines.
    Lines lines;
    for (const char *c : commands)
        lines.insert(lines.end(), {c, "*WAI", "ERR?"});
    return lines;
}

Lines Joined(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every sequence opens with these four lines and closes with the two below. sequenceLines waits
// for that closing pair.
const Lines kOpening = {"REM", "*WAI", "CL_ERR", "*WAI"};
const Lines kClosing = {"LOC", "*WAI"};

// Matches the exact line or the header followed by a space, so "TOC" does not match the query
// "TOC?" and "MODE" does not match "MODE?".
bool Has(const Lines &lines, const std::string &header)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &l) {
        return l == header || l.rfind(header + " ", 0) == 0;
    });
}

// Expected failure texts come from the same string table the driver uses, filled with the given
// arguments.
std::string Text(int id, std::initializer_list<std::string_view> args = {})
{
    return FillText(LoadString(id), args);
}

}  // namespace

TEST_F(DriverTest, SendWritesEveryCommandInOrderAndReadBringsItBack)
{
    open("QX62");
    CQX6x sent = Distinct();
    {
        // Created before the link so that every command text is built while a decimal comma is the
        // locale's separator; the expected lines still use points.
        CommaLocale comma;  // the texts must not follow it
        CQX6xLink link(&sent);
        ASSERT_EQ(link.SendConfiguration(), 1) << link.FailureText();
        EXPECT_EQ(link.FailureText(), "");
    }
    // The order is fixed. Current code 3 goes out as "CURRENT MA10", preceded by "CURRENT MA1" and
    // the mode line. Range 4 with autoRange 0 gives "RANGE OHM20;RANGE MANUAL". Unit codes 2, 0
    // and 3 appear as MOHM, KOHM and UOHM.
    EXPECT_EQ(
        sequenceLines(),
        Joined({kOpening,
                {"*IDN?"},
                Checked({"CURRENT MA1", "MODE ALTERNATE,AVR", "CURRENT MA10",
                         "RANGE OHM20;RANGE MANUAL", "CYCLE 12, 1.5, 2.5", "TOC 0.7", "MEMORY ON",
                         "LIM_1 LO, 12.5 MOHM, 0.25 MOHM", "LIM_2 HI, 1.5e-05 KOHM, 2 UOHM",
                         "ALARMS ON", "REF_DR FIXED, 33.3 OHM", "MEAS_REL DR_R", "CLAMP MV50",
                         "OUT_ANA 1.25 MOHM, 2000 UOHM", "TEMP FIXED, 23.5",
                         "METAL OTHER, 0.385 pct", "MEAS_RT ON, 4", "RPUL ON, 250, 7", "ECART ON"}),
                kClosing}));
    // After the closing LOC the simulator is back in local mode and holds the sent cycle values.
    EXPECT_FALSE(sim->remote());
    EXPECT_EQ(sim->ask("CYCLE?"), Lines{"12,1.5,2.5,MEM_ON"});

    sim->clearReceived();
    CQX6x read;
    CQX6xLink link(&read);
    ASSERT_EQ(link.ReadConfiguration(), 1) << link.FailureText();
    // The simulator's default identity reads back as model 2 with edition "C.03", that is 303.
    EXPECT_EQ(link.model, 2);
    EXPECT_EQ(link.softwareEdition, 303);
    // Reading sends bare queries, with no "*WAI"/"ERR?" pair after each.
    EXPECT_EQ(sequenceLines(), Joined({kOpening,
                                       {"*IDN?", "MODE?", "CURRENT?", "RANGE?", "CYCLE?", "TOC?",
                                        "LIM_1?", "LIM_2?", "ALARMS?", "CLAMP?", "OUT_ANA?",
                                        "MEAS_REL?", "MEAS_CT?", "MEM_RT?", "RPUL?", "ECART?"},
                                       kClosing}));
    // The Rt slot is not read back; every other field of the record is.
    CQX6x expected = sent;
    // rtIndex is copied from what was read, because that slot is not queried; the encoded records
    // then compare every other field.
    expected.rtIndex = read.rtIndex;
    EXPECT_EQ(read.EncodeRecord(), expected.EncodeRecord());
    EXPECT_EQ(read.differenceOn, 1u);
    const std::array<double, 10> rt{10500, 1050,   105,     10.5,     1.05,
                                    0.105, 0.0105, 0.00105, 0.000105, 1.5};
    for (std::size_t i = 0; i < rt.size(); ++i)
        EXPECT_DOUBLE_EQ(read.rtMemory[i], rt[i]) << i;
}

TEST_F(DriverTest, CommandsTheModelOrEditionLacksAreNeitherSentNorQueried)
{
    struct Case {
        const char *model;
        const char *edition;
        bool toc, rpul, ecart;
    };
    // Each row sets the model and edition and whether "TOC", "RPUL" and "ECART" may appear. An
    // edition below C.03 on a QX61 lacks TOC, QX61 models never get RPUL, and ECART is expected
    // only on QX62 at A.05 and on QX62-R15.
    const Case cases[] = {
        {"QX61", "B.50", false, false, false},  {"QX61", "C.03", true, false, false},
        {"QX63", "D.03", true, true, false},    {"QX62", "A.04", true, true, false},
        {"QX62", "A.05", true, true, true},     {"QX64", "A.01", true, true, false},
        {"QX62-R15", "C.03", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.edition);
        open(c.model, c.edition);
        CQX6x sent = Distinct();
        CQX6xLink sender(&sent);
        ASSERT_EQ(sender.SendConfiguration(), 1) << sender.FailureText();
        Lines lines = sequenceLines();
        EXPECT_EQ(Has(lines, "TOC"), c.toc);
        EXPECT_EQ(Has(lines, "RPUL"), c.rpul);
        EXPECT_EQ(Has(lines, "ECART"), c.ecart);

        sim->clearReceived();
        // The read record starts from Distinct, so the zeros checked below, and strands at 1, show
        // that the driver resets fields it does not query rather than keeping old values.
        CQX6x read = Distinct();
        CQX6xLink reader(&read);
        ASSERT_EQ(reader.ReadConfiguration(), 1) << reader.FailureText();
        lines = sequenceLines();
        EXPECT_EQ(Has(lines, "TOC?"), c.toc);
        EXPECT_EQ(Has(lines, "RPUL?"), c.rpul);
        EXPECT_EQ(Has(lines, "ECART?"), c.ecart);
        EXPECT_EQ(read.settlingTime, c.toc ? 0.7 : 0.0);
        EXPECT_EQ(read.perKmOn, c.rpul ? 1u : 0u);
        EXPECT_EQ(read.cableLength, c.rpul ? 250.0 : 0.0);
        EXPECT_EQ(read.strands, c.rpul ? 7.0 : 1.0);
        EXPECT_EQ(read.differenceOn, c.ecart ? 1u : 0u);
        // Called by hand so that the next case can reopen a fresh simulator; gtest still calls
        // TearDown once more after the test.
        TearDown();
    }
}

TEST_F(DriverTest, ACurrentTheModelLacksIsRefusedBeforeAnySetting)
{
    struct Case {
        const char *model;
        std::uint32_t current;
        int text;
    };
    // Code 0 is refused on QX62 and QX61-R15, and code 6 on QX64 and QX63.
    for (const Case &c :
         {Case{"QX62", 0, IDS_NO_10UA_RANGE}, Case{"QX61-R15", 0, IDS_NO_10UA_RANGE},
          Case{"QX64", 6, IDS_NO_10A_RANGE}, Case{"QX63", 6, IDS_NO_10A_RANGE}}) {
        SCOPED_TRACE(c.model);
        open(c.model);
        CQX6x config;
        config.current = c.current;
        CQX6xLink link(&config);
        EXPECT_EQ(link.SendConfiguration(), 0);
        EXPECT_EQ(link.FailureText(), Text(c.text));
        // Only "*IDN?" lies between opening and closing, so the current is checked after
        // identification and before any setting is written.
        EXPECT_EQ(sequenceLines(), Joined({kOpening, {"*IDN?"}, kClosing}));
        TearDown();
    }
}

TEST_F(DriverTest, ARejectedCommandStopsTheSendAndNamesCommandAndAnswer)
{
    open("QX62");
    // The simulator answers the error query after "CYCLE ..." with code 4.
    sim->addFault(qxsim::fault::error("CYCLE", 4));
    CQX6x config = Distinct();
    CQX6xLink link(&config);
    EXPECT_EQ(link.SendConfiguration(), 0);
    // The failure text names the rejected command and the instrument's error answer.
    EXPECT_EQ(link.FailureText(), "The following command has been rejected by the instrument:\n"
                                  "Command: CYCLE 12, 1.5, 2.5\n"
                                  "Answer from the instrument: 4,ARGUMENT OUT OF LIMITS\n\n");
    const Lines lines = sequenceLines();
    ASSERT_GE(lines.size(), 5u);
    // Nothing follows the rejected command's error query except the closing pair.
    EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
              (Lines{"CYCLE 12, 1.5, 2.5", "*WAI", "ERR?", "LOC", "*WAI"}));
    EXPECT_FALSE(sim->remote());
    // Settings written before the rejection stay in the instrument.
    EXPECT_EQ(sim->ask("CURRENT?"), Lines{"MA10"});
}

TEST_F(DriverTest, AnExternalCurrentChoosesItsRangeFromTheReference)
{
    open("QX64");
    CQX6x sent;
    // Current code 7 is external. vRef 1 and rRef 100 with unit 2 are sent as "V1, 100 MOHM".
    sent.current = 7;
    sent.vRef = 1;
    sent.rRef = 100;
    sent.rRefUnit = 2;
    sent.extRange = 3;
    CQX6xLink link(&sent);
    ASSERT_EQ(link.SendConfiguration(), 1) << link.FailureText();
    const Lines lines = sequenceLines();
    EXPECT_TRUE(Has(lines, "CURRENT EXT, V1, 100 MOHM"));
    EXPECT_TRUE(Has(lines, "RANGE OHM2;RANGE AUTO"));
    // No MODE or CLAMP line is sent with an external current.
    EXPECT_FALSE(Has(lines, "MODE"));
    EXPECT_FALSE(Has(lines, "CLAMP"));

    CQX6x read;
    // The read starts with extRange 0 and range 8. After the read extRange is 3 and range still 8,
    // so for an external current the range reply fills extRange only.
    read.extRange = 0;
    read.range = 8;
    CQX6xLink reader(&read);
    ASSERT_EQ(reader.ReadConfiguration(), 1) << reader.FailureText();
    EXPECT_EQ(read.current, 7u);
    EXPECT_EQ(read.vRef, 1u);
    EXPECT_EQ(read.rRef, 100.0);
    EXPECT_EQ(read.rRefUnit, 2u);
    EXPECT_EQ(read.extRange, 3u);
    EXPECT_EQ(read.range, 8u);
}

TEST_F(DriverTest, AReferenceAboveEveryRangeOrAnUnknownCodeIsRefusedBeforeAnythingIsSent)
{
    open("QX62");
    CQX6x above;
    above.current = 7;
    above.rRef = 30;
    above.rRefUnit = 0;
    above.extRange = 3;
    CQX6x unknownCode;
    unknownCode.metal = 5;
    CQX6x notANumber;
    notANumber.lim1Value = std::numeric_limits<double>::quiet_NaN();
    // Each case fails a different pre-send check: a reference above every range, metal code 5, and
    // a NaN limit. The reason string must appear in the failure text.
    const std::pair<CQX6x *, const char *> cases[] = {
        {&above, "600000 ohms, above the largest range"},
        {&unknownCode, "temperature coefficient"},
        {&notANumber, "limit 1"},
    };
    for (const auto &[config, reason] : cases) {
        CQX6xLink link(config);
        EXPECT_EQ(link.SendConfiguration(), 0);
        EXPECT_NE(link.FailureText().find(reason), std::string::npos) << link.FailureText();
        // Saving to a slot is refused for the same configuration.
        EXPECT_EQ(link.SaveToSlot(0), 0);
    }
    // A marker line shows that it is the first to reach the instrument.
    ASSERT_EQ(QX50SendLine("CL_ERR"), 0);
    // If any refused send had reached the line, its lines would come before this marker.
    ASSERT_TRUE(sim->waitForLines(1, std::chrono::seconds(10)));
    EXPECT_EQ(sim->commands(), Lines{"CL_ERR"});
}

TEST_F(DriverTest, RepliesThatAreNotUnderstoodStopTheReadKeepingWhatWasRead)
{
    struct Case {
        const char *request;
        const char *reply;
        const char *setup;  // a line the instrument carries out first, or ""
    };
    // Each case replaces one reply with an unreadable one. The RANGE? case first switches to an
    // external current so that the range reply is parsed in that context.
    const Case cases[] = {
        {"*IDN?", "ZARN,QX62,62-1,C3\r\n", ""},
        {"MODE?", "ALTERNATE\r\n", ""},
        {"CURRENT?", "MA1O\r\n", ""},
        {"CYCLE?", "70000,0.5,1,MEM_OFF\r\n", ""},  // measCount is 16 bits
        {"CYCLE?", "-1,0.5,1,MEM_OFF\r\n", ""},
        {"CYCLE?", "12,inf,1,MEM_OFF\r\n", ""},
        {"CYCLE?", "12,0.5,1,MEM_MAYBE\r\n", ""},
        {"TOC?", "nan\r\n", ""},
        {"LIM_1?", "HI,0x10,OHM,100,OHM\r\n", ""},
        {"LIM_2?", "HI,10,OHM,100,XOHM\r\n", ""},
        {"OUT_ANA?", "abc,OHM,250,OHM\r\n", ""},
        {"MEAS_REL?", "OFF,MEAS,1e999,MOHM\r\n", ""},
        {"RANGE?", "KOHM2000,AUTO\r\n", "CURRENT EXT, MV100, 10 OHM"},
        {"MEM_RT?", "1\r\n12 XOHM\r\n", ""},
    };
    open("QX62");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request + std::string(" ") + c.reply);
        if (*c.setup)
            sim->ask(c.setup);
        sim->clearReceived();
        reply(c.request, c.reply);
        CQX6x read;
        // Preset to 99 so that a value read from CYCLE? before a later failure shows up as
        // overwritten.
        read.measCount = 99;
        CQX6xLink link(&read);
        EXPECT_EQ(link.ReadConfiguration(), 0);
        std::string answer = c.reply;
        // The expected answer drops the '\r' bytes. For MEM_RT? the failure quotes only the
        // unreadable second line.
        answer.erase(std::remove(answer.begin(), answer.end(), '\r'), answer.end());
        if (std::string(c.request) == "MEM_RT?")
            answer = "12 XOHM\n";
        const int text =
            std::string(c.request) == "*IDN?" ? IDS_EDITION_UNREADABLE : IDS_ANSWER_NOT_UNDERSTOOD;
        EXPECT_EQ(link.FailureText(), Text(text, {c.request, answer}));
        // Even a failed read ends with the closing pair and leaves the instrument in local mode.
        EXPECT_EQ(sequenceLines().back(), "*WAI");
        EXPECT_FALSE(sim->remote());
        // What came before the failing reply stays read.
        if (std::string(c.request) == "LIM_1?") {
            EXPECT_EQ(read.measCount, 0u);
        }
        // Sets an internal current again so that the next case starts without the external current
        // set up for the RANGE? case.
        sim->ask("CURRENT MA1");
    }
}

TEST_F(DriverTest, RepliesWithUnitsBesideTheirNumbersAreRead)
{
    open("QX62");
    // A number may carry its unit beside it ("12.5 MOHM") while a separate unit field follows;
    // "+100" is read as 100.
    reply("LIM_1?", "LO,12.5 MOHM,MOHM,+100,OHM\r\n");
    CQX6x read;
    CQX6xLink link(&read);
    ASSERT_EQ(link.ReadConfiguration(), 1) << link.FailureText();
    EXPECT_EQ(read.lim1High, 0u);
    EXPECT_EQ(read.lim1Value, 12.5);
    EXPECT_EQ(read.lim1Unit, 2u);
    EXPECT_EQ(read.lim1Hyst, 100.0);
}

TEST_F(DriverTest, AQueryTheInstrumentRefusesNamesItsError)
{
    // The fixture puts limit 1 in place before the test, so its values can be seen surviving the
    // failure on LIM_2?.
    open("QX61", "C.03", nlohmann::json::parse(R"({"setup": ["LIM_1 LO, 5 MOHM, 1 MOHM"]})"));
    sim->addFault(qxsim::fault::error("LIM_2?", 1));
    CQX6x read;
    CQX6xLink link(&read);
    EXPECT_EQ(link.ReadConfiguration(), 0);
    EXPECT_EQ(link.FailureText(), Text(IDS_COMMAND_REJECTED, {"LIM_2?", "1,HEADER UNKNOWN\n"}));
    EXPECT_EQ(read.lim1Value, 5.0);
    EXPECT_EQ(read.lim1Unit, 2u);
    // Limit 2 keeps the record's starting value, because reading stops at the refused query.
    EXPECT_EQ(read.lim2Value, -100.0);
    const Lines lines = sequenceLines();
    // A refused query is followed by the error query and then the closing pair.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"LIM_2?", "ERR?", "LOC", "*WAI"}));
}

TEST_F(DriverTest, TheRtListEndsWhenTheInstrumentFallsSilent)
{
    // Only three Rt entries exist; after the third the simulator stays silent, and that silence
    // ends the list without a failure.
    open("QX61", "C.03", nlohmann::json::parse(R"({"rtMemory": ["1 OHM", "2 MOHM", "3 KOHM"]})"));
    CQX6x read;
    CQX6xLink link(&read);
    ASSERT_EQ(link.ReadConfiguration(), 1) << link.FailureText();
    const std::array<double, 10> initial = CQX6x::InitialRtMemory();
    EXPECT_DOUBLE_EQ(read.rtMemory[0], 1);
    // Each entry is scaled by its unit: 2 MOHM gives 0.002 and 3 KOHM gives 3000. Slots from 3 on
    // keep CQX6x::InitialRtMemory().
    EXPECT_DOUBLE_EQ(read.rtMemory[1], 0.002);
    EXPECT_DOUBLE_EQ(read.rtMemory[2], 3000);
    for (std::size_t i = 3; i < initial.size(); ++i)
        EXPECT_EQ(read.rtMemory[i], initial[i]);
}

TEST_F(DriverTest, AnInstrumentThatIsNoFamilyMemberOrDoesNotAnswer)
{
    open("QX63");
    // A well-formed identity naming a model outside the family is refused with its own text.
    reply("*IDN?", "ZARN,QX50,50-1,C.03\r\n");
    CQX6x config;
    CQX6xLink link(&config);
    EXPECT_EQ(link.SendConfiguration(), 0);
    EXPECT_EQ(link.FailureText(), Text(IDS_NOT_A_QX6X));
    EXPECT_EQ(sequenceLines(), Joined({kOpening, {"*IDN?"}, kClosing}));

    sim->clearReceived();
    // With no answer to "*IDN?", the driver sends "ERR?" and then the closing pair.
    sim->addFault(qxsim::fault::silence("", 0));
    EXPECT_EQ(link.ReadConfiguration(), 0);
    EXPECT_EQ(link.FailureText(), Text(IDS_NO_ANSWER));
    EXPECT_EQ(sequenceLines(), Joined({kOpening, {"*IDN?", "ERR?"}, kClosing}));
}

TEST_F(DriverTest, AVanishedLineEndsTheSequenceWithACommunicationFailure)
{
    open("QX62");
    sim->addFault(qxsim::fault::vanish("LIM_1?", 0));
    CQX6x read;
    read.measCount = 99;
    CQX6xLink link(&read);
    EXPECT_EQ(link.ReadConfiguration(), 0);
    // Either text is accepted, since a vanished line may show up as silence or as a line failure.
    EXPECT_TRUE(link.FailureText() == Text(IDS_NO_ANSWER) ||
                link.FailureText() == Text(IDS_COMMUNICATION_ERROR))
        << link.FailureText();
    // CYCLE? is answered before LIM_1?, so measCount already holds the simulator's value, 0,
    // instead of 99.
    EXPECT_EQ(read.measCount, 0u);
}

TEST_F(DriverTest, SlotsAreSavedAndReadOneUnitEach)
{
    open("QX62");
    CQX6x sent = Distinct();
    CQX6xLink link(&sent);
    // Slot 2 is sent as "SAVE_CONF 3". The tail shows the configuration session closing, then a
    // second session that only saves.
    ASSERT_EQ(link.SaveToSlot(2), 1) << link.FailureText();
    const Lines lines = sequenceLines();
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(Lines(lines.end() - 11, lines.end()),
              Joined({kClosing, kOpening, Checked({"SAVE_CONF 3"}), kClosing}));
    // Changes the working current so that the read below can only see 3 if the slot was loaded.
    sim->ask("CURRENT MA100");

    sim->clearReceived();
    CQX6x read;
    CQX6xLink reader(&read);
    ASSERT_EQ(reader.ReadSlot(2), 1) << reader.FailureText();
    const Lines readLines = sequenceLines();
    // Reading a slot loads it in one session and then opens a new session to read the
    // configuration.
    EXPECT_EQ(Lines(readLines.begin(), readLines.begin() + 13),
              Joined({kOpening, Checked({"LOAD_CONF 3"}), kClosing, kOpening}));
    EXPECT_EQ(read.current, 3u);
    EXPECT_EQ(read.measCount, 12u);
}

TEST_F(DriverTest, ReadingTheMemoriesStopsAtTheFirstFailureAndKeepsThoseRead)
{
    open("QX62", "C.03", nlohmann::json::parse(R"({"memories": [["CYCLE 1, 0.5, 1.0"],
        ["CYCLE 2, 0.5, 1.0"], ["CYCLE 3, 0.5, 1.0"]]})"));
    // The third memory load is refused with code 13.
    sim->addFault(qxsim::fault::error("LOAD_CONF 3", 13));
    ConfigurationsRead read = ReadInstrumentConfigurations(kQX62);
    // Loading stops at the third memory and keeps the first two, in order.
    ASSERT_EQ(read.configurations.size(), 2u);
    EXPECT_EQ(read.configurations[0]->measCount, 1u);
    EXPECT_EQ(read.configurations[1]->measCount, 2u);
    EXPECT_EQ(read.failure,
              Text(IDS_COMMAND_REJECTED, {"LOAD_CONF 3", "13,MEMORY READ IMPOSSIBLE\n"}));
    EXPECT_EQ(sequenceLines().back(), "*WAI");
    EXPECT_FALSE(sim->remote());

    // Starting at index 2 reads the third memory alone, now without a fault.
    read = ReadInstrumentConfigurations(kQX62, 2);
    ASSERT_EQ(read.configurations.size(), 1u);
    EXPECT_EQ(read.configurations[0]->measCount, 3u);
    EXPECT_EQ(read.failure, "");
}

TEST_F(DriverTest, ASingleMemoryTypeReadsItsWorkingSetUp)
{
    open("QX61", "C.03", nlohmann::json::parse(R"({"setup": ["CYCLE 5, 0.5, 1.0"]})"));
    // kQX61R15 reads its working setup without any LOAD_CONF.
    ConfigurationsRead read = ReadInstrumentConfigurations(kQX61R15);
    ASSERT_EQ(read.configurations.size(), 1u);
    EXPECT_EQ(read.configurations[0]->measCount, 5u);
    EXPECT_FALSE(Has(sequenceLines(), "LOAD_CONF"));
}
