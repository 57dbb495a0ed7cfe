// SPDX-License-Identifier: GPL-3.0-or-later
// The burst memory through the link library against the simulated family instrument: the
// catalogue, a whole burst with its numbers and decimals, the checks on what the instrument
// says, the erase order, and reads that stop half-way.
#include "driver_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "common/string_table.h"
#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qx6x/line_operations.h"

namespace {

using Lines = std::vector<std::string>;
using nlohmann::json;

// Tests the burst memory functions (the catalogue, single and batched reads, erases, and the
// short-burst report) against a simulator that DriverTest's open() starts from a model and a burst
// fixture. Each exchange with the instrument is expected inside a sequence that opens with REM,
// *WAI, CL_ERR, *WAI and closes with LOC, *WAI. Sequence() builds that expected list, and it is
// compared with what sequenceLines() reports the simulator received. Tests change copies of
// FourBursts() or add simulator faults to provoke bad answers, and they call TearDown() then
// open() to restart between cases.
const Lines kOpening = {"REM", "*WAI", "CL_ERR", "*WAI"};
const Lines kClosing = {"LOC", "*WAI"};

Lines Sequence(Lines middle)
{
    Lines all = kOpening;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), kClosing.begin(), kClosing.end());
    return all;
}

std::string NotUnderstood(const std::string &request, const std::string &answer)
{
    // Builds the expected failure text from the string table template, with the request and the
    // raw answer filled in.
    return FillText(LoadString(IDS_ANSWER_NOT_UNDERSTOOD), {request, answer});
}

json Burst(json values, json extra = json::object())
{
    // The extra keys are merged in with update(), so they can add header fields or override
    // "values".
    json b = {{"values", std::move(values)}};
    b.update(extra);
    return b;
}

// Four bursts: a relative one with every header field away from its default, then three
// plain ones of two, three and no measurements.
json FourBursts()
{
    // Only the first burst sets type, r0, mode and the other fields, and the second changes only
    // current and rRef. The last two take the defaults, which the catalogue shows as 10 mA and 100
    // mOhm.
    return {{"bursts",
             {Burst({"12.3450 MOHM", "5 OHM", "1.5 KOHM", "-0.25 UOHM"}, {{"type", "REL"},
                                                                          {"r0", "12.5 MOHM"},
                                                                          {"current", "MA100"},
                                                                          {"rRef", "1 OHM"},
                                                                          {"mode", "PULSE"},
                                                                          {"delay", 2.5},
                                                                          {"ambient", 23.5},
                                                                          {"tc", 0.403},
                                                                          {"heating", 1.5}}),
              Burst({"1.00 OHM", "2.00 OHM"}, {{"current", "A1"}, {"rRef", "250 UOHM"}}),
              Burst({"1 KOHM", "2 KOHM", "3 KOHM"}), Burst(json::array())}}};
}

}  // namespace

TEST_F(DriverTest, TheCatalogueListsCountsAndCurrents)
{
    open("QX62", nullptr, FourBursts());
    BurstCatalogue catalogue;
    CBurstMemory memory(kQX62);
    // The return value is the number of entries listed, and the failure text is shown only if it
    // is not 4.
    ASSERT_EQ(memory.ListCatalogue(catalogue), 4) << memory.FailureText();
    EXPECT_EQ(catalogue.counts, (Lines{"4", "2", "3", "0"}));
    // The unit text of ohms carries its own leading blank.
    EXPECT_EQ(catalogue.currents, (Lines{"100 mA, Rref = 1  Ohm", "1 A, Rref = 250 uOhm",
                                         "10 mA, Rref = 100 mOhm", "10 mA, Rref = 100 mOhm"}));
    EXPECT_EQ(sequenceLines(), Sequence({"MEMORY?"}));

    TearDown();
    // A simulator with no bursts lists none. The result is 0 with an empty failure text, so an
    // empty memory does not count as a failure.
    open("QX62");
    EXPECT_EQ(memory.ListCatalogue(catalogue), 0);
    EXPECT_EQ(memory.FailureText(), "");
    EXPECT_EQ(catalogue.size(), 0u);
}

