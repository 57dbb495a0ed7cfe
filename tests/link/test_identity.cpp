// SPDX-License-Identifier: GPL-3.0-or-later
// Identification, measurement and the maintenance commands.
#include <cmath>
#include <cstring>

#include "link_fixture.h"

using qxsim::FaultKind;

TEST_F(LinkTest, IdentifiesTheInstrument)
{
    openSim();
    // The first three buffers hold 20 characters plus a terminator, and the version buffer holds
    // 4.
    char maker[21], model[21], serial[21], version[5];
    ASSERT_EQ(QX50GetId(maker, model, serial, version), 0);
    EXPECT_STREQ(maker, "ZARN");
    EXPECT_STREQ(model, "QX50");
    EXPECT_STREQ(serial, "50-1042");
    EXPECT_STREQ(version, "B.03");

    char first[5], second[5];
    ASSERT_EQ(QX50GetIdRev(first, second), 0);
    EXPECT_STREQ(first, "M.02");
    EXPECT_STREQ(second, "P.07");
    // The date buffer holds eight digits and a terminator.
    char date[9];
    ASSERT_EQ(QX50GetDateFab(date), 0);
    EXPECT_STREQ(date, "15032019");
    int32_t pp = -1;
    ASSERT_EQ(QX50GetPP(&pp), 0);
    EXPECT_EQ(pp, 45150000);
    ASSERT_EQ(QX50GetQX50MinVer(first, second), 0);
    EXPECT_STREQ(first, "B.01");
    EXPECT_STREQ(second, "B.03");
    // Only the build-date query is followed by ERR?; the other identity queries go out after REM
    // with no error check.
    EXPECT_EQ(
        traffic(),
        "REM\n*IDN?\nREM\nIDN_PROGRAM?\nREM\nBUILD_DATE?\nERR?\nREM\nPP?\nREM\nSOFT_MINVER?\n");
}

TEST_F(LinkTest, IdentityRepliesOfEveryShape)
{
    openSim();
    // Empty maker and model fall back to ZARN and QX50, and an empty serial falls back to 0. A
    // three-field reply gives -105 and leaves the line feed in the serial. A 26-letter maker is
    // cut to 20. A code page 850 byte becomes the "é" of the expected text. Nineteen letters plus
    // a two-byte "é" would need 21 bytes, so the "é" is dropped. An embedded NUL stops parsing
    // with -105.
    struct Case {
        std::string wire;
        int32_t result;
        const char *maker, *model, *serial, *version;
    } cases[] = {
        {",,,B.03\r\n", 0, "ZARN", "QX50", "0", "B.03"},
        {",,,B\r\n", 0, "ZARN", "QX50", "0", "B"},
        {"ZARN,QX50,123\r\n", -105, "ZARN", "QX50", "123\n", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ,QX50,1,B.03\n", 0, "ABCDEFGHIJKLMNOPQRST", "QX50", "1",
         "B.03"},
        // Code page 850: 0x82 is "é"; nineteen letters and an "é" that no longer fits whole.
        {"Z\x82RN,QX50,1,B.03\n", 0, "ZéRN", "QX50", "1", "B.03"},
        {"ABCDEFGHIJKLMNOPQRS\x82,QX50,1,B.03\n", 0, "ABCDEFGHIJKLMNOPQRS", "QX50", "1", "B.03"},
        {std::string("ZA\0RN,QX50,1,B.03\n", 18), -105, "ZA", "", "", ""},
        {"\n", -105, "\n", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wire);
        reply("*IDN?", c.wire);
        char maker[21], model[21], serial[21], version[5];
        EXPECT_EQ(QX50GetId(maker, model, serial, version), c.result);
        EXPECT_STREQ(maker, c.maker);
        EXPECT_STREQ(model, c.model);
        EXPECT_STREQ(serial, c.serial);
        EXPECT_STREQ(version, c.version);
    }
    // Silence on *IDN? gives -106 here as well.
    addFault(FaultKind::Silence, "*IDN?");
    char maker[21], model[21], serial[21], version[5];
    EXPECT_EQ(QX50GetId(maker, model, serial, version), -106);
}

TEST_F(LinkTest, ProgramIdentificationPrefersTheInstrumentsOwnError)
{
    openSim();
    char first[5], second[5];
    // An instrument error on IDN_PROGRAM? takes precedence over parsing: the result is that error,
    // 1, and one box is shown.
    instrumentError("IDN_PROGRAM?", 1);
    EXPECT_EQ(QX50GetIdRev(first, second), 1);
    EXPECT_EQ(boxes.size(), 1u);
    // The queued error is emptied before the following cases.
    ASSERT_EQ(QX50ClearErreurs(), 0);
    addFault(FaultKind::Silence, "IDN_PROGRAM?");
    EXPECT_EQ(QX50GetIdRev(first, second), -106);
    // A reply holding only one revision field gives -105.
    reply("IDN_PROGRAM?", "M.02\n");
    EXPECT_EQ(QX50GetIdRev(first, second), -105);
}

