// A whole instrument memory, 99 objects of 99 tests, read object by object through the link
// library from the simulator at 19200 baud with every byte taking its time on the line. The
// wire time of the bytes that went both ways is the floor; the library should add next to
// nothing to it. What it adds is mostly the time both ends take to wake up for each exchange,
// so a busy machine shows a higher ratio.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "full_memory.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

namespace {

constexpr int baud = 19200;
constexpr double limit = 1.10;  // measured time / wire time

// What the calling thread itself spent, in the library and the loop around it: the part of
// the time taken that is not waiting for the line or for the other end to wake up.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    qxsim::Simulator sim(options);
    sim.setMemory(FullMemory(objects));
    sim.start();
    QX50CommSetPortDevice(1, sim.devicePath().c_str());
    if (int32_t rc = QX50CommOpen(1, baud, 'n', 8, 1, 'n'); rc != 0) {
        std::fprintf(stderr, "bench_memory_read: cannot open the simulator (%d)\n", rc);
        return 1;
    }
    sim.clearReceived();

    std::vector<uint8_t> records(QX50_MAX_TESTS * QX50_TEST_RECORD_SIZE);
    long read = 0;
    auto start = std::chrono::steady_clock::now();
    double cpuStart = threadCpuSeconds();
    for (int object = 1; object <= objects; ++object) {
        int32_t count = 0;
        int32_t rc = QX50GetObjetAllTestsEx(records.data(), object, QX50_MAX_TESTS, &count);
        if (rc != 0) {
            std::fprintf(stderr, "bench_memory_read: object %d: result %d\n", object, rc);
            QX50CommClose();
            return 1;
        }
        read += count;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = threadCpuSeconds() - cpuStart;
    std::size_t bytes = sim.received().size() + sim.sent().size();
    QX50CommClose();

    double wire = static_cast<double>(bytes) * 10.0 / baud;
    double ratio = seconds / wire;
    std::printf("memory read: %ld records of %d objects at %d baud\n", read, objects, baud);
    std::printf(
        "  time taken  %9.2f s\n  wire time   %9.2f s  (%zu bytes both ways x 10 bits / %d)\n",
        seconds, wire, bytes, baud);
    std::printf("  ratio       %9.3f  (limit %.2f: %s)\n", ratio, limit,
                ratio <= limit ? "met" : "EXCEEDED");
    std::printf("  library CPU %9.2f s  on the calling thread (%.1f %% of the wire time)\n", cpu,
                100.0 * cpu / wire);
    // The ratio is the result; the run itself failed only when the memory could not be read.
    return 0;
}