TEST_F(DriverTest, ABurstIsReadWithEveryHeaderFieldInOhmsAndItsDecimals)
{
    // The R15 model is what makes ref15 come out as 1 below.
    open("QX62-R15", nullptr, FourBursts());
    CBurst burst;
    CBurstMemory memory(kQX62R15);
    ASSERT_TRUE(memory.ReadBurst(0, burst)) << memory.FailureText();
    EXPECT_EQ(sequenceLines(), Sequence({"OUT_BURST? 0"}));

    EXPECT_EQ(burst.name, "Burst 0");
    EXPECT_EQ(burst.number, 0u);
    EXPECT_EQ(burst.ref15, 1u);
    EXPECT_EQ(burst.measType, 1u);
    // The fixture's "12.5 MOHM" is stored as 0.0125 ohm with unit code 2. Across the table below,
    // KOHM is code 0, OHM 1, MOHM 2 and UOHM 3.
    EXPECT_DOUBLE_EQ(burst.r0, 0.0125);
    EXPECT_EQ(burst.r0Unit, 2);
    // Current "MA100" gives code 4, "PULSE" gives mode 1, and "REL" gives measType 1.
    EXPECT_EQ(burst.current, 4u);
    EXPECT_DOUBLE_EQ(burst.rRef, 1.0);
    EXPECT_EQ(burst.rRefUnit, 1);
    EXPECT_EQ(burst.mode, 1u);
    EXPECT_DOUBLE_EQ(burst.measDelay, 2.5);
    EXPECT_DOUBLE_EQ(burst.ambientTemp, 23.5);
    EXPECT_DOUBLE_EQ(burst.tc, 0.403);
    EXPECT_DOUBLE_EQ(burst.heating, 1.5);
    // The statistics come in the unit of the largest code among the measurements (uOhm).
    EXPECT_DOUBLE_EQ(burst.maximum, 1500.0);
    EXPECT_NEAR(burst.minimum, -0.25e-6, 1e-15);
    EXPECT_EQ(burst.maxUnit, 3);
    EXPECT_EQ(burst.minUnit, 3);
    EXPECT_EQ(burst.avgUnit, 3);

    struct Expected {
        double ohms;
        int unit;
        int decimals;
    };
    // The decimals are those written in the reply: "12.3450 MOHM" gives 0.012345 ohm with 4
    // decimals, and "1.5 KOHM" gives 1500 ohm with 1.
    const Expected expected[] = {{0.012345, 2, 4}, {5.0, 1, 0}, {1500.0, 0, 1}, {-0.25e-6, 3, 2}};
    ASSERT_EQ(burst.Count(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(burst.ValueAt(i), expected[i].ohms, 1e-12);
        EXPECT_EQ(burst.ValueUnitAt(i), expected[i].unit);
        EXPECT_EQ(burst.ValueDecimalsAt(i), expected[i].decimals);
    }
    // The display unit follows the largest unit code read, 3 here, and is 0 for a burst with no
    // measurements.
    EXPECT_EQ(burst.displayUnit, 3u);

    CBurst empty;
    ASSERT_TRUE(memory.ReadBurst(3, empty)) << memory.FailureText();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.displayUnit, 0u);
    EXPECT_EQ(empty.name, "Burst 3");
}

