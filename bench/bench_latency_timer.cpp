// SPDX-License-Identifier: GPL-3.0-or-later
// What a USB-serial adapter's latency timer costs a QX50 memory read. The same objects are read
// at 19200 baud, every byte taking its time on the line, three times: straight from the
// simulated instrument, through an adapter with the usual 16 ms timer, and through one in
// low-latency mode (a 1 ms timer, which is what the driver gives when the library asks for it).
// The timer holds back the end of every reply, so it costs once per record exchange; the ratios
// are against the run without an adapter, and the figures are carried over to a full memory.
#include <cstdio>
#include <cstdlib>

#include "timed_memory_read.h"

namespace {

constexpr int baud = 19200;
// In low-latency mode an adapter costs half a millisecond per exchange on average, plus one more
// wake-up of the host for each reply: no more than this against no adapter at all.
constexpr double lowLatencyLimit = 1.15;
constexpr long fullMemory = long{QX50_MAX_OBJECTS} * QX50_MAX_TESTS;

}  // namespace

int main(int argc, char **argv)
{
    int objects = argc > 1 ? std::atoi(argv[1]) : 5;
    if (objects < 1 || objects > QX50_MAX_OBJECTS) {
        std::fprintf(stderr, "usage: bench_latency_timer [OBJECTS 1..99, default 5]\n");
        return 2;
    }
    struct Run {
        const char *what;
        int timerMs;
        TimedMemoryRead read;
    } runs[] = {{"no adapter", 0, {}}, {"16 ms timer", 16, {}}, {"1 ms, low latency", 1, {}}};
    for (Run &run : runs) {
        qxsim::Options options;
        options.pace = true;
        options.latencyTimer = std::chrono::milliseconds(run.timerMs);
        run.read = TimeMemoryRead("bench_latency_timer", options, objects, baud);
        if (!run.read.ok)
            return 1;
    }
    const TimedMemoryRead &none = runs[0].read;
    std::printf("memory read behind a USB adapter: %ld records of %d objects at %d baud\n",
                none.records, objects, baud);
    for (const Run &run : runs)
        std::printf("  %-18s %8.2f s  %6.2f ms per record  ratio %6.3f\n", run.what,
                    run.read.seconds, 1000.0 * run.read.seconds / static_cast<double>(none.records),
                    run.read.seconds / none.seconds);
    const double perRecord16 =
        (runs[1].read.seconds - none.seconds) / static_cast<double>(none.records);
    const double perRecord1 =
        (runs[2].read.seconds - none.seconds) / static_cast<double>(none.records);
    const double full = none.seconds / static_cast<double>(none.records) * fullMemory;
    std::printf("  full memory (%ld records): %.0f s without an adapter, %.0f s with the 16 ms "
                "timer, %.0f s in low-latency mode: low latency saves %.0f s\n",
                fullMemory, full, full + perRecord16 * fullMemory, full + perRecord1 * fullMemory,
                (perRecord16 - perRecord1) * fullMemory);
    const double lowRatio = runs[2].read.seconds / none.seconds;
    std::printf("  low-latency ratio %.3f (limit %.2f: %s)\n", lowRatio, lowLatencyLimit,
                lowRatio <= lowLatencyLimit ? "met" : "EXCEEDED");
    return 0;
}
