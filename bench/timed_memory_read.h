// SPDX-License-Identifier: GPL-3.0-or-later
// A full-memory read through the link library from a simulator on a pseudo-terminal, object by
// object, timed.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <vector>

#include "full_memory.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

struct TimedMemoryRead {
    bool ok = false;  // false: a message says why on stderr
    long records = 0;
    double seconds = 0;
    // What the calling thread itself spent, in the library and the loop around it: the part of
    // the time taken that is not waiting for the line or for the other end to wake up.
    double cpuSeconds = 0;
    std::size_t wireBytes = 0;  // both ways
};

inline double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `objects` objects of 99 tests each, served as `options` say; `name` prefixes the messages.
inline TimedMemoryRead TimeMemoryRead(const char *name, qxsim::Options options, int objects,
                                      int baud)
{
    TimedMemoryRead result;
    qxsim::Simulator sim(std::move(options));
    sim.setMemory(FullMemory(objects));
    sim.start();
    QX50CommSetPortDevice(1, sim.devicePath().c_str());
    if (int32_t rc = QX50CommOpen(1, baud, 'n', 8, 1, 'n'); rc != 0) {
        std::fprintf(stderr, "%s: cannot open the simulator (%d)\n", name, rc);
        return result;
    }
    sim.clearReceived();

    std::vector<uint8_t> records(QX50_MAX_TESTS * QX50_TEST_RECORD_SIZE);
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ThreadCpuSeconds();
    for (int object = 1; object <= objects; ++object) {
        int32_t count = 0;
        int32_t rc = QX50GetObjetAllTestsEx(records.data(), object, QX50_MAX_TESTS, &count);
        if (rc != 0) {
            std::fprintf(stderr, "%s: object %d: result %d\n", name, object, rc);
            QX50CommClose();
            return result;
        }
        result.records += count;
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpuSeconds = ThreadCpuSeconds() - cpuStart;
    result.wireBytes = sim.received().size() + sim.sent().size();
    QX50CommClose();
    result.ok = true;
    return result;
}