TEST_F(DriverTest, ABurstReplyNamingAnotherBurstIsNotUnderstood)
{
    json fixture = FourBursts();
    // The label is the line the burst reply names itself with. Burst 3 is expected as B_03, so
    // B_04 is refused and the failure quotes that line.
    fixture["bursts"][3]["label"] = "B_04";
    open("QX62", nullptr, fixture);
    CBurst burst;
    CBurstMemory memory(kQX62);
    EXPECT_FALSE(memory.ReadBurst(3, burst));
    EXPECT_EQ(memory.FailureText(), NotUnderstood("OUT_BURST? 3", "B_04\n"));
    EXPECT_EQ(sequenceLines(), Sequence({"OUT_BURST? 3"}));

    // B_3 is not B_03, and B_030 is another burst.
    for (const char *label : {"B_3", "B_030"}) {
        fixture["bursts"][3]["label"] = label;
        TearDown();
        open("QX62", nullptr, fixture);
        EXPECT_FALSE(memory.ReadBurst(3, burst)) << label;
    }
    // The label may carry other words around B_03 and still be understood.
    fixture["bursts"][3]["label"] = "Burst B_03 of 4";
    TearDown();
    open("QX62", nullptr, fixture);
    EXPECT_TRUE(memory.ReadBurst(3, burst)) << memory.FailureText();
}

