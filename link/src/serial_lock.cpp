// SPDX-License-Identifier: LGPL-3.0-or-later
#include "serial_lock.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace qx50 {

namespace {

std::string realDevice(const std::string &device)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(device.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : device;
}

std::string readSmallFile(const std::string &path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[128];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The lock's owner: ASCII digits as everyone writes them today (what follows them, such as the
// program and host names some add, is not ours to judge), or the binary number of the oldest
// programs; 0 when the file names no process.
int lockOwner(const std::string &content)
{
    std::size_t i = content.find_first_not_of(" \t");
    if (i != std::string::npos && content[i] >= '0' && content[i] <= '9') {
        long pid = 0;
        for (; i < content.size() && content[i] >= '0' && content[i] <= '9' && pid <= INT_MAX; ++i)
            pid = pid * 10 + (content[i] - '0');
        return pid <= INT_MAX ? static_cast<int>(pid) : 0;
    }
    if (content.size() == sizeof(int)) {
        int pid = 0;
        std::memcpy(&pid, content.data(), sizeof pid);
        return pid > 0 ? pid : 0;
    }
    return 0;
}

// The lock files that the locks of this process hold now. A file in our name that none of them
// holds was left by an earlier open (or by an earlier process of the same number, as after a
// restart): it holds nothing.
std::mutex heldMutex;
std::set<std::string> &heldByUs()
{
    static std::set<std::string> held;
    return held;
}

bool heldHere(const std::string &path)
{
    std::lock_guard<std::mutex> guard(heldMutex);
    return heldByUs().count(path) != 0;
}

bool alive(int pid)
{
    return kill(pid, 0) == 0 || errno == EPERM;
}

bool isNumber(const char *name)
{
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

}  // namespace

// The process that holds an flock() lock on the device, as /proc/locks lists it: "1: FLOCK
// ADVISORY WRITE 1234 00:1b:3 0 EOF", the file by the major and minor number (hexadecimal) of
// its file system and its inode. 0 when there is none.
int flockOwner(const std::string &device)
{
    struct stat node;
    if (stat(device.c_str(), &node) != 0)
        return 0;
    FILE *locks = std::fopen("/proc/locks", "re");
    if (locks == nullptr)
        return 0;
    int owner = 0;
    char line[256];
    while (owner == 0 && std::fgets(line, sizeof line, locks) != nullptr) {
        char kind[16] = {};
        int pid = 0;
        unsigned devMajor = 0, devMinor = 0;
        unsigned long inode = 0;
        // Waiters are listed after "->" and hold nothing.
        if (std::sscanf(line, "%*d: %15s %*s %*s %d %x:%x:%lu", kind, &pid, &devMajor, &devMinor,
                        &inode) == 5 &&
            std::strcmp(kind, "FLOCK") == 0 && pid > 0 && devMajor == major(node.st_dev) &&
            devMinor == minor(node.st_dev) && inode == node.st_ino)
            owner = pid;
    }
    std::fclose(locks);
    return owner;
}

namespace {

// The number of a pseudo-terminal's slave (/dev/pts/3 is 3), -1 for any other device.
int ptyIndex(const std::string &device)
{
    const std::string folder = "/dev/pts/";
    if (device.rfind(folder, 0) != 0 || !isNumber(device.c_str() + folder.size()))
        return -1;
    return std::atoi(device.c_str() + folder.size());
}

// The pseudo-terminal whose master descriptor `fd` of process `pid` is, as its fdinfo says
// ("tty-index:\t3"); -1 when it says none.
int ttyIndexOf(const std::string &pid, const char *fd)
{
    const std::string info = readSmallFile("/proc/" + pid + "/fdinfo/" + fd);
    const std::size_t at = info.find("tty-index:");
    if (at == std::string::npos)
        return -1;
    return std::atoi(info.c_str() + at + 10);
}

enum class Use { None, Device, OtherEnd };

// How process `pid` uses the device: not at all, as a program that has it open, or as the other
// end of its pseudo-terminal.
Use useOf(const std::string &pid, const std::string &device, int index)
{
    const std::string folder = "/proc/" + pid + "/fd";
    DIR *fds = opendir(folder.c_str());
    if (fds == nullptr)
        return Use::None;
    Use use = Use::None;
    while (dirent *entry = readdir(fds)) {
        char target[PATH_MAX];
        ssize_t n = readlinkat(dirfd(fds), entry->d_name, target, sizeof target - 1);
        if (n <= 0)
            continue;
        target[n] = '\0';
        if (device == target) {
            use = Use::Device;
        } else if (index >= 0 &&
                   (std::strcmp(target, "/dev/ptmx") == 0 ||
                    std::strcmp(target, "/dev/pts/ptmx") == 0) &&
                   ttyIndexOf(pid, entry->d_name) == index) {
            use = Use::OtherEnd;
            break;
        }
    }
    closedir(fds);
    return use;
}

}  // namespace

std::string programOf(int pid)
{
    std::string comm = readSmallFile("/proc/" + std::to_string(pid) + "/comm");
    while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\0'))
        comm.pop_back();
    return comm;
}

PortHolder findHolder(const std::string &device)
{
    const std::string real = realDevice(device);
    const int index = ptyIndex(real);
    // The lock names the process that took it; a child that kept the descriptor may hold it
    // now that process is gone, and is found by its open files.
    if (const int owner = flockOwner(real);
        owner > 0 && useOf(std::to_string(owner), real, index) == Use::Device)
        return {owner, programOf(owner)};
    DIR *proc = opendir("/proc");
    if (proc == nullptr)
        return {};
    PortHolder holder;
    while (dirent *entry = readdir(proc)) {
        if (!isNumber(entry->d_name) || useOf(entry->d_name, real, index) != Use::Device)
            continue;
        holder.pid = std::atoi(entry->d_name);
        holder.program = programOf(holder.pid);
        break;
    }
    closedir(proc);
    return holder;
}

UucpLock::UucpLock(std::string folder) : folder_(std::move(folder)) {}

UucpLock::~UucpLock()
{
    release();
}

std::vector<std::string> UucpLock::lockPaths(const std::string &device) const
{
    // Devices in sub-folders of /dev keep their folder in lockdev's name, /dev/pts/3 being
    // "pts_3", and lose it in the name cu gives them, "3": both are taken, so that either kind
    // of program finds the device locked.
    const std::string real = realDevice(device);
    const std::string base = real.substr(real.rfind('/') + 1);
    std::vector<std::string> paths;
    if (real.rfind("/dev/", 0) == 0) {
        std::string name = real.substr(5);
        for (char &c : name)
            if (c == '/')
                c = '_';
        paths.push_back(folder_ + "/LCK.." + name);
    }
    if (paths.empty() || paths.front() != folder_ + "/LCK.." + base)
        paths.push_back(folder_ + "/LCK.." + base);
    return paths;
}

int UucpLock::take(const std::string &temporary, const std::string &path)
{
    // One stale lock is removed and the link tried again; a second failure is someone else's
    // fresh lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (link(temporary.c_str(), path.c_str()) == 0) {
            held_.push_back(path);
            std::lock_guard<std::mutex> guard(heldMutex);
            heldByUs().insert(path);
            return 0;
        }
        if (errno != EEXIST)
            return 0;
        int owner = lockOwner(readSmallFile(path));
        const bool ours = owner == getpid();
        if (owner > 0 && (ours ? heldHere(path) : alive(owner))) {
            holder_ = {owner, programOf(owner)};
            return EBUSY;
        }
        // A stale lock that is not ours to remove stops nobody: we go on without one.
        if (unlink(path.c_str()) != 0 && errno != ENOENT)
            return 0;
    }
    return 0;
}

