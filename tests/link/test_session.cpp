// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, closing and owning the port.
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "link_fixture.h"

using qxsim::FaultKind;

TEST_F(LinkTest, OpenIdentifiesAndCloseHandsTheKeypadBack)
{
    startSim();
    ASSERT_EQ(QX50CommOpen(1, 19200, 'n', 8, 1, 'n'), 0);
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nCL_ERR\nREM\n*IDN?\n");
    EXPECT_EQ(QX50CommIsOpen(), 1);
    EXPECT_STREQ(QX50CommGetPort(), "COM1");
    EXPECT_EQ(QX50CommGetRate(), 19200);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));

    // A second open changes nothing, not even the rate.
    sim->clearReceived();
    EXPECT_EQ(QX50CommOpen(1, 4800, 'e', 7, 2, 'd'), 0);
    EXPECT_EQ(QX50CommGetRate(), 19200);
    EXPECT_EQ(sim->received(), "");

    busy.clear();
    auto start = Clock::now();
    EXPECT_EQ(QX50CommClose(), 0);
    EXPECT_GE(secondsSince(start), 1.0);
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nLOC\n");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(QX50CommIsOpen(), 0);
    EXPECT_STREQ(QX50CommGetPort(), "");
    EXPECT_EQ(QX50CommGetRate(), 0);
    EXPECT_FALSE(sim->remote());
    EXPECT_EQ(QX50CommClose(), 0);
}

TEST_F(LinkTest, LineSettingsAreRawAtTheRateAskedFor)
{
    struct Case {
        int baud, parity, dataBits, stopBits, handshake;
        speed_t speed;
    } cases[] = {
        {9600, 'n', 8, 1, 'n', B9600},
        {4800, 'e', 7, 2, 'd', B4800},
        {19200, 'o', 8, 1, 'x', B19200},
    };
    startSim();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.baud);
        ASSERT_EQ(QX50CommOpen(1, c.baud, c.parity, c.dataBits, c.stopBits, c.handshake), 0);
        // The terminal's settings are shared by every descriptor open on it.
        termios t{};
        int fd = ::open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            GTEST_SKIP() << "the terminal is exclusive to the library for this user";
        ASSERT_EQ(tcgetattr(fd, &t), 0);
        ::close(fd);
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        // A pseudo-terminal keeps eight bits without parity whatever it is told, so only the
        // rate, the flow control and the raw mode show here.
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(QX50CommClose(), 0);
    }
}

TEST_F(LinkTest, OpenRefusesWhatCannotBeAPortWithoutTouchingAnyDevice)
{
    startSim();
    for (int port : {0, 9, -1}) {
        EXPECT_EQ(QX50CommOpen(port, 9600, 'n', 8, 1, 'n'), -100) << port;
        EXPECT_EQ(QX50CommSetPortDevice(port, "/dev/null"), -100) << port;
    }
    EXPECT_EQ(QX50CommOpen(1, 1200, 'n', 8, 1, 'n'), -100);
    EXPECT_EQ(QX50CommIsOpen(), 0);
    EXPECT_EQ(sim->received(), "");
}