TEST_F(DriverTest, CountsThatCannotBeTrueAndUnknownWordsAreNotUnderstood)
{
    struct Case {
        json count;
        const char *value;  // the first measurement
        const char *answer;
    };
    // Each case breaks one thing: a negative, a non-numeric or a too-large count, a count larger
    // than the measurements sent, an unknown unit, or a non-numeric value. "answer" is the line
    // that the failure text quotes.
    const Case cases[] = {
        {"-1", "1 OHM", "-1,ABS,0 OHM\n"},
        {"many", "1 OHM", "many,ABS,0 OHM\n"},
        {"99999999", "1 OHM", "99999999,ABS,0 OHM\n"},
        // More than the lines that come: the wait for the third one ends the read.
        {"3", "1 OHM", "3,ABS,0 OHM\n"},
        {nullptr, "1 XOHM", "1 XOHM\n"},
        {nullptr, "one OHM", "one OHM\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        json burst = Burst({c.value, "2 OHM"});
        // Without a count the fixture keeps its own, so only the measurement line is at fault.
        if (!c.count.is_null())
            burst["count"] = c.count;
        TearDown();
        open("QX62", nullptr, {{"bursts", {burst}}});
        CBurst read;
        CBurstMemory memory(kQX62);
        EXPECT_FALSE(memory.ReadBurst(0, read));
        EXPECT_EQ(memory.FailureText(), NotUnderstood("OUT_BURST? 0", c.answer));
        EXPECT_EQ(sequenceLines(), Sequence({"OUT_BURST? 0"}));
    }

    // The catalogue's count likewise, before a single entry is kept.
    for (const char *reply :
         {"BURSTS MEMORY\r\n-2\r\n", "BURSTS MEMORY\r\n2x\r\n", "BURSTS MEMORY\r\n10001\r\n",
          "BURSTS MEMORY\r\n2\r\n0,5,MA1,1,OHM\r\n", "BURSTS MEMORY\r\n1\r\n0,5,MA2,1,OHM\r\n"}) {
        SCOPED_TRACE(reply);
        TearDown();
        open("QX62", nullptr, FourBursts());
        // Replaces the simulator's answer to MEMORY? with this raw text.
        this->reply("MEMORY?", reply);
        BurstCatalogue catalogue;
        CBurstMemory memory(kQX62);
        EXPECT_EQ(memory.ListCatalogue(catalogue), 0);
        // rfind at position 0 checks only that the failure text starts with the not-understood
        // text, since the quoted answer part differs from case to case.
        EXPECT_EQ(memory.FailureText().rfind(NotUnderstood("MEMORY?", ""), 0), 0u)
            << memory.FailureText();
        EXPECT_EQ(catalogue.size(), 0u);
        EXPECT_EQ(sequenceLines(), Sequence({"MEMORY?"}));
    }
}

TEST_F(DriverTest, ErasingASelectionGoesFromTheHighestIndexEachInItsOwnSequence)
{
    open("QX62", nullptr, FourBursts());
    // The result lists the bursts actually erased, in the order they were erased.
    const BurstsErased erased = EraseBursts({0, 1, 2});
    EXPECT_EQ(erased.failure, "");
    EXPECT_EQ(erased.erased, (std::vector<int>{2, 1, 0}));
    Lines expected;
    for (const char *line : {"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}) {
        // Each erase is DEL_BURST, *WAI and ERR? inside its own opening and closing sequence.
        const Lines one = Sequence({line, "*WAI", "ERR?"});
        expected.insert(expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ(sequenceLines(), expected);
    // The empty burst that was last is all that is left.
    EXPECT_EQ(sim->ask("MEMORY?"), (Lines{"BURSTS MEMORY", "1", "0,0,MA10,100,MOHM"}));

    // A refused erase stops the loop; those erased before stay erased.
    TearDown();
    open("QX62", nullptr, FourBursts());
    // Erasing from the highest index, burst 3 goes first and DEL_BURST 2 is then refused, so burst
    // 1 is never tried and three bursts remain.
    sim->addFault(qxsim::fault::error("DEL_BURST 2", 13));
    const BurstsErased stopped = EraseBursts({1, 2, 3});
    EXPECT_EQ(stopped.erased, (std::vector<int>{3}));
    EXPECT_EQ(stopped.failure, FillText(LoadString(IDS_COMMAND_REJECTED),
                                        {"DEL_BURST 2", "13,MEMORY READ IMPOSSIBLE\n"}));
    // Even after the refusal the sequence is closed, so LOC has been sent and the instrument is no
    // longer remote.
    EXPECT_EQ(sequenceLines().back(), "*WAI");
    EXPECT_FALSE(sim->remote());
    EXPECT_EQ(sim->ask("MEMORY?").at(1), "3");
}

TEST_F(DriverTest, ErasingTheWholeMemorySendsDelMemoryUnchecked)
{
    open("QX62", nullptr, FourBursts());
    CBurstMemory memory(kQX62);
    // Only DEL_MEMORY and *WAI are sent, with no ERR? to check the result.
    EXPECT_TRUE(memory.EraseMemory()) << memory.FailureText();
    EXPECT_EQ(sequenceLines(), Sequence({"DEL_MEMORY", "*WAI"}));
    EXPECT_EQ(sim->ask("MEMORY?"), (Lines{"BURSTS MEMORY", "0"}));
}

TEST_F(DriverTest, AWholeMemoryEraseIsCheckedByTheCatalogueInASequenceOfItsOwn)
{
    open("QX62", nullptr, FourBursts());
    CBurstMemory memory(kQX62);
    // After the erase sequence, a second sequence lists the catalogue to confirm that it is empty.
    EXPECT_TRUE(memory.EraseMemoryChecked()) << memory.FailureText();
    Lines expected = Sequence({"DEL_MEMORY", "*WAI"});
    const Lines listing = Sequence({"MEMORY?"});
    expected.insert(expected.end(), listing.begin(), listing.end());
    EXPECT_EQ(sequenceLines(), expected);

    // Refused without a word: the instrument raises an error nobody asks about.
    TearDown();
    open("QX62", nullptr, FourBursts());
    // The error raised on DEL_MEMORY is never asked for, so it shows only because the catalogue
    // still counts 4.
    sim->addFault(qxsim::fault::error("DEL_MEMORY", 13));
    EXPECT_FALSE(memory.EraseMemoryChecked());
    EXPECT_EQ(memory.FailureText(), "the instrument still lists 4 bursts");
    EXPECT_EQ(sequenceLines(), expected);
    EXPECT_FALSE(sim->remote());

    // A catalogue that cannot be read proves nothing: its failure is the answer.
    TearDown();
    open("QX62", nullptr, FourBursts());
    // With MEMORY? unanswered, the failure text is the catalogue's own and names MEMORY?.
    sim->addFault(qxsim::fault::silence("MEMORY?"));
    EXPECT_FALSE(memory.EraseMemoryChecked());
    EXPECT_NE(memory.FailureText().find("MEMORY?"), std::string::npos) << memory.FailureText();
}

TEST_F(DriverTest, BurstsHoldingFewerMeasurementsThanListedAreShort)
{
    // Listed against held: fewer, as many, more, none of one listed, and an empty one.
    json fixture = {{"bursts",
                     {Burst({"1 OHM", "2 OHM"}, {{"listed", 5}}), Burst({"1 OHM", "2 OHM"}),
                      Burst({"1 OHM", "2 OHM"}, {{"listed", 1}}),
                      Burst(json::array(), {{"listed", 1}}), Burst(json::array())}}};
    open("QX62", nullptr, fixture);
    CBurstMemory memory(kQX62);
    BurstCatalogue catalogue;
    ASSERT_EQ(memory.ListCatalogue(catalogue), 5) << memory.FailureText();
    // Results follow the read order: burst 3 (0 read of 1) comes before burst 0 (2 of 5). Burst 2
    // holds more than listed and is not reported, nor is burst 4, which lists and holds none.
    const std::vector<int> order = {3, 0, 1, 2, 4};
    const BurstsRead read = ReadBursts(kQX62, order);
    ASSERT_TRUE(read.Complete()) << read.failure;
    const std::vector<ShortBurst> found = ShortBursts(read, order, catalogue);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].index, 3);
    EXPECT_EQ(found[0].read, 0);
    EXPECT_EQ(found[0].listed, 1);
    EXPECT_EQ(found[1].index, 0);
    EXPECT_EQ(ShortBurstsText(found), "burst 3: 0 measurements read of the 1 listed; nothing "
                                      "erased\nburst 0: 2 measurements read of the 5 listed; "
                                      "nothing erased\n");

    // Only the bursts read count: a read that stopped early leaves the others out.
    BurstsRead partial;
    // The partial result holds only a copy of burst 0's data, and it is paired with the first
    // index of the order. Paired with 0 it is short, and paired with 1 (2 of 2 listed) it is not.
    partial.bursts.push_back(std::make_unique<CBurst>(*read.bursts[1]));
    EXPECT_EQ(ShortBursts(partial, {0, 3}, catalogue).size(), 1u);
    EXPECT_TRUE(ShortBursts(partial, {1}, catalogue).empty());
}

TEST_F(DriverTest, AReadStopsAtTheFirstFailureKeepingTheBurstsReadBefore)
{
    open("QX62", nullptr, FourBursts());
    // Burst 2 stops in the middle of a measurement line.
    sim->addFault(qxsim::fault::cut("OUT_BURST? 2", 173));
    std::vector<BurstReadProgress> seen;
    const BurstsRead read =
        ReadBursts(kQX62, {1, 0, 2, 3}, [&](const BurstReadProgress &p) { seen.push_back(p); });
    EXPECT_EQ(read.failure, LoadString(IDS_NO_ANSWER));
    EXPECT_FALSE(read.cancelled);
    ASSERT_EQ(read.bursts.size(), 2u);
    EXPECT_EQ(read.bursts[0]->name, "Burst 1");
    EXPECT_EQ(read.bursts[1]->name, "Burst 0");
    const Lines lines = sequenceLines();
    // Each burst is read in its own sequence, so three LOC lines means bursts 1, 0 and 2 were each
    // requested and their sequences closed, including the failed one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LOC"), 3);
    // OUT_BURST? 2 is followed only by LOC and *WAI, so burst 3 is never requested.
    EXPECT_EQ(lines.end()[-3], "OUT_BURST? 2");
    // Progress names the burst in progress and its measurements; the last burst never starts.
    ASSERT_FALSE(seen.empty());
    // "burst" counts positions from 1 and "index" is the burst number: the first report is
    // position 1, burst 1. The last report is position 3, the failed burst 2.
    EXPECT_EQ(seen.front().burst, 1);
    EXPECT_EQ(seen.front().bursts, 4);
    EXPECT_EQ(seen.front().index, 1);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const BurstReadProgress &p) {
        return p.burst == 1 && p.measurements == 2 && p.count == 2;
    }));
    EXPECT_EQ(seen.back().burst, 3);

    // A line that vanishes half-way is a communication failure, and nothing is kept of it.
    TearDown();
    open("QX62", nullptr, FourBursts());
    // The reply to OUT_BURST? 0 vanishes after 150 bytes.
    sim->addFault(qxsim::fault::vanish("OUT_BURST? 0", 150));
    const BurstsRead vanished = ReadBursts(kQX62, {0});
    EXPECT_TRUE(vanished.bursts.empty());
    EXPECT_FALSE(vanished.failure.empty());
}

