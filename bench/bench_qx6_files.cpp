// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a family document of 30 bursts of 100 000 measurements each,
// against reading the same file's bytes into memory in the same run.
#include "common/safe_file.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kBursts = 30;
constexpr int kMeasurements = 100000;
constexpr int kRounds = 5;
// Loading parses and checks every field; saving also flushes to disk. Both must stay
// within these multiples of a plain read of the file.
constexpr double kLoadLimit = 15.0;
constexpr double kSaveLimit = 60.0;

double BestSeconds(const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void Fail(const std::string &what)
{
    std::fprintf(stderr, "bench_qx6_files: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

int main()
{
    CQX6xDoc doc;
    for (int b = 0; b < kBursts; ++b) {
        auto burst = std::make_unique<CBurst>();
        burst->name = "Burst " + std::to_string(b);
        std::vector<double> values(kMeasurements);
        std::vector<std::uint8_t> units(kMeasurements), decimals(kMeasurements);
        for (int i = 0; i < kMeasurements; ++i) {
            values[i] = 0.001 * (1 + (i * 7919 + b) % 100000);
            units[i] = static_cast<std::uint8_t>(i % 4);
            decimals[i] = static_cast<std::uint8_t>(i % 6);
        }
        burst->SetMeasurements(std::move(values), std::move(units), std::move(decimals));
        doc.Root().Add(std::move(burst));
    }

    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_qx6_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bursts.qx6").string();
    std::string error;

    const double save = BestSeconds([&] {
        if (!doc.Save(path, error))
            Fail(error);
    });
    const double load = BestSeconds([&] {
        CQX6xDoc loaded;
        if (!loaded.Load(path, error))
            Fail(error);
    });
    std::string bytes;
    const double read = BestSeconds([&] {
        if (!ReadFileBytes(path, bytes, error))
            Fail(error);
    });
    std::filesystem::remove_all(dir);

    const double saveRatio = save / read, loadRatio = load / read;
    std::printf(".qx6 of %d bursts x %d measurements, %.1f MB\n", kBursts, kMeasurements,
                bytes.size() / 1e6);
    std::printf("  read bytes %8.2f ms\n", read * 1e3);
    std::printf("  save       %8.2f ms  ratio %6.2f (limit %.0f)\n", save * 1e3, saveRatio,
                kSaveLimit);
    std::printf("  load       %8.2f ms  ratio %6.2f (limit %.0f)\n", load * 1e3, loadRatio,
                kLoadLimit);
    if (saveRatio > kSaveLimit || loadRatio > kLoadLimit)
        Fail("over the limit");
    return 0;
}
