// SPDX-License-Identifier: GPL-3.0-or-later
// Another program, running until the test is done with it.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

class ChildProcess {
public:
    // Returns once the program runs under its own name instead of ours, which the system only
    // gives it a moment after the spawn returns.
    explicit ChildProcess(std::vector<std::string> argv)
    {
        std::vector<char *> args;
        for (std::string &a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
            throw std::runtime_error("cannot start " + argv[0]);
        const std::string ours = programOf(getpid());
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             programOf(pid) == ours && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Ends it and collects it; its number then names no process.
    void stop()
    {
        if (running_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            running_ = false;
        }
    }
    // Waits for it to end by itself: its exit status, -1 when a signal ended it.
    int wait()
    {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return -1;
        running_ = false;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid = 0;

private:
    static std::string programOf(pid_t process)
    {
        std::string name;
        std::getline(std::ifstream("/proc/" + std::to_string(process) + "/comm"), name);
        return name;
    }


    bool running_ = true;
};
