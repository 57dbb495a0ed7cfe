// SPDX-License-Identifier: GPL-3.0-or-later
// A port that another program holds: the open is refused and the program is named.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "link_fixture.h"

TEST_F(LinkTest, ALiveLockFileRefusesTheOpenAndNamesItsProgram)
{
    namespace fs = std::filesystem;
    if (access("/var/lock", W_OK | X_OK) != 0)
        GTEST_SKIP() << "/var/lock cannot be written here";
    startSim();
    // The slave of a pseudo-terminal is locked under its folder and number, as others do.
    const fs::path lock = "/var/lock/LCK.." + sim->devicePath().substr(5).replace(3, 1, "_");
    ChildProcess sleeper({"sleep", "60"});
    char content[16];
    std::snprintf(content, sizeof content, "%10d\n", static_cast<int>(sleeper.pid));
    std::ofstream(lock) << content;

    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), -100);
    EXPECT_EQ(QX50CommGetSystemErrno(), EBUSY);
    char program[32] = "?";
    EXPECT_EQ(QX50CommGetPortHolder(program, sizeof program), sleeper.pid);
    EXPECT_STREQ(program, "sleep");

    // Once that program is gone its lock is stale: ours replaces it for as long as we are open.
    // So is one in our own name that an earlier open of ours left (or an earlier process of
    // the same number, as after a restart).
    sleeper.stop();
    EXPECT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    QX50CommClose();
    std::snprintf(content, sizeof content, "%10d\n", static_cast<int>(getpid()));
    std::ofstream(lock) << content;
    ASSERT_EQ(QX50CommOpen(1, 9600, 'n', 8, 1, 'n'), 0);
    EXPECT_EQ(QX50CommGetPortHolder(program, sizeof program), 0);
    EXPECT_STREQ(program, "");
    std::ifstream in(lock);
    std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, content);
    QX50CommClose();
    EXPECT_FALSE(fs::exists(lock));
}