TEST_F(DriverTest, CancelStopsBetweenBurstsOrWithinOneDroppingIt)
{
    // Cancel pressed once burst 1 is complete, or as its first measurement is awaited.
    struct Case {
        const char *name;
        bool withinBurst;
        std::size_t kept;
        int lastRequested;
    };
    for (const Case &c : {Case{"between", false, 2, 1}, Case{"within", true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        open("QX62", nullptr, FourBursts());
        bool pressed = false;
        const auto progress = [&](const BurstReadProgress &at) {
            // Measurements equal to the count means burst 1 is complete, and 0 means its first
            // measurement is still awaited. Cancelling there drops burst 1, so one burst is kept
            // instead of two.
            if (at.index == 1 && at.measurements == (c.withinBurst ? 0 : at.count))
                pressed = true;
        };
        const BurstsRead read = ReadBursts(kQX62, {0, 1, 2}, progress, [&] { return pressed; });
        EXPECT_TRUE(read.cancelled);
        EXPECT_EQ(read.failure, "");
        ASSERT_EQ(read.bursts.size(), c.kept);
        EXPECT_EQ(read.bursts.back()->name, "Burst " + std::to_string(c.kept - 1));
        const Lines lines = sequenceLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "OUT_BURST? 2"), 0);
        ASSERT_GE(lines.size(), 2u);
        // The line before last is LOC, so the sequence is closed even after a cancel.
        EXPECT_EQ(lines[lines.size() - 2], "LOC");
        EXPECT_FALSE(sim->remote());
        TearDown();
    }
}

