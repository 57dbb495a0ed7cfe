// SPDX-License-Identifier: GPL-3.0-or-later
// The termios port layer on its own: the driver's low-latency mode through a stand-in driver, and
// the UUCP lock files in a folder of the test's own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "port.h"
#include "serial_lock.h"

namespace fs = std::filesystem;
using qx50::LineSettings;
using qx50::LowLatencySwitch;
using qx50::Port;

namespace {

// A pseudo-terminal whose slave is the device under test.
struct Pty {
    // The test keeps the master end to read what the port writes. The slave path from ptsname is
    // what Port opens.
    Pty()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal, and
        // O_CLOEXEC keeps it out of child processes.
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        // grantpt and unlockpt must both succeed before the slave can be opened. Any failure
        // throws, so the test ends with a stated reason.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            throw std::runtime_error("no pseudo-terminal");
        // ptsname returns a static buffer, so the name is copied into path at once.
        path = ptsname(master);
    }
    ~Pty() { ::close(master); }
    int master = -1;
    std::string path;
};

// A driver with a latency timer, as a USB adapter's is; what the port asked of it is recorded.
struct FakeDriver {
    // supported false makes fakeGet fail as a driver without the setting would. refusesChange
    // makes fakeSet fail. on is the timer's current state.
    bool supported = true;
    bool refusesChange = false;
    bool on = false;
    // Every call is appended in order, so a case can compare the exact sequence.
    std::vector<std::string> calls;
};
// Global because fakeGet and fakeSet are plain functions with no user pointer. Each case points it
// at its own driver before open and clears it after.
FakeDriver *driver = nullptr;

// Records "get", then either fails with ENOTTY or reports the driver's state through on.
bool fakeGet(int, bool &on)
{
    driver->calls.push_back("get");
    if (!driver->supported) {
        errno = ENOTTY;
        return false;
    }
    on = driver->on;
    return true;
}

bool fakeSet(int, bool on)
{
    // The call is recorded before the refusal, so a refused change still shows in calls. A refused
    // change leaves on as it was.
    driver->calls.push_back(on ? "set on" : "set off");
    if (driver->refusesChange) {
        errno = EPERM;
        return false;
    }
    driver->on = on;
    return true;
}

// Port is given this pair in place of the real driver switch.
const LowLatencySwitch fakeSwitch{&fakeGet, &fakeSet};

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces XXXXXX in place, so it needs a writable buffer, which data() of a
        // std::string provides.
        std::string pattern = (fs::temp_directory_path() / "kelvane-lock-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~TempFolder()
    {
        // Restoring the owner's permissions first lets remove_all delete a folder that a test made
        // read-only.
        fs::permissions(path, fs::perms::owner_all);
        fs::remove_all(path);
    }
    fs::path path;
};

std::string contentOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path &file, const std::string &content)
{
    std::ofstream(file, std::ios::binary) << content;
}

// Builds a lock file's ASCII form: the pid right-aligned in ten characters and a newline, e.g.
// 4242 gives six spaces, "4242" and "\n".
std::string asciiPid(int pid)
{
    char text[16];
    std::snprintf(text, sizeof text, "%10d\n", pid);
    return text;
}

// The process id of a process that has come and gone.
int deadPid()
{
    // Returns the pid of a child that has already been stopped.
    ChildProcess child({"true"});
    child.stop();
    return child.pid;
}

LineSettings settings9600()
{
    // Every open in these tests uses default LineSettings.
    return LineSettings{};
}

}  // namespace

TEST(PortLowLatency, AskedAtOpenRestoredAtCloseAndDoneWithoutWhereRefused)
{
    // The port reads the timer state first, switches it on only if it was off, and switches it
    // back at close only if it did the switching. A driver already in low latency sees a single
    // get; a refused set gets no "set off" at close.
    struct Case {
        const char *name;
        FakeDriver driver;
        bool lowLatencyWhileOpen;
        std::vector<std::string> calls;
        bool onAfterClose;
    } cases[] = {
        {"timer switched off while open", {}, true, {"get", "set on", "set off"}, false},
        {"already in low latency: left so", {true, false, true, {}}, false, {"get"}, true},
        {"no such setting, like a pseudo-terminal",
         {false, false, false, {}},
         false,
         {"get"},
         false},
        {"driver refuses the change", {true, true, false, {}}, false, {"get", "set on"}, false},
    };
    // One pseudo-terminal serves every case, while each case gets its own lock folder.
    Pty pty;
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // driver must point at this case's driver before open, where fakeGet is first called.
        driver = &c.driver;
        TempFolder locks;
        Port port(fakeSwitch, locks.path.string());
        ASSERT_TRUE(port.open(pty.path, settings9600())) << port.lastError();
        // lowLatency() is true only in the case where the port itself switched the timer on.
        EXPECT_EQ(port.lowLatency(), c.lowLatencyWhileOpen);
        EXPECT_TRUE(port.close());
        EXPECT_EQ(driver->calls, c.calls);
        EXPECT_EQ(driver->on, c.onAfterClose);
        driver = nullptr;
    }
}