TEST_F(LinkTest, OpenFailuresExplainThemselves)
{
    struct Case {
        const char *device;
        int error;
    } cases[] = {
        {"/nonexistent/tty", ENOENT}, {"/dev/null", ENOTTY},  // not a terminal at all
    };
    char text[200];
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        ASSERT_EQ(QX50CommSetPortDevice(2, c.device), 0);
        EXPECT_EQ(QX50CommOpen(2, 9600, 'n', 8, 1, 'n'), -100);
        EXPECT_EQ(QX50CommGetSystemErrno(), c.error);
        EXPECT_GT(QX50CommGetSystemError(text, sizeof text), 0);
        EXPECT_STREQ(text, std::strerror(c.error));
        EXPECT_EQ(QX50CommIsOpen(), 0);
    }
    QX50CommSetPortDevice(2, nullptr);

    // A cut to the buffer keeps the text terminated.
    char small[4];
    QX50CommGetSystemError(small, sizeof small);
    EXPECT_EQ(std::strlen(small), 3u);

    // Held by another program.
    startSim();
    int fd = ::open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), -100);
    EXPECT_EQ(QX50CommGetSystemErrno(), EBUSY);
    ::close(fd);

    // A success leaves no cause behind.
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    EXPECT_EQ(QX50CommGetSystemErrno(), 0);
    EXPECT_EQ(QX50CommGetSystemError(text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

namespace {

std::string latin1ToUtf8(const char *latin1)
{
    std::string out;
    for (const char *p = latin1; *p != '\0'; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

TEST_F(LinkTest, SystemErrorTextIsUtf8WhateverTheLocaleCharacterSet)
{
    // A French locale in ISO-8859-1, built for this test: its texts have accents that are not
    // UTF-8 as the C library gives them.
    std::string dir = testing::TempDir() + "locales." + std::to_string(getpid());
    std::string build = "localedef -i fr_FR -f ISO-8859-1 " + dir + "/fr_FR.ISO-8859-1";
    ASSERT_EQ(std::system(("mkdir -p " + dir + " && " + build).c_str()), 0);
    ASSERT_EQ(setenv("LOCPATH", dir.c_str(), 1), 0);
    unsetenv("LANGUAGE");
    ASSERT_NE(setlocale(LC_ALL, "fr_FR.ISO-8859-1"), nullptr);
    std::string expected = latin1ToUtf8(std::strerror(ENOTTY));
    auto restore = [&] {
        setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        std::system(("rm -rf " + dir).c_str());
        QX50CommSetPortDevice(2, nullptr);
    };
    std::size_t accent = expected.find('\xC3');
    if (accent == std::string::npos) {
        restore();
        GTEST_SKIP() << "the French texts of the C library (libc-l10n) are not installed";
    }

    ASSERT_EQ(QX50CommSetPortDevice(2, "/dev/null"), 0);
    EXPECT_EQ(QX50CommOpen(2, 9600, 'n', 8, 1, 'n'), -100);
    EXPECT_EQ(QX50CommGetSystemErrno(), ENOTTY);
    char text[200];
    QX50CommGetSystemError(text, sizeof text);

    // A buffer that ends inside the first accented letter: the letter goes as a whole.
    std::vector<char> shortBuffer(accent + 2);
    int32_t cutLength =
        QX50CommGetSystemError(shortBuffer.data(), static_cast<int32_t>(shortBuffer.size()));

    restore();

    EXPECT_EQ(text, expected);
    EXPECT_EQ(cutLength, static_cast<int32_t>(accent));
    EXPECT_EQ(std::string(shortBuffer.data()), expected.substr(0, accent));
}

TEST_F(LinkTest, PortDeviceIsTheCallersChoiceThenTheEnvironmentThenTheSerialPort)
{
    auto device = [](int port) {
        char buffer[256];
        int32_t length = QX50CommGetPortDevice(port, buffer, sizeof buffer);
        EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buffer)));
        return std::string(buffer);
    };
    unsetenv("QX50COM_PORT1");
    EXPECT_EQ(device(1), "/dev/ttyS0");
    EXPECT_EQ(device(8), "/dev/ttyS7");
    ASSERT_EQ(setenv("QX50COM_PORT1", "/dev/ttyUSB0", 1), 0);
    EXPECT_EQ(device(1), "/dev/ttyUSB0");
    ASSERT_EQ(QX50CommSetPortDevice(1, "/dev/ttyACM3"), 0);
    EXPECT_EQ(device(1), "/dev/ttyACM3");
    for (const char *reset : {static_cast<const char *>(nullptr), ""}) {
        ASSERT_EQ(QX50CommSetPortDevice(1, "/dev/ttyACM3"), 0);
        ASSERT_EQ(QX50CommSetPortDevice(1, reset), 0);
        EXPECT_EQ(device(1), "/dev/ttyUSB0");
    }
    ASSERT_EQ(setenv("QX50COM_PORT1", "", 1), 0);
    EXPECT_EQ(device(1), "/dev/ttyS0");

    // What is shown is what opens: the caller's choice wins over a working environment.
    startSim();
    ASSERT_EQ(setenv("QX50COM_PORT1", sim->devicePath().c_str(), 1), 0);
    ASSERT_EQ(QX50CommSetPortDevice(1, "/nonexistent/tty"), 0);
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), -100);
    EXPECT_EQ(QX50CommGetSystemErrno(), ENOENT);
    QX50CommSetPortDevice(1, nullptr);
    EXPECT_EQ(device(1), sim->devicePath());
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    EXPECT_EQ(QX50CommClose(), 0);
    unsetenv("QX50COM_PORT1");

    // "" restores the default, which is now /dev/ttyS0: whatever it is here, it is not the
    // simulator.
    sim->clearReceived();
    EXPECT_NE(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    EXPECT_EQ(sim->received(), "");

    // Buffers as everywhere: cut and terminated, nothing for none; the length is the path's.
    ASSERT_EQ(QX50CommSetPortDevice(3, "/dev/serial/by-id/usb-adapter"), 0);
    char small[9];
    EXPECT_EQ(QX50CommGetPortDevice(3, small, sizeof small), 29);
    EXPECT_STREQ(small, "/dev/ser");
    EXPECT_EQ(QX50CommGetPortDevice(3, nullptr, 0), 29);
    QX50CommSetPortDevice(3, nullptr);
    for (int port : {0, 9, -1})
        EXPECT_EQ(QX50CommGetPortDevice(port, small, sizeof small), -100) << port;
}

TEST_F(LinkTest, NoInstrumentClosesThePortAgain)
{
    startSim();
    addFault(FaultKind::Silence, "*IDN?");
    auto start = Clock::now();
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), -102);
    EXPECT_GE(secondsSince(start), 4.0);  // 3 s for the answer, 1 s after "LOC"
    EXPECT_EQ(traffic(), "REM\nCL_ERR\nREM\nCL_ERR\nREM\n*IDN?\nREM\nCL_ERR\nREM\nLOC\n");
    EXPECT_EQ(QX50CommIsOpen(), 0);
    EXPECT_STREQ(QX50CommGetPort(), "");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
}

