// A burst memory of 30 bursts of 1,000 measurements read by the driver from the simulated
// family instrument at 19200 baud, every byte taking its time on the line. The wire time of
// the bytes that went both ways is the floor; the ratio says what the driver, the library
// and the two ends add to it, and the driver's CPU time says how much of the machine the
// read takes while it waits on the line.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include "qx50com.h"
#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qxsim/simulator.h"

namespace {

constexpr int baud = 19200;
constexpr double limit = 1.05;
constexpr int bursts = 30;
constexpr int measurements = 1000;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Measurements around 12 mOhm with four decimals, as a 10 mA burst holds them.
nlohmann::json fullMemory()
{
    nlohmann::json memory = nlohmann::json::array();
    for (int b = 0; b < bursts; ++b) {
        std::vector<std::string> values;
        for (int i = 0; i < measurements; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f MOHM", 12.0 + 0.0001 * ((i * 37 + b) % 5000));
            values.push_back(text);
        }
        memory.push_back({{"values", values}, {"current", "MA10"}});
    }
    return {{"bursts", memory}};
}

}  // namespace

int main()
{
    qxsim::Options options;
    options.model = "QX62";
    options.pace = true;
    options.fixture = fullMemory();
    qxsim::Simulator sim(options);
    sim.start();
    QX50CommSetPortDevice(1, sim.devicePath().c_str());
    if (const int32_t rc = QX50CommOpen(1, baud, 'n', 8, 1, 'n'); rc != 0) {
        std::fprintf(stderr, "bench_burst_read: cannot open the simulator (%d)\n", rc);
        return 1;
    }
    QX50CommSetTargetQX6x();

    std::vector<int> all(bursts);
    std::iota(all.begin(), all.end(), 0);
    sim.clearReceived();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    const BurstsRead read = ReadBursts(kQX62, all);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = threadCpuSeconds() - cpuStart;
    const std::size_t bytes = sim.received().size() + sim.sent().size();
    QX50CommClose();

    if (!read.Complete() || read.bursts.size() != bursts ||
        read.bursts.back()->Count() != measurements) {
        std::fprintf(stderr, "bench_burst_read: the read failed: %s\n", read.failure.c_str());
        return 1;
    }
    const double wire = static_cast<double>(bytes) * 10.0 / baud;
    const double ratio = seconds / wire;
    std::printf("burst memory read (QX62, %d bursts of %d measurements)\n", bursts, measurements);
    std::printf("  time taken  %8.3f s\n  wire time   %8.3f s  (%zu bytes both ways x 10 bits / "
                "%d)\n",
                seconds, wire, bytes, baud);
    std::printf("  ratio       %8.3f  (limit %.2f: %s)\n", ratio, limit,
                ratio <= limit ? "met" : "EXCEEDED");
    std::printf("  driver CPU  %8.3f s  on the calling thread, library included (%.2f %% of the "
                "wire time)\n",
                cpu, 100.0 * cpu / wire);
    return 0;
}
