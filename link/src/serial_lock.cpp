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
#include <sys/stat.h>
#include <unistd.h>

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

bool hasOpen(const std::string &pid, const std::string &device)
{
    std::string folder = "/proc/" + pid + "/fd";
    DIR *fds = opendir(folder.c_str());
    if (fds == nullptr)
        return false;
    bool found = false;
    while (dirent *entry = readdir(fds)) {
        char target[PATH_MAX];
        ssize_t n = readlinkat(dirfd(fds), entry->d_name, target, sizeof target);
        if (n > 0 &&
            device.compare(0, std::string::npos, target, static_cast<std::size_t>(n)) == 0) {
            found = true;
            break;
        }
    }
    closedir(fds);
    return found;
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
    DIR *proc = opendir("/proc");
    if (proc == nullptr)
        return {};
    PortHolder holder;
    while (dirent *entry = readdir(proc)) {
        if (!isNumber(entry->d_name) || !hasOpen(entry->d_name, real))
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

std::string UucpLock::lockPath(const std::string &device) const
{
    // Devices in sub-folders of /dev keep their folder, as other programs name them:
    // /dev/pts/3 is "pts_3".
    std::string name = realDevice(device);
    if (name.rfind("/dev/", 0) == 0) {
        name.erase(0, 5);
        for (char &c : name)
            if (c == '/')
                c = '_';
    } else {
        name.erase(0, name.rfind('/') + 1);
    }
    return folder_ + "/LCK.." + name;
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

    const std::string path = lockPath(device);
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
    // One stale lock is removed and the link tried again; a second failure is someone else's
    // fresh lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (link(temporary.c_str(), path.c_str()) == 0) {
            held_ = path;
            break;
        }
        if (errno != EEXIST)
            break;
        int owner = lockOwner(readSmallFile(path));
        if (owner > 0 && alive(owner)) {
            holder_ = {owner, programOf(owner)};
            result = EBUSY;
            break;
        }
        // A stale lock that is not ours to remove stops nobody: we go on without one.
        if (unlink(path.c_str()) != 0 && errno != ENOENT)
            break;
    }
    unlink(temporary.c_str());
    return result;
}

void UucpLock::release()
{
    if (held_.empty())
        return;
    if (lockOwner(readSmallFile(held_)) == getpid())
        unlink(held_.c_str());
    held_.clear();
}

}  // namespace qx50