int UucpLock::acquire(const std::string &device)
{
    holder_ = {};
    release();
    // A device that is not there is not locked: its open fails and says so.
    struct stat folder, node;
    if (stat(folder_.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        access(folder_.c_str(), W_OK | X_OK) != 0 || stat(device.c_str(), &node) != 0)
        return 0;

    char content[16];
    std::snprintf(content, sizeof content, "%10d\n", static_cast<int>(getpid()));
    // Written whole under a name of our own, then linked in: nobody meets a half-written lock,
    // and the link fails when another program got there first.
    const std::string temporary = folder_ + "/LTMP." + std::to_string(getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return 0;
    bool written = ::write(fd, content, 11) == 11;
    // Others read our lock whatever our umask.
    fchmod(fd, 0644);
    ::close(fd);
    if (!written) {
        unlink(temporary.c_str());
        return 0;
    }

    int result = 0;
    for (const std::string &path : lockPaths(device))
        if ((result = take(temporary, path)) != 0)
            break;
    unlink(temporary.c_str());
    // A device locked under one of its names is not ours under the other either.
    if (result != 0)
        release();
    return result;
}

void UucpLock::release()
{
    for (const std::string &path : held_) {
        {
            std::lock_guard<std::mutex> guard(heldMutex);
            heldByUs().erase(path);
        }
        if (lockOwner(readSmallFile(path)) == getpid())
            unlink(path.c_str());
    }
    held_.clear();
}

}  // namespace qx50
