// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of every burst of a family document of 30 bursts of 100 000 measurements
// (what `kelvane-cli stats` and the family list compute), against loading the same file in the
// same run: at most a fifth of the load.
#include "family_bench.h"
#include "qx6x/burst_stats.h"
#include "qx6x/rep.h"

#include <filesystem>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *kBench = "bench_stats";
constexpr int kBursts = 30;
constexpr int kMeasurements = 100000;
constexpr int kRounds = 5;
constexpr double kLimit = 0.2;

}  // namespace

int main()
{
    CQX6xDoc doc;
    AddBursts(doc, kBursts, [](CBurst &burst, int b) {
        burst.measDelay = 0.1;
        std::vector<double> values(kMeasurements);
        for (int i = 0; i < kMeasurements; ++i)
            values[i] = 1e-5 + 1e-9 * ((i * 7919 + b) % 1000);
        // A few lost measurements, as a damaged transfer leaves them.
        values[b * 1000] = std::numeric_limits<double>::quiet_NaN();
        burst.SetMeasurements(std::move(values), std::vector<std::uint8_t>(kMeasurements, 3),
                              std::vector<std::uint8_t>(kMeasurements, 4));
    });
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_stats_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bursts.qx6").string();
    std::string error;
    if (!doc.Save(path, error))
        Fail(kBench, error);

    std::unique_ptr<CQX6xDoc> loaded;
    const double load = BestSeconds(kRounds, [&] {
        loaded = std::make_unique<CQX6xDoc>();
        if (!loaded->Load(path, error))
            Fail(kBench, error);
    });
    std::filesystem::remove_all(dir);

    std::size_t counted = 0;
    const double stats = BestSeconds(kRounds, [&] {
        counted = 0;
        const CRep &root = loaded->Root();
        for (std::size_t i = 0; i < root.GetCount(); ++i)
            if (const auto *burst = dynamic_cast<const CBurst *>(root.GetAt(i)))
                counted += SummariseBurst(*burst).values.Count();
    });
    if (counted != static_cast<std::size_t>(kBursts) * (kMeasurements - 1))
        Fail(kBench, "the statistics counted " + std::to_string(counted) + " measurements");

    const double ratio = stats / load;
    std::printf("Statistics of %d bursts x %d measurements\n", kBursts, kMeasurements);
    std::printf("  load       %8.2f ms (reference)\n", load * 1e3);
    std::printf("  statistics %8.2f ms  ratio %5.2f (limit %.1f) %s\n", stats * 1e3, ratio, kLimit,
                ratio <= kLimit ? "ok" : "OVER THE LIMIT");
    return ratio <= kLimit ? 0 : 1;
}
