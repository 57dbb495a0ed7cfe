// SPDX-License-Identifier: GPL-3.0-or-later
// Family configurations moved by the command driver through the link library to and from the
// simulated instrument at 19200 baud, every byte taking its time on the line: a complete send,
// its read back, and a read of all six memories of a QX62. The wire time of the bytes that
// went both ways is the floor; the ratio says what the driver, the library and the two ends
// waking up for each of the many short exchanges add to it. The one wait that is part of the
// protocol, the 2 seconds after the last line of the "MEM_RT?" list when the instrument holds
// fewer than ten values, is measured on its own.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include "qx50com.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_link.h"
#include "qxsim/simulator.h"

namespace {

constexpr int baud = 19200;
constexpr double limit = 1.10;  // time taken / wire time, for the send

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Run {
    double seconds = 0;
    double cpu = 0;
    double wire = 0;
    std::size_t bytes = 0;
    bool ok = false;
};

Run measure(qxsim::Simulator &sim, const std::function<bool()> &transfer)
{
    sim.clearReceived();
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    run.ok = transfer();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = threadCpuSeconds() - cpuStart;
    run.bytes = sim.received().size() + sim.sent().size();
    run.wire = static_cast<double>(run.bytes) * 10.0 / baud;
    return run;
}

void report(const char *what, const Run &run, bool limited)
{
    const double ratio = run.seconds / run.wire;
    std::printf(
        "%s\n  time taken  %7.3f s\n  wire time   %7.3f s  (%zu bytes both ways x 10 bits / %d)\n",
        what, run.seconds, run.wire, run.bytes, baud);
    if (limited)
        std::printf("  ratio       %7.3f  (limit %.2f: %s)\n", ratio, limit,
                    ratio <= limit ? "met" : "EXCEEDED");
    else
        std::printf("  ratio       %7.3f\n", ratio);
    std::printf("  driver CPU  %7.3f s  on the calling thread, library included (%.1f %% of the "
                "wire time)\n",
                run.cpu, 100.0 * run.cpu / run.wire);
}

// A configuration with every command at work: limits, relative measurement, compensation,
// the Ohm/km display and the difference function.
CQX6x fullConfiguration()
{
    CQX6x c("Bench");
    c.current = 4;
    c.range = 5;
    c.mode = 1;
    c.measCount = 250;
    c.memoryOn = 1;
    c.alarmsOn = 1;
    c.lim2Value = 1.5e-05;
    c.relMode = 1;
    c.r0Source = 1;
    c.clamp = 1;
    c.tempMeas = 1;
    c.rtIndex = 3;
    c.tempSource = 1;
    c.metal = 2;
    c.perKmOn = 1;
    c.differenceOn = 1;
    return c;
}

bool open(qxsim::Simulator &sim)
{
    sim.start();
    QX50CommSetPortDevice(1, sim.devicePath().c_str());
    if (const int32_t rc = QX50CommOpen(1, baud, 'n', 8, 1, 'n'); rc != 0) {
        std::fprintf(stderr, "bench_config_transfer: cannot open the simulator (%d)\n", rc);
        return false;
    }
    QX50CommSetTargetQX6x();
    return true;
}

}  // namespace

int main()
{
    qxsim::Options options;
    options.model = "QX62";
    options.pace = true;
    CQX6x sent = fullConfiguration();
    CQX6x read;
    CQX6x readShort;
    Run send, readBack, memories, shortList;
    {
        qxsim::Simulator sim(options);
        if (!open(sim))
            return 1;
        send = measure(sim, [&] { return CQX6xLink(&sent).SendConfiguration() == 1; });
        readBack = measure(sim, [&] { return CQX6xLink(&read).ReadConfiguration() == 1; });
        memories = measure(sim, [] {
            const ConfigurationsRead all = ReadInstrumentConfigurations(kQX62);
            return all.failure.empty() && all.configurations.size() == 6;
        });
        QX50CommClose();
    }
    {
        options.fixture = {{"rtMemory", {"1 OHM", "2 OHM", "3 OHM"}}};
        qxsim::Simulator sim(options);
        if (!open(sim))
            return 1;
        shortList = measure(sim, [&] { return CQX6xLink(&readShort).ReadConfiguration() == 1; });
        QX50CommClose();
    }
    if (!send.ok || !readBack.ok || !memories.ok || !shortList.ok ||
        read.measCount != sent.measCount || read.current != sent.current) {
        std::fprintf(stderr, "bench_config_transfer: a transfer failed\n");
        return 1;
    }
    report("configuration send (QX62, 19 checked commands)", send, true);
    report("configuration read back (ten Rt values: the list ends without a wait)", readBack,
           false);
    report("six memories of a QX62 read", memories, false);
    std::printf("end of a shorter Rt list (three values)\n  wait after the last line %6.3f s  "
                "(time taken %.3f s less its wire time %.3f s)\n",
                shortList.seconds - shortList.wire, shortList.seconds, shortList.wire);
    return 0;
}
