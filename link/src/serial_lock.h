// Lock files of the UUCP convention, which the other serial programs of the system honour,
// and the program that holds a busy device.
#pragma once

#include <string>

namespace qx50 {

struct PortHolder {
    int pid = 0;  // 0: unknown
    std::string program;
};

// The name the kernel gives the process's program (/proc/<pid>/comm); empty when it is gone or
// hidden from us.
std::string programOf(int pid);

// A process that has `device` open, found among the open files the system lets us see.
PortHolder findHolder(const std::string &device);

class UucpLock {
public:
    // `folder` is where lock files live; without it, or without the right to write there, the
    // system keeps no lock files for us and a device is not locked.
    explicit UucpLock(std::string folder = "/var/lock");
    ~UucpLock();
    UucpLock(const UucpLock &) = delete;
    UucpLock &operator=(const UucpLock &) = delete;

    // 0 when the device is ours, else an errno number: EBUSY while a live process holds its
    // lock (holder() names it).
    int acquire(const std::string &device);
    // Removes the lock file, unless someone else has taken it over.
    void release();
    const PortHolder &holder() const { return holder_; }

    // "LCK..ttyUSB0" for the device a path leads to (a /dev/serial/by-id link included).
    std::string lockPath(const std::string &device) const;

private:
    std::string folder_;
    std::string held_;
    PortHolder holder_;
};

}  // namespace qx50
