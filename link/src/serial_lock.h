// SPDX-License-Identifier: LGPL-3.0-or-later
// Lock files of the UUCP convention, which the other serial programs of the system honour,
// and the program that holds a busy device.
#pragma once

#include <string>
#include <vector>

namespace qx50 {

struct PortHolder {
    int pid = 0;  // 0: unknown
    std::string program;
};

// The name the kernel gives the process's program (/proc/<pid>/comm); empty when it is gone or
// hidden from us.
std::string programOf(int pid);

// The process that holds `device`: the one with its flock() lock, else one that has it open
// among the processes the system lets us see. The other end of a pseudo-terminal (a simulator,
// a terminal window) has its device open too but takes nothing from us, so it does not count.
PortHolder findHolder(const std::string &device);

// The process that holds an flock() lock on `device`, as /proc/locks lists it; 0 for none.
int flockOwner(const std::string &device);

class UucpLock {
public:
    // `folder` is where lock files live; without it, or without the right to write there, the
    // system keeps no lock files for us and a device is not locked.
    explicit UucpLock(std::string folder = "/var/lock");
    ~UucpLock();
    UucpLock(const UucpLock &) = delete;
    UucpLock &operator=(const UucpLock &) = delete;

    // 0 when the device is ours, else an errno number: EBUSY while a live process holds its
    // lock, or another lock of this process does (holder() names it). A lock file in our own
    // name that no lock of ours holds is stale, as is one whose process is gone.
    int acquire(const std::string &device);
    // Removes the lock file, unless someone else has taken it over.
    void release();
    const PortHolder &holder() const { return holder_; }

    // "LCK..ttyUSB0" for the device a path leads to (a /dev/serial/by-id link included);
    // "LCK..pts_3" and "LCK..3" for /dev/pts/3, the names the two conventions give it.
    std::vector<std::string> lockPaths(const std::string &device) const;

private:
    // Links `temporary` in as the lock `path`: 0, or EBUSY with holder_ set.
    int take(const std::string &temporary, const std::string &path);

    std::string folder_;
    std::vector<std::string> held_;
    PortHolder holder_;
};

}  // namespace qx50
