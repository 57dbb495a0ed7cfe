// SPDX-License-Identifier: GPL-3.0-or-later
// A burst memory of 30 bursts of 1,000 measurements read at 19200 baud from the paced
// simulator twice: by the driver alone on the session thread (the floor the program can
// reach), then through the program's read path (session thread, progress dialog with Cancel).
// Both are reported against the wire time of the bytes that went both ways, with the
// driver's own CPU time. A heartbeat timer on the user-interface thread measures the longest
// time it did not answer during each read: the driver's read gives the machine's own.
#include "framework/instrument_session.h"
#include "qx50com.h"
#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qx6x/ui/burst_transfer.h"
#include "qxsim/simulator.h"
#include "ui_heartbeat.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kBaud = 19200;
constexpr double kLimit = 1.05;       // time taken / wire time
constexpr qint64 kStallLimitMs = 16;  // longest user-interface silence: one frame
constexpr int kMeasurements = 1000;

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Measurements around 12 mOhm with four decimals, as a 10 mA burst holds them.
nlohmann::json FullMemory(int bursts)
{
    nlohmann::json memory = nlohmann::json::array();
    for (int b = 0; b < bursts; ++b) {
        std::vector<std::string> values;
        for (int i = 0; i < kMeasurements; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f MOHM", 12.0 + 0.0001 * ((i * 37 + b) % 5000));
            values.push_back(text);
        }
        memory.push_back({{"values", values}, {"current", "MA10"}});
    }
    return {{"bursts", memory}};
}

struct Run {
    double seconds = 0;
    double wire = 0;
    double cpu = 0;  // on the session thread
    std::size_t bytes = 0;
    qint64 silence = 0;
    bool ok = false;
};

void Report(const char *what, const Run &run)
{
    const double ratio = run.seconds / run.wire;
    std::printf("%s\n  time taken  %8.3f s\n  wire time   %8.3f s  (%zu bytes both ways x 10 bits "
                "/ %d)\n  ratio       %8.4f  (limit %.2f: %s)\n  driver CPU  %8.3f s on the "
                "session thread (%.2f %% of the wire time)\n  longest user-interface silence "
                "%lld ms\n",
                what, run.seconds, run.wire, run.bytes, kBaud, ratio, kLimit,
                ratio <= kLimit ? "met" : "EXCEEDED", run.cpu, 100.0 * run.cpu / run.wire,
                static_cast<long long>(run.silence));
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int bursts = argc > 1 ? std::atoi(argv[1]) : 30;
    if (bursts < 1 || bursts > 1000) {
        std::fprintf(stderr, "usage: bench_burst_read [BURSTS 1..1000]\n");
        return 2;
    }
    qxsim::Options options;
    options.model = "QX62";
    options.pace = true;
    options.fixture = FullMemory(bursts);
    qxsim::Simulator sim(options);
    sim.start();

    CInstrumentSession session;
    session.SetPortDevice(1, QString::fromStdString(sim.devicePath()));
    if (const int32_t rc = session.Open(1, kBaud); rc != 0) {
        std::fprintf(stderr, "bench_burst_read: cannot open the simulator (%d)\n", rc);
        return 1;
    }
    session.Call([] {
        QX50CommSetTargetQX6x();
        return 0;
    });
    std::vector<int> all(static_cast<std::size_t>(bursts));
    std::iota(all.begin(), all.end(), 0);
    const std::vector<std::int64_t> counts(all.size(), kMeasurements);

    // The heartbeat runs through both reads, so that both share the same background load.
    UiHeartbeat heartbeat;

    auto measure = [&](const std::function<BurstsRead()> &read) {
        Run run;
        sim.clearReceived();
        double cpuStart = 0;
        session.Call([&cpuStart] {
            cpuStart = ThreadCpuSeconds();
            return 0;
        });
        heartbeat.Restart();
        const auto start = std::chrono::steady_clock::now();
        const BurstsRead result = read();
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.silence = heartbeat.LongestMs();
        session.Call([&run, cpuStart] {
            run.cpu = ThreadCpuSeconds() - cpuStart;
            return 0;
        });
        run.bytes = sim.received().size() + sim.sent().size();
        run.wire = static_cast<double>(run.bytes) * 10.0 / kBaud;
        run.ok = result.Complete() && result.bursts.size() == all.size() &&
                 result.bursts.back()->Count() == kMeasurements;
        return run;
    };
    const Run driver = measure([&] {
        BurstsRead read;
        session.Call([&] {
            read = ReadBursts(kQX62, all);
            return 0;
        });
        return read;
    });
    const Run program =
        measure([&] { return ReadBurstsWithProgress(nullptr, session, kQX62, all, counts); });
    heartbeat.Stop();
    session.Call([] { return QX50CommClose(); });
    if (!driver.ok || !program.ok) {
        std::fprintf(stderr, "bench_burst_read: a read failed\n");
        return 1;
    }

    std::printf("%d bursts of %d measurements, QX62 at %d baud\n", bursts, kMeasurements, kBaud);
    Report("driver alone on the session thread", driver);
    Report("program's read path (session thread, progress dialog, Cancel polled)", program);
    std::printf("program's share over the driver: %+.4f of the wire time\n",
                (program.seconds - driver.seconds) / program.wire);
    // A loaded machine keeps the heartbeat waiting even while the program only waits for the
    // line; the read must add no silence of its own beyond that.
    const bool ok = program.seconds / program.wire <= kLimit &&
                    program.silence <= std::max(kStallLimitMs, driver.silence);
    std::printf("user-interface silence: %lld ms during the program's read, %lld ms during the "
                "driver's (limit %lld ms, or the machine's own)\n%s\n",
                static_cast<long long>(program.silence), static_cast<long long>(driver.silence),
                static_cast<long long>(kStallLimitMs), ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
