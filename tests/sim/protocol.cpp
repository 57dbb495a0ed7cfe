// SPDX-License-Identifier: GPL-3.0-or-later
// Framing, identification and the error list, as a host sees them on the line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host.h"
#include "qxsim/simulator.h"

using namespace qxsim_test;

namespace {

// Builds the simulator from `options` and starts it before returning, so the device path is ready
// for a Host; with default Options the tests below see the QX50 identity.
std::unique_ptr<qxsim::Simulator> startSimulator(qxsim::Options options = {})
{
    auto sim = std::make_unique<qxsim::Simulator>(std::move(options));
    sim->start();
    return sim;
}

// Commands that are not queries must stay unanswered, and `received()` and `commands()` are
// checked to split lines on the LF alone.
TEST(Protocol, CommandsComeAsRemThenTheCommandAndOnlyQueriesAreAnswered)
{
    auto sim = startSimulator();
    Host host(sim->devicePath());
    // An empty reply cannot prove the line arrived, so `waitForLines` waits for the simulator to
    // have taken it in before `remote()` is read.
    EXPECT_EQ(host.query("REM", 100ms), "");
    ASSERT_TRUE(sim->waitForLines(1, 2s));
    EXPECT_TRUE(sim->remote());
    EXPECT_EQ(host.query("*IDN?"), "ZARN,QX50,50-1042,B.03\r\n");
    EXPECT_EQ(host.query("REM\r", 100ms), "");  // a CR before the LF does not count
    EXPECT_EQ(host.query("CL_ERR", 100ms), "");
    EXPECT_EQ(host.query("LOC", 100ms), "");
    // Five lines: REM, *IDN?, REM\r, CL_ERR and LOC; only after the last is `remote()` expected to
    // be false again.
    ASSERT_TRUE(sim->waitForLines(5, 2s));
    EXPECT_FALSE(sim->remote());
    // The Host ends each command with an LF, so "REM\r" reaches the line as "REM\r\n", while
    // `commands()` keeps the CR inside the command.
    EXPECT_EQ(sim->received(), "REM\n*IDN?\nREM\r\nCL_ERR\nLOC\n");
    EXPECT_EQ(sim->commands(),
              (std::vector<std::string>{"REM", "*IDN?", "REM\r", "CL_ERR", "LOC"}));
    // Only *IDN? was answered, so `sent()` holds that one reply.
    EXPECT_EQ(sim->sent(), "ZARN,QX50,50-1042,B.03\r\n");
}

TEST(Protocol, RepliesEndWithLineFeedAloneWithoutCarriageReturn)
{
    qxsim::Options options;
    options.crlf = false;
    auto sim = startSimulator(options);
    Host host(sim->devicePath());
    EXPECT_EQ(host.query("PP?"), "45150000\n");
    // With crlf off the block reply is 5 + 14 + 1 = 20 bytes, counting a single terminator byte; a
    // CR LF ending would make it 21.
    EXPECT_EQ(host.query("PROG?").substr(0, 5), "#3014");
    EXPECT_EQ(host.query("PROG?").size(), 5u + 14 + 1);
}

TEST(Protocol, IdentificationQueriesOfTheQX50)
{
    auto sim = startSimulator();
    Host host(sim->devicePath());
    EXPECT_EQ(host.query("IDN_PROGRAM?"), "M.02,P.07\r\n");
    EXPECT_EQ(host.query("SOFT_MINVER?"), "B.01,B.03\r\n");
    EXPECT_EQ(host.query("BUILD_DATE?"), "15032019\r\n");
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
    EXPECT_EQ(host.query("MEAS?"), "12.345,mOhm\r\n");
    EXPECT_EQ(host.query("TESTFAB 1"), "PASS\r\n");
    // After the queries above went well, the error query reports 0.
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
}

TEST(Protocol, AnOldOrUnnamedInstrumentAsItsFixtureSays)
{
    qxsim::Options options;
    // The fixture blanks the first three *IDN? fields, sets the version field, and with a null
    // minVersion SOFT_MINVER? becomes an unknown header that raises error 1 and gets no reply.
    options.fixture = nlohmann::json::parse(
        R"({"identity": {"unnamed": true, "version": "A.07", "minVersion": null}})");
    auto sim = startSimulator(options);
    Host host(sim->devicePath());
    EXPECT_EQ(host.query("*IDN?"), ",,,A.07\r\n");
    EXPECT_EQ(host.query("SOFT_MINVER?", 400ms), "");
    EXPECT_EQ(host.query("ERR?"), "1,HEADER UNKNOWN\r\n");
}

TEST(Protocol, FamilyModelsIdentifyThemselvesAndAcceptTheConnectionCommands)
{
    struct Case {
        const char *model;
        const char *idn;
        const char *pp;  // "" when the model does not know the query
    };
    const Case cases[] = {
        {"QX61", "ZARN,QX61,61-0815,C.03\r\n", ""},
        {"QX62", "ZARN,QX62,62-0815,C.03\r\n", ""},
        {"QX63", "ZARN,QX63,63-0815,C.03\r\n", ""},
        {"QX64", "ZARN,QX64,64-0815,C.03\r\n", ""},
        {"QX61-R15", "ZARN,QX61-R15,61-0815,C.03\r\n", "45164\r\n"},
        {"QX62-R15", "ZARN,QX62-R15,62-0815,C.03\r\n", "45165\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        qxsim::Options options;
        options.model = c.model;
        auto sim = startSimulator(options);
        Host host(sim->devicePath());
        for (const char *silent : {"REM", "*WAI", "CL_ERR", "*WAI"})
            EXPECT_EQ(host.query(silent, 50ms), "");
        EXPECT_EQ(host.query("*IDN?"), c.idn);
        // `*c.pp` is true for a non-empty expected reply, which gets 2 s; the models that must
        // stay silent are only waited on for 300 ms.
        EXPECT_EQ(host.query("PP?", *c.pp ? 2s : 300ms), c.pp);
        EXPECT_EQ(host.query("CL_ERR", 50ms), "");
        EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
        // These models do not know PROG?, so it is answered with silence and error 1.
        EXPECT_EQ(host.query("PROG?", 300ms), "");
        EXPECT_EQ(host.query("ERR?"), "1,HEADER UNKNOWN\r\n");
        EXPECT_EQ(host.query("LOC", 50ms), "");
    }
    qxsim::Options wrong;
    wrong.model = "QX65";
    // An unknown model is refused by the constructor, before anything is started.
    EXPECT_THROW(qxsim::Simulator{wrong}, std::invalid_argument);
}

TEST(Protocol, ErrQueryAnswersForTheLastCommandAndNumberedQueriesReadTheList)
{
    auto sim = startSimulator();
    Host host(sim->devicePath());
    // BOGUS raises 1, and the CFG line raises 17; the REM commands around them leave the current
    // answer at 17.
    EXPECT_EQ(host.query("BOGUS", 100ms), "");
    EXPECT_EQ(host.query("REM", 100ms), "");
    EXPECT_EQ(host.query("CFG AUTO,PT100", 100ms), "");
    EXPECT_EQ(host.query("REM", 100ms), "");
    EXPECT_EQ(host.query("ERR?"), "17,BAD RANGE\r\n");
    EXPECT_EQ(host.query("ERR?"), "17,BAD RANGE\r\n");  // asking again does not clear it
    // `errors()` lists oldest first, while "ERR? n" counts back from the newest: 1 gives 17, 2
    // gives 1, and 3 is past the list and gives 0.
    EXPECT_EQ(sim->errors(), (std::vector<int>{1, 17}));
    EXPECT_EQ(host.query("ERR? 1"), "17,BAD RANGE\r\n");
    EXPECT_EQ(host.query("ERR? 2"), "1,HEADER UNKNOWN\r\n");
    EXPECT_EQ(host.query("ERR? 3"), "0,NONE ERROR\r\n");

    // A command that goes well answers for itself, whatever came before.
    EXPECT_EQ(host.query("PP?"), "45150000\r\n");
    // The successful PP? sets the current answer to 0, but the list still keeps 17.
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
    EXPECT_EQ(host.query("ERR? 1"), "17,BAD RANGE\r\n");

    // `pushError` puts an error in the list without any command, so ERR? reports it.
    sim->pushError(4);
    EXPECT_EQ(host.query("ERR?"), "4,ARGUMENT OUT OF LIMITS\r\n");
    EXPECT_EQ(host.query("CL_ERR", 100ms), "");
    EXPECT_EQ(host.query("ERR?"), "0,NONE ERROR\r\n");
    // CL_ERR empties the list, so even the numbered query finds nothing.
    EXPECT_EQ(host.query("ERR? 1"), "0,NONE ERROR\r\n");
    EXPECT_EQ(sim->lastError(), 0);
}

TEST(Protocol, RefusedCommandsRaiseTheInstrumentsErrorNumbersAndStaySilent)
{
    const std::pair<const char *, int> cases[] = {
        {"FROBNICATE", 1},
        {"MEAS? 3", 3},
        {"CFG AUTO", 3},
        {"CFG FAST,OHM25", 5},
        {"CFG AUTO,PT100", 17},
        {"TEST? 0, 1", 4},
        {"TEST? 1, 100", 4},
        {"TEST? x, 1", 7},
        {"TEST? 9, 1", 12},
        {"CLR_OBJECT 100", 4},
        {"CLR_OBJECT 9", 12},
        {"LIMIT 3,ON,1.000000,MOHM,HI,BUZ_LO", 4},
        {"LIMIT 1,ON,30000.000000,MOHM,HI,BUZ_LO", 15},
        {"LIMIT 1,ON,nan,MOHM,HI,BUZ_LO", 7},
        {"METAL ,3.93", 5},
        {"TCOMPENSATION ON,-20,CEL", 16},
        {"TAMBIANT ENTRY,20,KELVIN", 5},
        {"ADJ_DATE 2024-06-12", 7},
        {"ADJ_DATE 32012025", 4},
        {"ADJ_IN? OHM9", 5},
        {"REINIT averyveryverylongname01,x,0", 2},
        {"ERR? 0", 4},
        {"TESTFAB 2", 4},
    };
    auto sim = startSimulator();
    Host host(sim->devicePath());
    for (const auto &[command, error] : cases) {
        SCOPED_TRACE(command);
        EXPECT_EQ(host.query(command, 100ms), "");
        std::string reply = host.query("ERR?");
        // Only the number before the first comma is compared, so the error texts are not checked
        // here.
        EXPECT_EQ(reply.substr(0, reply.find(',')), std::to_string(error));
    }
    // An endless line is refused as too long, however it begins.
    EXPECT_EQ(host.query("MEAS? " + std::string(5000, '1'), 200ms), "");
    EXPECT_EQ(host.query("ERR?"), "2,ARGUMENT TOO LONG\r\n");
    // Each case sends two lines (the command and ERR?), and the long line with its ERR? adds two
    // more: 2 × 23 + 2 = 48.
    ASSERT_TRUE(sim->waitForLines(2 * std::size(cases) + 2, 2s));
    // The 5006-byte line is still counted as one command, kept as its first 1024 bytes.
    EXPECT_EQ(sim->commands()[2 * std::size(cases)].size(), 1024u);
    // Nothing refused was carried out.
    EXPECT_EQ(sim->programming().encode(), qxsim::ProgrammingState{}.encode());
    EXPECT_EQ(sim->adjustmentReport().date, qxsim::AdjustmentReport{}.date);
}

}  // namespace
