// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows program run under Wine, its standard input and output on pipes of ours.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

// Where the test build put Wine and the Windows programs (defined by the build).
inline std::string wineLoader()
{
    return WINE_LOADER;
}

// Wine's drive Z: is the root of the Linux file system.
inline std::string windowsPath(const std::string &linuxPath)
{
    std::string path = "Z:" + linuxPath;
    for (char &c : path)
        if (c == '/')
            c = '\\';
    return path;
}

struct WineRun {
    int status = -1;
    std::string out;
    std::string err;
};

class WineProcess {
public:
    // Starts `wine program arguments...`; with `captureError` its standard error is kept too.
    explicit WineProcess(const std::vector<std::string> &command, bool captureError = false)
    {
        // A program that died must fail the test, not end it by a broken pipe.
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2], err[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Otherwise Wine's own messages (and its server's, when it ends) go nowhere.
        if (captureError)
            posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> argv{wineLoader()};
        argv.insert(argv.end(), command.begin(), command.end());
        std::vector<char *> args;
        for (std::string &a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        // The tests' own prefix, quiet; file names reach Wine in UTF-8.
        std::vector<std::string> environment{"WINEPREFIX=" WINE_PREFIX, "WINEDEBUG=-all",
                                             "WINEDLLOVERRIDES=mscoree,mshtml=", "LC_ALL=C.UTF-8"};
        for (char **e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "WINEPREFIX" && name != "WINEDEBUG" && name != "WINEDLLOVERRIDES" &&
                name != "LC_ALL")
                environment.push_back(entry);
        }
        std::vector<char *> env;
        for (std::string &e : environment)
            env.push_back(e.data());
        env.push_back(nullptr);
        const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        if (rc != 0)
            throw std::runtime_error("cannot start " + argv[0]);
        toChild_ = in[1];
        fromChild_ = out[0];
        errors_ = err[0];
    }
    ~WineProcess()
    {
        if (toChild_ >= 0)
            ::close(toChild_);
        if (pid_ > 0 && !collected_) {
            // A program that does not end once its input closes is stopped.
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
                usleep(50000);
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        ::close(fromChild_);
        ::close(errors_);
    }
    WineProcess(const WineProcess &) = delete;
    WineProcess &operator=(const WineProcess &) = delete;

    // Writes one line and returns the one line answered, without its line end; empty when
    // nothing came within the time (Wine's first start in a prefix takes a while).
    std::string call(const std::string &line, std::chrono::seconds patience = std::chrono::seconds(90))
    {
        const std::string sent = line + "\n";
        if (::write(toChild_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
            return {};
        const auto until = std::chrono::steady_clock::now() + patience;
        for (;;) {
            const std::size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string answer = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (!answer.empty() && answer.back() == '\r')
                    answer.pop_back();
                return answer;
            }
            if (!readSome(fromChild_, pending_, until))
                return {};
        }
    }

    // Closes its input and collects everything it writes until it ends.
    WineRun finish(std::chrono::seconds patience = std::chrono::seconds(120))
    {
        ::close(toChild_);
        toChild_ = -1;
        WineRun run;
        run.out = pending_;
        const auto until = std::chrono::steady_clock::now() + patience;
        bool outOpen = true, errOpen = true;
        while ((outOpen || errOpen) && std::chrono::steady_clock::now() < until) {
            if (outOpen)
                outOpen = readSome(fromChild_, run.out, until, 50);
            if (errOpen)
                errOpen = readSome(errors_, run.err, until, 50);
        }
        int raw = 0;
        if (waitpid(pid_, &raw, 0) == pid_) {
            collected_ = true;
            run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        return run;
    }

private:
    // False once the pipe is closed, or when nothing came before `until` (or within `slice`
    // milliseconds when given).
    static bool readSome(int fd, std::string &into, std::chrono::steady_clock::time_point until,
                         int slice = -1)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              until - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int n = poll(&p, 1, slice >= 0 ? slice : static_cast<int>(left));
        if (n == 0)
            return slice >= 0;
        if (n < 0)
            return false;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        into.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = 0;
    int toChild_ = -1;
    int fromChild_ = -1;
    int errors_ = -1;
    bool collected_ = false;
    std::string pending_;
};
