// SPDX-License-Identifier: GPL-3.0-or-later
// The qxsim program: device path on its first line, the link, and a clean exit on a signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host.h"

using namespace qxsim_test;

namespace {

// The child's pid and the read end of its stdout pipe. pid stays -1 when the pipe cannot be made.
struct Child {
    pid_t pid = -1;
    FILE *out = nullptr;
};

// Forks and execs the qxsim program with argv[0] set to its path and the given arguments after it.
// The child's stdout is redirected into a pipe the parent reads.
Child launch(const std::vector<std::string> &args)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // execv wants non-const char pointers. The strings stay alive in args until exec replaces
        // the process.
        std::vector<char *> argv{const_cast<char *>(QXSIM_EXECUTABLE)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(QXSIM_EXECUTABLE, argv.data());
        // If exec fails, the child leaves with 127 and runs none of the parent's exit handlers.
        _exit(127);
    }
    // The parent drops its write end so that the reader sees end of file once the child exits.
    close(pipeFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

// Sends the signal and reaps the child. It returns the exit code, or -1 if the child died from a
// signal instead of exiting.
int finish(Child &c, int signal)
{
    kill(c.pid, signal);
    int status = 0;
    waitpid(c.pid, &status, 0);
    fclose(c.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Executable, PrintsTheDeviceLinksItAndCleansUpOnASignal)
{
    namespace fs = std::filesystem;
    // A per-pid directory keeps concurrent test runs from touching each other's link.
    fs::path dir = fs::temp_directory_path() / ("qxsim-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path link = dir / "tty";
    // A dangling link is placed first so that the program must replace it.
    fs::create_symlink("/nonexistent", link);  // an old link is replaced

    for (int signal : {SIGTERM, SIGINT}) {
        Child c = launch({"--model", "QX62-R15", "--link", link.string(), "--no-cr"});
        ASSERT_GT(c.pid, 0);
        char line[256] = {};
        // The program's first stdout line is the pseudo-terminal path.
        ASSERT_NE(fgets(line, sizeof line, c.out), nullptr);
        std::string device(line);
        ASSERT_EQ(device.back(), '\n');
        device.pop_back();
        EXPECT_EQ(device.rfind("/dev/pts/", 0), 0u) << device;
        // Polls up to 50 times at 20 ms, about one second, for the link and then its new target to
        // appear.
        for (int i = 0; i < 50 && !fs::is_symlink(link); ++i)
            usleep(20000);
        ASSERT_TRUE(fs::is_symlink(link));
        for (int i = 0; i < 50 && fs::read_symlink(link) != device; ++i)
            usleep(20000);
        EXPECT_EQ(fs::read_symlink(link), device);
        {
            // The host is scoped so its connection closes before the signal is sent.
            Host host(link.string());
            // With --no-cr, replies end in LF alone.
            EXPECT_EQ(host.query("PP?"), "45165\n");
        }
        EXPECT_EQ(finish(c, signal), 0);
        // symlink_status does not follow the link, so even a dangling one would count as still
        // there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    }

    // A real directory now sits at the link path. The program must exit with 1 and leave it
    // untouched.
    fs::create_directories(link);  // never replaces what is not a link
    Child c = launch({"--link", link.string()});
    int status = 0;
    waitpid(c.pid, &status, 0);
    fclose(c.out);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(fs::is_directory(link));
    fs::remove_all(dir);
}

TEST(Executable, RefusesWhatItDoesNotKnow)
{
    // The cases are an unknown model, an unknown fault, a non-numeric seed, a missing fixture file
    // and an unknown option. Each must end in a nonzero exit.
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"--model", "QX65"},
                                               {"--fault", "melt:MEAS?"},
                                               {"--random-memory", "x"},
                                               {"--fixture", "/nonexistent.json"},
                                               {"--frobnicate"}}) {
        Child c = launch(args);
        int status = 0;
        waitpid(c.pid, &status, 0);
        fclose(c.out);
        EXPECT_NE(WEXITSTATUS(status), 0) << args[0];
    }
    // --help prints the usage line first and exits with 0.
    Child help = launch({"--help"});
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, help.out), nullptr);
    EXPECT_EQ(std::string(line).rfind("usage: qxsim", 0), 0u);
    int status = 0;
    waitpid(help.pid, &status, 0);
    fclose(help.out);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
