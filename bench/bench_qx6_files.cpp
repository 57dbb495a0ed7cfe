// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a family document of 30 bursts of 100 000 measurements each,
// against reading the same file's bytes into memory in the same run; then the peak memory
// of kelvane-cli listing a document of 10 bursts of 1 000 000 measurements, against its size.
#include "family_bench.h"

#include "common/safe_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kBursts = 30;
constexpr int kMeasurements = 100000;
constexpr int kLargeBursts = 10;
constexpr int kLargeMeasurements = 1000000;
constexpr int kRounds = 5;
constexpr const char *kBench = "bench_qx6_files";
// Loading parses and checks every field; saving also flushes to disk. Both must stay
// within these multiples of a plain read of the file.
constexpr double kLoadLimit = 3.0;
constexpr double kSaveLimit = 60.0;
// Opening a document holds its measurements once, as compact as the file, and the file
// itself only a slice at a time.
constexpr double kMemoryLimit = 1.5;

void FillDocument(CQX6xDoc &doc, int bursts, int measurements)
{
    AddBursts(doc, bursts, [measurements](CBurst &burst, int b) {
        std::vector<double> values(static_cast<std::size_t>(measurements));
        std::vector<std::uint8_t> units(values.size()), decimals(values.size());
        for (int i = 0; i < measurements; ++i) {
            values[i] = 0.001 * static_cast<double>(1 + (std::int64_t{i} * 7919 + b) % 100000);
            units[i] = static_cast<std::uint8_t>(i % 4);
            decimals[i] = static_cast<std::uint8_t>(i % 6);
        }
        burst.SetMeasurements(std::move(values), std::move(units), std::move(decimals));
    });
}

// The peak resident memory of `kelvane-cli ls path`, in bytes.
long PeakOfCliListing(const std::string &path)
{
    const std::string cli =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvane-cli").string();
    const pid_t child = ::fork();
    if (child < 0)
        Fail(kBench, "cannot start kelvane-cli");
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            ::_exit(126);
        ::execl(cli.c_str(), cli.c_str(), "ls", path.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        Fail(kBench, cli + " ls " + path + " failed");
    return usage.ru_maxrss * 1024L;
}

}  // namespace

int main()
{
    auto doc = std::make_unique<CQX6xDoc>();
    FillDocument(*doc, kBursts, kMeasurements);

    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_qx6_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bursts.qx6").string();
    std::string error;

    const double save = BestSeconds(kRounds, [&] {
        if (!doc->Save(path, error))
            Fail(kBench, error);
    });
    const double load = BestSeconds(kRounds, [&] {
        CQX6xDoc loaded;
        if (!loaded.Load(path, error))
            Fail(kBench, error);
    });
    std::string bytes;
    const double read = BestSeconds(kRounds, [&] {
        if (!ReadFileBytes(path, bytes, error))
            Fail(kBench, error);
    });
    const std::size_t fileBytes = bytes.size();
    bytes = std::string();
    doc.reset();

    const std::string largePath = (dir / "large.qx6").string();
    {
        CQX6xDoc large;
        FillDocument(large, kLargeBursts, kLargeMeasurements);
        if (!large.Save(largePath, error))
            Fail(kBench, error);
    }
    const auto largeBytes = static_cast<double>(std::filesystem::file_size(largePath));
    const long peak = PeakOfCliListing(largePath);
    std::filesystem::remove_all(dir);

    const double saveRatio = save / read, loadRatio = load / read;
    std::printf(".qx6 of %d bursts x %d measurements, %.1f MB\n", kBursts, kMeasurements,
                fileBytes / 1e6);
    std::printf("  read bytes %8.2f ms\n", read * 1e3);
    std::printf("  save       %8.2f ms  ratio %6.2f (limit %.0f)\n", save * 1e3, saveRatio,
                kSaveLimit);
    std::printf("  load       %8.2f ms  ratio %6.2f (limit %.0f)\n", load * 1e3, loadRatio,
                kLoadLimit);
    const double memoryRatio = static_cast<double>(peak) / largeBytes;
    std::printf("kelvane-cli ls on a .qx6 of %d bursts x %d measurements, %.1f MB\n", kLargeBursts,
                kLargeMeasurements, largeBytes / 1e6);
    std::printf("  peak memory %6.1f MB  ratio %6.2f of the file (limit %.1f)\n", peak / 1e6,
                memoryRatio, kMemoryLimit);
    if (saveRatio > kSaveLimit || loadRatio > kLoadLimit || memoryRatio > kMemoryLimit)
        Fail(kBench, "over the limit");
    return 0;
}