TEST_F(DriverTest, EveryRandomBurstIsRead)
{
    qxsim::Options options;
    for (const char *model : {"QX61", "QX64"}) {
        SCOPED_TRACE(model);
        // The old simulator is destroyed before the next one is built for the next model.
        sim = nullptr;
        options.model = model;
        options.randomBurstsSeed = 1;
        sim = std::make_unique<qxsim::Simulator>(options);
        sim->start();
        // Here the link's port 1 is opened directly on the simulator's device at 19200 baud, and
        // the target is set to the QX6x family.
        ASSERT_EQ(QX50CommSetPortDevice(1, sim->devicePath().c_str()), 0);
        ASSERT_EQ(QX50CommOpen(1, 19200, 'n', 8, 1, 'n'), 0);
        QX50CommSetTargetQX6x();
        BurstCatalogue catalogue;
        // The same kQX61 target is used for both models.
        CBurstMemory memory(kQX61);
        const int n = memory.ListCatalogue(catalogue);
        ASSERT_GE(n, 3) << memory.FailureText();
        std::vector<int> all(static_cast<std::size_t>(n));
        std::iota(all.begin(), all.end(), 0);
        const BurstsRead read = ReadBursts(kQX61, all);
        ASSERT_TRUE(read.Complete()) << read.failure;
        // Every burst must hold exactly the number of measurements its catalogue entry lists.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(std::to_string(read.bursts[static_cast<std::size_t>(i)]->Count()),
                      catalogue.counts[static_cast<std::size_t>(i)]);
        // The port is closed so the next model's simulator can be opened on port 1.
        QX50CommClose();
    }
}