TEST_F(LinkTest, ThePortIsTakenExclusively)
{
    openSim();
    int fd = ::open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {  // root may open an exclusive terminal; the lock still keeps it out
        EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), -1);
        ::close(fd);
    } else {
        EXPECT_EQ(errno, EBUSY);
    }
    ASSERT_EQ(QX50CommClose(), 0);

    // Released on close: the next owner gets it.
    fd = ::open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
}

TEST_F(LinkTest, TransportNeedsAnOpenPort)
{
    char buffer[32] = "x";
    uint16_t length = 7;
    EXPECT_EQ(QX50Output("MEAS?"), -3);
    EXPECT_EQ(QX50SendLine("MEAS?"), -3);
    EXPECT_EQ(QX50Input(buffer, 31, 0), -3);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(QX50BlocInput(buffer, 31, &length, 0), -3);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(QX50PurgeComm(), -3);
    EXPECT_EQ(QX50CheckError(1), -3);
    EXPECT_EQ(QX50RemLoc(1), 0);
    EXPECT_EQ(QX50RemLoc(0), 0);
    char text[100];
    QX50GetStrMesure(text, sizeof text, 1);
    EXPECT_STREQ(text, "Communication: Unable to open the port.");
}

TEST_F(LinkTest, ADeviceThatVanishesIsASystemErrorAtOnce)
{
    openSim();
    sim->vanish();
    auto start = Clock::now();
    char buffer[81];
    EXPECT_EQ(QX50Input(buffer, 80, 10), -100);
    EXPECT_EQ(QX50Output("MEAS?"), -100);
    EXPECT_LT(secondsSince(start), 5.0);
    char text[200];
    EXPECT_GT(QX50CommGetSystemError(text, sizeof text), 0);
    EXPECT_EQ(QX50CommGetSystemErrno(), EIO);
    // Closing says no goodbye to a device that is gone, so it has nothing to wait for.
    busy.clear();
    EXPECT_EQ(QX50CommClose(), 0);
    EXPECT_EQ(QX50CommIsOpen(), 0);
    EXPECT_TRUE(busy.empty());

    // Plugged in again, the same port opens it.
    startSim();
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
}
