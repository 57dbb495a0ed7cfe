// SPDX-License-Identifier: GPL-3.0-or-later
// A whole instrument memory, 99 objects of 99 tests, read object by object through the link
// library from the simulator at 19200 baud with every byte taking its time on the line. The
// wire time of the bytes that went both ways is the floor; the library should add next to
// nothing to it. What it adds is mostly the time both ends take to wake up for each exchange,
// so a busy machine shows a higher ratio.
#include <cstdio>
#include <cstdlib>

#include "timed_memory_read.h"

namespace {

constexpr int baud = 19200;
constexpr double limit = 1.10;  // measured time / wire time

}  // namespace

int main(int argc, char **argv)
{
    int objects = argc > 1 ? std::atoi(argv[1]) : QX50_MAX_OBJECTS;
    if (objects < 1 || objects > QX50_MAX_OBJECTS) {
        std::fprintf(stderr, "usage: bench_memory_read [OBJECTS 1..99]\n");
        return 2;
    }
    qxsim::Options options;
    options.pace = true;
    TimedMemoryRead run = TimeMemoryRead("bench_memory_read", options, objects, baud);
    if (!run.ok)
        return 1;
    double wire = static_cast<double>(run.wireBytes) * 10.0 / baud;
    double ratio = run.seconds / wire;
    std::printf("memory read: %ld records of %d objects at %d baud\n", run.records, objects, baud);
    std::printf(
        "  time taken  %9.2f s\n  wire time   %9.2f s  (%zu bytes both ways x 10 bits / %d)\n",
        run.seconds, wire, run.wireBytes, baud);
    std::printf("  ratio       %9.3f  (limit %.2f: %s)\n", ratio, limit,
                ratio <= limit ? "met" : "EXCEEDED");
    std::printf("  library CPU %9.2f s  on the calling thread (%.1f %% of the wire time)\n",
                run.cpuSeconds, 100.0 * run.cpuSeconds / wire);
    // The ratio is the result; the run itself failed only when the memory could not be read.
    return 0;
}