TEST(PortLowLatency, ThePseudoTerminalRefusesTheRealRequestAndServesAsItIs)
{
    Pty pty;
    TempFolder locks;
    // With the real switch the pseudo-terminal lacks the setting, yet open succeeds and the port
    // still carries data.
    Port port(qx50::driverLowLatency(), locks.path.string());
    ASSERT_TRUE(port.open(pty.path, settings9600())) << port.lastError();
    EXPECT_FALSE(port.lowLatency());
    const char ping[] = "ping\n";
    // The last argument is an absolute deadline two seconds ahead.
    EXPECT_EQ(port.write(ping, 5, qx50::Clock::now() + std::chrono::seconds(2)),
              qx50::IoStatus::Ok);
    char seen[5];
    // The five bytes arrive at the master end, so the write went through the slave.
    EXPECT_EQ(::read(pty.master, seen, sizeof seen), 5);
    EXPECT_TRUE(port.close());
}

TEST(UucpLock, CreatedInTheUsualFormatUnderTheRealDeviceNameAndRemovedAtClose)
{
    Pty pty;
    // For /dev/pts/3, substr(5) gives "pts/3", which becomes LCK..pts_3, and substr(9) gives "3",
    // which becomes LCK..3. Both rely on the /dev/pts/ prefix.
    TempFolder locks;
    // LCK..pts_N as lockdev names the device, LCK..N as cu does.
    const std::string names[] = {"LCK.." + pty.path.substr(5).replace(3, 1, "_"),
                                 "LCK.." + pty.path.substr(9)};
    // A stable name of udev's kind leads to the same device, hence the same lock.
    const fs::path link = locks.path / "usb-Maker_Adapter_A1B2-if00-port0";
    // The symlink sits in the lock folder itself, which is why the final count below expects one
    // entry.
    fs::create_symlink(pty.path, link);
    // Opening through the symlink must create the same two lock names, so the lock is named after
    // the device the link leads to.
    for (const std::string &device : {pty.path, link.string()}) {
        SCOPED_TRACE(device);
        Port port(qx50::driverLowLatency(), locks.path.string());
        ASSERT_TRUE(port.open(device, settings9600())) << port.lastError();
        for (const std::string &name : names) {
            EXPECT_EQ(contentOf(locks.path / name), asciiPid(getpid())) << name;
            // The mode is 0644: only the owner writes, and everyone reads.
            EXPECT_EQ(fs::status(locks.path / name).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::others_read);
        }
        // Closing removes both lock files.
        port.close();
        for (const std::string &name : names)
            EXPECT_FALSE(fs::exists(locks.path / name)) << name;
    }
    // A device that is not there leaves no lock behind, nor does any open: no temporary file
    // either.
    Port port(qx50::driverLowLatency(), locks.path.string());
    EXPECT_FALSE(port.open((locks.path / "ttyUSB7").string(), settings9600()));
    EXPECT_EQ(port.lastError(), ENOENT);
    // The single entry is the symlink. The failed open left neither a lock nor any temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(locks.path), fs::directory_iterator()), 1);
}

TEST(UucpLock, StaleLocksAreTakenOverLiveOnesRefuseTheOpenAndNameTheirProgram)
{
    Pty pty;
    ChildProcess sleeper({"sleep", "60"});
    // Dead, own-pid, unparsable and empty contents are taken over. A live pid refuses the open,
    // whether in the ASCII form or as a bare number followed by program and host lines.
    struct Case {
        const char *name;
        std::string content;
        bool busy;
    } cases[] = {
        {"dead process", asciiPid(deadPid()), false},
        {"this process, left by an earlier open", asciiPid(getpid()), false},
        {"no process named", "garbage\n", false},
        {"empty file", "", false},
        {"live process", asciiPid(sleeper.pid), true},
        {"live process, with program and host after the number",
         std::to_string(sleeper.pid) + "\nsleep\nhost\n", true},
    };
    // Under either of the device's names.
    for (std::size_t which = 0; which < 2; ++which)
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            TempFolder locks;
            // lockPaths gives the device's two lock names; which picks one to plant and the other
            // to check.
            const std::vector<std::string> names =
                qx50::UucpLock(locks.path.string()).lockPaths(pty.path);
            ASSERT_EQ(names.size(), 2u);
            const fs::path lock = names[which], other = names[1 - which];
            SCOPED_TRACE(lock);
            writeFile(lock, c.content);
            Port port(qx50::driverLowLatency(), locks.path.string());
            // On refusal, the planted lock is untouched, the other name is never created, and
            // holder() reports the pid and its program.
            if (c.busy) {
                EXPECT_FALSE(port.open(pty.path, settings9600()));
                EXPECT_EQ(port.lastError(), EBUSY);
                EXPECT_EQ(port.holder().pid, sleeper.pid);
                EXPECT_EQ(port.holder().program, "sleep");
                EXPECT_EQ(contentOf(lock), c.content);
                EXPECT_FALSE(fs::exists(other));
            } else {
                // When the lock is taken over, it holds our pid while the port is open, and close
                // removes it.
                ASSERT_TRUE(port.open(pty.path, settings9600())) << port.lastError();
                EXPECT_EQ(contentOf(lock), asciiPid(getpid()));
                port.close();
                EXPECT_FALSE(fs::exists(lock));
            }
        }
}

