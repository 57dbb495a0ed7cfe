// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows build of the link library under Wine, against the simulator: the same wire
// traffic, result codes, bytes and texts as the Linux build.
#include <cerrno>
#include <cstring>

#include "qx50com.h"
#include "wine_fixture.h"

using Fields = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

namespace {

// Elapsed steady-clock time as fractional seconds, so the tests can set lower bounds on how long a
// call waited.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

TEST_F(WineLinkTest, OpensIdentifiesAndClosesAsOnLinux)
{
    startSim();
    EXPECT_EQ(call("open 7 19200 n 8 1 n"), Fields{"0"});
    // The open handshake is expected exactly: two REM/CL_ERR pairs, a third REM, then the identity
    // query. Any change in order or count fails here.
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nCL_ERR\nREM\n*IDN?\n");
    // The fields are the open flag, the rate and the port name in hex; a closed link gives "-" as
    // the name, which is tohex of an empty text.
    EXPECT_EQ(call("state"), (Fields{"1", "19200", tohex("COM7")}));
    EXPECT_EQ(call("id"), (Fields{"0", tohex("ZARN"), tohex("QX50"), tohex("50-1042"),
                                  tohex("B.03")}));

    // A second open changes nothing, not even the rate.
    sim->clearReceived();
    EXPECT_EQ(call("open 7 4800 e 7 2 d"), Fields{"0"});
    EXPECT_EQ(call("state"), (Fields{"1", "19200", tohex("COM7")}));
    // The simulator received no byte at all, so the second open never reached the line.
    EXPECT_EQ(sim->received(), "");

    // Close waits its second on the line; Windows counts it in ticks of its own clock, which
    // can end a hair before ours does.
    auto start = Clock::now();
    EXPECT_EQ(call("close"), Fields{"0"});
    EXPECT_GE(secondsSince(start), 0.9);
    // Close sends its own REM/CL_ERR/REM before LOC, and LOC leaves the simulator out of remote
    // mode, as the next line checks.
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nLOC\n");
    EXPECT_FALSE(sim->remote());
    EXPECT_EQ(call("state"), (Fields{"0", "0", "-"}));

    // The first field packs 2 into the upper 16 bits and 3 into the lower: (2 << 16) | 3 = 131075.
    EXPECT_EQ(call("library"),
              (Fields{std::to_string((2u << 16) | 3u), "0", "1", tohex("QX50Com.dll"),
                      tohex("B.03")}));
}

TEST_F(WineLinkTest, RefusedOpensSayWhyAsErrnoNumbers)
{
    startSim();
    // Ports 0 and 9 are refused with the same -100 as a bad rate.
    EXPECT_EQ(call("open 0 9600 n 8 1 n"), Fields{"-100"});
    EXPECT_EQ(call("open 9 9600 n 8 1 n"), Fields{"-100"});
    // A rate the port does not take is refused before the device is touched.
    EXPECT_EQ(call("open 7 1200 n 8 1 n"), Fields{"-100"});
    EXPECT_EQ(call("system-error")[0], std::to_string(EINVAL));
    // The empty capture covers all three refusals above, since none of them sent a byte.
    EXPECT_EQ(sim->received(), "");
    EXPECT_EQ(call("state"), (Fields{"0", "0", "-"}));

    // No such port: the system's own text, and nobody named as its holder.
    EXPECT_EQ(call("open 6 9600 n 8 1 n"), Fields{"-100"});
    const Fields error = call("system-error");
    // Asserted rather than expected, so that the indexes below never run past a short answer.
    ASSERT_EQ(error.size(), 4u);
    EXPECT_EQ(error[0], std::to_string(ENOENT));
    EXPECT_EQ(error[1], "0");
    EXPECT_NE(error[2], "-");
    EXPECT_EQ(error[3], "-");
}

TEST_F(WineLinkTest, PortsFromCom10OnAreReachedThroughTheDeviceNamespace)
{
    // The simulator sits behind Wine's com12 link, not com7.
    startSim({}, 12);
    // This points the library's port 2 at COM12, so opening port 2 reaches the simulator while the
    // state still names COM2.
    EXPECT_EQ(call("device 2 COM12"), Fields{"0"});
    EXPECT_EQ(call("open 2 9600 n 8 1 n"), Fields{"0"});
    EXPECT_EQ(call("state"), (Fields{"1", "9600", tohex("COM2")}));
    EXPECT_EQ(call("id")[0], "0");
}

TEST_F(WineLinkTest, AnOpenWithoutInstrumentGivesUpAfterItsTimeOut)
{
    qxsim::Options options;
    qxsim::Fault silence;
    silence.kind = qxsim::FaultKind::Silence;
    // The fault keeps the simulator from answering the identity query, so the open must hit its
    // time-out.
    silence.command = "*IDN?";
    silence.times = 0;
    options.faults.push_back(silence);
    startSim(std::move(options));
    auto start = Clock::now();
    EXPECT_EQ(call("open 7 9600 n 8 1 n"), Fields{"-102"});
    // 3 s for the answer, 1 s after "LOC", in the Windows clock's ticks.
    EXPECT_GE(secondsSince(start), 3.9);
    // After the unanswered query the library still releases the instrument with REM, CL_ERR, REM,
    // LOC before it reports -102.
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nCL_ERR\nREM\n*IDN?\nREM\nCL_ERR\nREM\nLOC\n");
    EXPECT_EQ(call("state"), (Fields{"0", "0", "-"}));
}

TEST_F(WineLinkTest, ReadsWaitTheirTimeOutAndKeepWhatCame)
{
    openSim();
    // The second field is checked as the time waited: at least 900 and under 3000 for the argument
    // 1, and under 1000 for 0.
    Fields silent = call("input 80 1");
    ASSERT_EQ(silent.size(), 3u);
    EXPECT_EQ(silent[0], "-106");
    EXPECT_GE(std::stoi(silent[1]), 900);
    EXPECT_LT(std::stoi(silent[1]), 3000);

    silent = call("input 80 0");
    EXPECT_EQ(silent[0], "-106");
    EXPECT_LT(std::stoi(silent[1]), 1000);

    // "PART" has no line end, so the read still times out with -106, but the third field keeps the
    // bytes that did arrive.
    reply("Q", "PART");
    ASSERT_EQ(call("sendline Q"), Fields{"0"});
    const Fields cut = call("input 80 1");
    EXPECT_EQ(cut[0], "-106");
    EXPECT_EQ(unhex(cut[2]), "PART");
}

TEST_F(WineLinkTest, LinesAndBlocksAsTheyCameOverTheWire)
{
    openSim();
    EXPECT_EQ(call("output MEAS?"), Fields{"0"});
    EXPECT_EQ(unhex(call("input 80 3")[2]), "12.345,mOhm\n");
    EXPECT_EQ(traffic(), "REM\nMEAS?\n");

    reply("Q1", "12,ABC\r\n");
    ASSERT_EQ(call("sendline Q1"), Fields{"0"});
    // The "\r\n" on the wire comes back as a single "\n".
    EXPECT_EQ(unhex(call("input 80 3")[2]), "12,ABC\n");
    // Cut at maxLength; the byte after the cut is dropped, the rest stays pending.
    reply("Q2", "ABCDEFGHIJ\n");
    ASSERT_EQ(call("sendline Q2"), Fields{"0"});
    // With a limit of 4, "ABCD" is returned, "E" is dropped, and "FGHIJ\n" waits for the next
    // read.
    EXPECT_EQ(unhex(call("input 4 3")[2]), "ABCD");
    EXPECT_EQ(unhex(call("input 80 3")[2]), "FGHIJ\n");

    const std::string eighteen = "ABCDEFGHIJKLMNOPQR";
    struct Case {
        std::string wire;
        int maxLength;
        Fields answer;
    } cases[] = {
        {"#3018" + eighteen + "\r\n", 100, {"0", "18", tohex(eighteen)}},
        {"#3018" + eighteen + "\r\n", 10, {"0", "10", tohex(eighteen.substr(0, 10))}},
        {"#0A\r\nB\r\n\r\n", 100, {"0", "5", tohex("A\nB\n\n")}},
        {"?3018" + eighteen + "\r\n", 100, {"-104", "0", "-"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wire);
        reply("BLK", c.wire);
        ASSERT_EQ(call("sendline BLK"), Fields{"0"});
        EXPECT_EQ(call("block " + std::to_string(c.maxLength) + " 2"), c.answer);
        // Nothing of the block passes for the next reply.
        ASSERT_EQ(call("output MEAS?"), Fields{"0"});
        EXPECT_EQ(unhex(call("input 80 3")[2]), "12.345,mOhm\n");
    }
}

TEST_F(WineLinkTest, MemoryReadGivesTheBytesAndTrafficOfTheLinuxBuild)
{
    qxsim::Options options;
    // The same seed gives the twin below the same memory contents.
    options.randomMemorySeed = 7;
    openSim(options);
    const Fields directory = call("memory");
    ASSERT_EQ(directory.size(), 2u);
    EXPECT_EQ(directory[0], "0");
    const std::string bytes = unhex(directory[1]);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(QX50_DIRECTORY_SIZE));
    // The first directory byte is used as the object number, so it must be nonzero.
    const int object = static_cast<unsigned char>(bytes[0]);
    ASSERT_GT(object, 0);
    const Fields tests = call("tests " + std::to_string(object) + " 99");
    const std::string windowsTraffic = traffic();

    // The same reads by the Linux build, from a twin of the instrument.
    qxsim::Simulator twin(options);
    twin.start();
    ASSERT_EQ(QX50CommSetPortDevice(1, twin.devicePath().c_str()), 0);
    ASSERT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    // As in openSim, only the traffic after the open is compared.
    twin.clearReceived();
    uint8_t linuxDirectory[QX50_DIRECTORY_SIZE];
    EXPECT_EQ(QX50GetMemory(linuxDirectory), 0);
    std::vector<uint8_t> records(99 * QX50_TEST_RECORD_SIZE);
    int32_t read = 0;
    const int32_t rc = QX50GetObjetAllTestsEx(records.data(), object, 99, &read);
    const std::string linuxTraffic = twin.received();
    QX50CommClose();
    QX50CommSetPortDevice(1, nullptr);

    EXPECT_EQ(directory[1], tohex(std::string(linuxDirectory, linuxDirectory + sizeof linuxDirectory)));
    // Only the first read * QX50_TEST_RECORD_SIZE bytes of the record buffer count.
    EXPECT_EQ(tests, (Fields{std::to_string(rc), std::to_string(read),
                             tohex(std::string(records.begin(),
                                               records.begin() + read * QX50_TEST_RECORD_SIZE))}));
    EXPECT_EQ(windowsTraffic, linuxTraffic);
}

TEST_F(WineLinkTest, TheLineHookGivesTheWireBothWays)
{
    qxsim::Options options;
    options.randomMemorySeed = 7;
    openSim(options);
    ASSERT_EQ(call("trace 1"), Fields{"0"});
    ASSERT_EQ(call("memory")[0], "0");
    // A NUL and a byte above 127 check that the hex trace carries every byte value.
    reply("Q", std::string("A\0\xe9\r\n", 5));
    ASSERT_EQ(call("sendline Q"), Fields{"0"});
    ASSERT_EQ(call("input 80 3")[0], "0");
    const Fields traced = call("trace 0");
    ASSERT_GT(traced.size(), 1u);
    EXPECT_EQ(traced[0], "0");
    std::string sent, received;
    for (std::size_t i = 1; i < traced.size(); ++i) {
        const std::string &line = traced[i];
        // Each traced line is "0:" for sent data or "1:" for received data, followed by hex; one
        // "\n" is appended per line to rebuild the streams.
        ASSERT_TRUE(line.rfind("0:", 0) == 0 || line.rfind("1:", 0) == 0) << line;
        (line[0] == '0' ? sent : received) += unhex(line.substr(2)) + "\n";
    }
    EXPECT_EQ(sent, traffic());
    EXPECT_EQ(received, sim->sent());
    EXPECT_NE(received.find(std::string("A\0\xe9\r\n", 5)), std::string::npos);

    // Turned off, it is given nothing more.
    ASSERT_EQ(call("output MEAS?"), Fields{"0"});
    ASSERT_EQ(call("input 80 3")[0], "0");
    // The lone "0" shows that nothing was recorded after tracing was turned off.
    EXPECT_EQ(call("trace 0"), Fields{"0"});
}

TEST_F(WineLinkTest, FamilyLineOperations)
{
    qxsim::Options options;
    options.model = "QX62";
    startSim(options);
    // The family command has to come before the open of the QX62.
    EXPECT_EQ(call("family"), Fields{"0"});
    ASSERT_EQ(call("open 7 9600 n 8 1 n"), Fields{"0"});
    for (const char *line : {"REM", "CL_ERR", "CURRENT MA10", "*WAI", "ERR?"})
        ASSERT_EQ(call(std::string("sendline ") + line), Fields{"0"});
    EXPECT_EQ(unhex(call("input 80 2")[2]), "0,NONE ERROR\n");
    ASSERT_EQ(call("sendline CURRENT?"), Fields{"0"});
    EXPECT_EQ(unhex(call("input 80 2")[2]), "MA10\n");

    // A reply that arrived before the purge is gone after it.
    ASSERT_EQ(call("sendline CURRENT?"), Fields{"0"});
    // The pause lets the CURRENT? reply arrive before the purge discards it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(call("purge"), Fields{"0"});
    EXPECT_EQ(call("input 80 0")[0], "-106");
    EXPECT_EQ(call("sendline LOC"), Fields{"0"});
    EXPECT_EQ(call("close"), Fields{"0"});
    // Purge on a closed link gives -3.
    EXPECT_EQ(call("purge"), Fields{"-3"});
}

TEST_F(WineLinkTest, ErrorTextsAreTheLinuxBuildsInEveryLanguage)
{
    // 9999 stands for a code outside the known list; each answer is compared with the in-process
    // Linux build.
    for (int code : {0, -3, -28, -100, -102, -104, -106, 4, 12, 14, 19, 9999}) {
        for (int language = 0; language < 5; ++language) {
            SCOPED_TRACE(std::to_string(code) + " in language " + std::to_string(language));
            char text[500];
            // The text is turned into a std::string up to its first NUL before tohex, so both
            // builds are compared on the same text.
            const int32_t rc = QX50ComGetTextError(code, text, sizeof text, language);
            EXPECT_EQ(call("error-text " + std::to_string(code) + " " + std::to_string(language)),
                      (Fields{std::to_string(rc), tohex(text)}));
        }
    }
}
