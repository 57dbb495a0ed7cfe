// SPDX-License-Identifier: GPL-3.0-or-later
#if !defined(_WIN32)
#include "common/safe_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string reason(const std::string &what)
{
    return what + ": " + std::strerror(errno);
}

std::string folderOf(const std::string &path)
{
    // A path without a slash lies in the working folder, and "/x" lies in "/"; "/data/run.csv"
    // gives "/data".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a
        // signal that interrupts it is retried.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A document opened through a symbolic link is saved into the file the link points to:
// renaming over the link itself would cut it and leave that file with the old content.
std::string followLinks(const std::string &path)
{
    struct stat st {};
    // lstat looks at the link itself. Only when the path is a link does realpath resolve it, and a
    // link that cannot be resolved leaves the path unchanged.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char *real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

// The temporary file beside `path` that a save writes, created with the permissions of the file
// it replaces, or those of any new file. The process umask is left alone: other threads create
// files too. -1 with `error` set when the folder takes no new file.
int createTemporary(const std::string &path, std::string &temp, std::string &error)
{
    const std::string folder = folderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    struct stat st {};
    const bool replacing = ::stat(path.c_str(), &st) == 0;
    // An empty name comes from a path ending in a slash, which names a folder too.
    if (name.empty() || (replacing && S_ISDIR(st.st_mode))) {
        error = "cannot write " + path + ": it is a folder";
        return -1;
    }
    static std::atomic<unsigned> serial{0};
    std::random_device random;
    // O_EXCL makes the name belong to this save alone. Only a clash (EEXIST) draws another name,
    // up to 100 tries; any other failure ends the search. "/data/run.csv" gives "/data/.run.csv"
    // followed by a random and a serial number in hex.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%x.%x", random(), serial.fetch_add(1));
        temp = folder + "/." + name + suffix;
        // 0666 takes the umask as any new file does; a replaced file's own permissions need not.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              replacing ? S_IRUSR | S_IWUSR : 0666);
        if (fd >= 0) {
            // fchmod is not masked by the umask, so the replaced file's permission bits (the low
            // twelve of its mode) come back exactly; until then the file is owner-only.
            if (replacing && ::fchmod(fd, st.st_mode & 07777) != 0) {
                error = reason("cannot keep the permissions of " + path);
                ::close(fd);
                ::unlink(temp.c_str());
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    error = reason("cannot create a file in " + folder);
    return -1;
}

}  // namespace

bool CheckWritable(const std::string &path, std::string &error)
{
    std::string temp;
    // Links are followed as a save would follow them. The empty temporary file shows that the
    // folder takes one, and is then removed.
    const int fd = createTemporary(followLinks(path), temp, error);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(temp.c_str());
    return true;
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Discard()
{
    // Open, a failed Write and the destructor share this. A closed or committed file has a handle
    // of -1 and is left alone.
    if (m_handle < 0)
        return;
    ::close(static_cast<int>(m_handle));
    ::unlink(m_temp.c_str());
    m_handle = -1;
}

bool OutputFile::Open(const std::string &requested, std::string &error)
{
    Discard();
    m_path = followLinks(requested);
    m_handle = createTemporary(m_path, m_temp, error);
    return m_handle >= 0;
}

bool OutputFile::Write(std::string_view bytes, std::string &error)
{
    if (m_handle < 0) {
        error = "cannot write " + m_path + ": the file is not open";
        return false;
    }
    if (writeAll(static_cast<int>(m_handle), bytes))
        return true;
    error = reason("cannot write " + m_path);
    Discard();
    return false;
}

bool OutputFile::Commit(std::string &error)
{
    if (m_handle < 0) {
        error = "cannot write " + m_path + ": the file is not open";
        return false;
    }
    const int fd = static_cast<int>(m_handle);
    // The handle is given up first, so that whatever follows, Discard will not touch the temporary
    // file again.
    m_handle = -1;
    const bool written = ::fsync(fd) == 0;
    // The fsync error is put into words before close can change errno. A failing close after a
    // good fsync is reported in its own right.
    const std::string failure = written ? std::string() : reason("cannot write " + m_path);
    if (::close(fd) != 0 && written) {
        error = reason("cannot write " + m_path);
        ::unlink(m_temp.c_str());
        return false;
    }
    if (!written) {
        error = failure;
        ::unlink(m_temp.c_str());
        return false;
    }
    // rename replaces the target in one step within a filesystem, which is why the temporary file
    // sits in the target's folder.
    if (::rename(m_temp.c_str(), m_path.c_str()) != 0) {
        error = reason("cannot replace " + m_path);
        ::unlink(m_temp.c_str());
        return false;
    }
    // The rename itself must reach the disk for the new file to survive a power cut.
    const int dir = ::open(folderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

InputFile::~InputFile()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
}

bool InputFile::Open(const std::string &path, std::string &error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason("cannot open " + path);
        return false;
    }
    struct stat st {};
    // Only regular files are read. `st` stays zeroed when fstat fails, so that case gets the
    // system's reason rather than the folder message.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "cannot read " + path + ": it is a folder"
                                    : reason("cannot read " + path);
        ::close(fd);
        return false;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_path = path;
    m_handle = fd;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool InputFile::Read(char *into, std::size_t size, std::size_t &got, std::string &error)
{
    for (;;) {
        // A signal that interrupts the read is retried; `got` is 0 at the end of the file.
        const ssize_t n = ::read(static_cast<int>(m_handle), into, size);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return true;
        }
        if (errno != EINTR) {
            error = reason("cannot read " + m_path);
            return false;
        }
    }
}
#endif