TEST(UucpLock, AFolderWeCannotWriteOrThatIsAbsentLocksNothing)
{
    Pty pty;
    TempFolder locks;
    // The owner may read and search the folder but not write to it.
    fs::permissions(locks.path, fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::path &folder : {locks.path, locks.path / "absent"}) {
        SCOPED_TRACE(folder);
        Port port(qx50::driverLowLatency(), folder.string());
        // Root writes anywhere: the read-only case means nothing then.
        if (geteuid() != 0 || folder != locks.path) {
            ASSERT_TRUE(port.open(pty.path, settings9600())) << port.lastError();
            // Nothing was created in locks.path, the parent of the absent folder, either.
            EXPECT_TRUE(fs::is_empty(locks.path));
        }
    }
}

TEST(UucpLock, TheLockOfAnotherPortOfOursIsLeftAlone)
{
    Pty pty;
    TempFolder locks;
    Port first(qx50::driverLowLatency(), locks.path.string());
    // Two Port objects in one process are opened on the same device.
    ASSERT_TRUE(first.open(pty.path, settings9600()));
    Port second(qx50::driverLowLatency(), locks.path.string());
    EXPECT_FALSE(second.open(pty.path, settings9600()));
    EXPECT_EQ(second.lastError(), EBUSY);
    // The holder named is this very process.
    EXPECT_EQ(second.holder().pid, getpid());
    // The refused open did not take away the lock of the one that holds the device.
    const fs::path lock = qx50::UucpLock(locks.path.string()).lockPaths(pty.path).front();
    EXPECT_EQ(contentOf(lock), asciiPid(getpid()));
    // Only the first port's close removes the lock.
    first.close();
    EXPECT_FALSE(fs::exists(lock));
}

TEST(PortHolder, AProgramHoldingTheDeviceWithoutALockFileIsNamedByItsOpenFiles)
{
    struct Case {
        const char *why;
        std::vector<std::string> argv;
        std::string program;
    };
    Pty pty;
    // In the second case the shell opens the device on descriptor 3 and flock locks it and exits.
    // exec then turns the shell into sleep, which keeps the descriptor, so the holder is sleep
    // under the shell's pid.
    const Case cases[] = {
        // flock(1) opens the device, locks it and keeps it open while its command runs.
        {"the process that took the lock", {"flock", "-n", "-o", pty.path, "sleep", "60"}, "flock"},
        // The lock's taker is gone; the shell it was taken for, now sleep, holds it.
        {"the process the lock was left to",
         {"sh", "-c", "flock -n 3 && exec sleep 60", "sh"},
         "sleep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> argv = c.argv;
        // The redirection needs the run-time device path, giving e.g. "exec 3<>/dev/pts/3; flock
        // -n 3 && exec sleep 60".
        if (argv.front() == "sh")
            argv[2] = "exec 3<>" + pty.path + "; " + argv[2];
        TempFolder locks;
        ChildProcess holder(argv);
        // Until the holder has its lock, an open of ours could take the device first and make
        // the holder's non-blocking lock fail.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             qx50::flockOwner(pty.path) == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_NE(qx50::flockOwner(pty.path), 0) << "the holder never took its lock";
        Port port(qx50::driverLowLatency(), locks.path.string());
        bool refused = false;
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !refused && std::chrono::steady_clock::now() < until;) {
            // A refusal counts only when it names the expected program. A success, or a refusal
            // naming another program, is retried until 20 s pass, e.g. while the shell has not yet
            // become sleep.
            refused = !port.open(pty.path, settings9600()) && port.holder().program == c.program;
            if (!refused) {
                // A successful open is closed before the next try.
                port.close();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        ASSERT_TRUE(refused) << port.holder().program;
        EXPECT_EQ(port.lastError(), EBUSY);
        // exec keeps the pid, so in the shell case holder.pid still matches.
        EXPECT_EQ(port.holder().pid, holder.pid);
    }
}