TEST_F(LinkTest, OlderInstrumentsHaveNoVersionPair)
{
    qxsim::Options options;
    // With minVersion null, the simulator's identity has no version pair to give.
    options.fixture = nlohmann::json::parse(R"({"identity": {"minVersion": null}})");
    openSim(options);
    char first[5] = "x", second[5] = "y";
    auto start = Clock::now();
    // The call must finish in under 2.8 s and fall back to the pair A.00 and Z.00. It also sends
    // CL_ERR, so no error stays queued in the simulator.
    EXPECT_EQ(QX50GetQX50MinVer(first, second), 0);
    EXPECT_LT(secondsSince(start), 2.8);
    EXPECT_STREQ(first, "A.00");
    EXPECT_STREQ(second, "Z.00");
    EXPECT_EQ(traffic(), "REM\nSOFT_MINVER?\nREM\nCL_ERR\n");
    EXPECT_TRUE(sim->errors().empty());
}

TEST_F(LinkTest, PpNumberMustBeANumber)
{
    openSim();
    int32_t pp = 5;
    reply("PP?", "abc\n");
    // A non-numeric reply gives -105 and still zeroes the output, which started at 5.
    EXPECT_EQ(QX50GetPP(&pp), -105);
    EXPECT_EQ(pp, 0);
}

TEST_F(LinkTest, MeasurementAsNumberReadsItsOwnReplyAfterTheErrorQuery)
{
    openSim();
    float value = 0;
    char unit[5];
    ASSERT_EQ(QX50GetMesure(&value, unit), 0);
    EXPECT_FLOAT_EQ(value, 12.345f);
    EXPECT_STREQ(unit, "mOhm");
    // ERR? follows MEAS? on the wire, yet the value still comes from the MEAS? reply.
    EXPECT_EQ(traffic(), "REM\nMEAS?\nERR?\n");

    // The user writes decimals with a comma; the instrument may too.
    QX50ComSetDecimalSeparator(',');
    // With the separator set to a comma, a reply using a point, with a comma between value and
    // unit, still parses to 1.5.
    reply("MEAS?", "1.5,UOHM\n");
    ASSERT_EQ(QX50GetMesure(&value, unit), 0);
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_STREQ(unit, "UOHM");

    // A reply with no number, or a number with trailing letters such as 12V, gives -105.
    reply("MEAS?", "OVER\n");
    EXPECT_EQ(QX50GetMesure(&value, unit), -105);
    reply("MEAS?", "12V,OHM\n");
    EXPECT_EQ(QX50GetMesure(&value, unit), -105);
    // An instrument error in the ERR? reply takes precedence over the reading; QX50GetMesure shows
    // its box without being asked.
    reply("ERR?", "8,Keyboard active\r\n");
    EXPECT_EQ(QX50GetMesure(&value, unit), 8);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(LinkTest, MeasurementAsTextCarriesItsFailure)
{
    openSim();
    char text[64];
    // The last argument selects the language of a failure text, as in QX50ComGetTextError.
    QX50GetStrMesure(text, sizeof text, 1);
    EXPECT_STREQ(text, "12.345,mOhm");
    char small[5];
    // A 5-byte buffer keeps four characters of the reading.
    QX50GetStrMesure(small, sizeof small, 1);
    EXPECT_STREQ(small, "12.3");
    addFault(FaultKind::Silence, "MEAS?");
    // On silence, with language 0, the buffer holds the French no-answer text instead of a
    // reading.
    QX50GetStrMesure(text, sizeof text, 0);
    EXPECT_STREQ(text, "L'appareil ne répond pas.");
    char untouched = 'x';
    // A zero size writes nothing.
    QX50GetStrMesure(&untouched, 0, 1);
    EXPECT_EQ(untouched, 'x');
}

TEST_F(LinkTest, RemoteAndLocalGoStraightToTheWire)
{
    openSim();
    ASSERT_EQ(QX50Output("MEAS?"), 0);
    // 0 sends LOC and 1 sends REM, each with no error query after it.
    EXPECT_EQ(QX50RemLoc(0), 0);
    EXPECT_EQ(QX50RemLoc(1), 0);
    EXPECT_EQ(traffic(), "REM\nMEAS?\nLOC\nREM\n");
    // The error box still names the command, not the remote switch.
    instrumentError("BOGUS", 1);
    ASSERT_EQ(QX50Output("BOGUS"), 0);
    QX50RemLoc(1);
    EXPECT_EQ(QX50CheckError(1), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\n  BOGUS\n"), std::string::npos);
}

TEST_F(LinkTest, MaintenanceCommandsRefuseInjectedLines)
{
    openSim();
    EXPECT_EQ(QX50Reinit(), 0);
    EXPECT_EQ(QX50ReinitStr("ZARN", "QX50"), 0);
    EXPECT_EQ(QX50TestFab(0, 0), 0);
    // ReinitStr sends both strings followed by ",0" and then ERR?; TestFab(0, 0) goes out as
    // TESTFAB 1.
    EXPECT_EQ(traffic(), "REM\nREINIT\nREM\nREINIT ZARN,QX50,0\nERR?\nREM\nTESTFAB 1\nERR?\n");

    sim->clearReceived();
    // A line feed, a carriage return, a null pointer and a 200-character string are each refused
    // with 4 before anything is written, so the traffic stays empty.
    EXPECT_EQ(QX50ReinitStr("A\nCLR_ALL_OBJECTS", "B"), 4);
    EXPECT_EQ(QX50ReinitStr("A", "B\r"), 4);
    EXPECT_EQ(QX50ReinitStr(nullptr, "B"), 4);
    EXPECT_EQ(QX50ReinitStr(std::string(200, 'A').c_str(), "B"), 4);
    EXPECT_EQ(traffic(), "");
}
