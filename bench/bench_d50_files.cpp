// Saving and opening a full QX50 document (99 objects of 99 tests), against reading the
// same file's bytes into memory in the same run.
#include "common/safe_file.h"
#include "qx50/document.h"
#include "qx50/instrument_records.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double medianSeconds(int runs, const std::function<void()> &body)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

CQX50Doc fullDocument()
{
    std::vector<std::uint8_t> records(99 * kInstrumentTestRecordSize);
    for (std::size_t t = 0; t < 99; ++t) {
        std::uint8_t *r = records.data() + t * kInstrumentTestRecordSize;
        r[0] = static_cast<std::uint8_t>(t + 1);
        r[1] = static_cast<std::uint8_t>(0x85 | ((t % 7 + 1) << 4));
        r[2] = 0x23;
        r[3] = 0x8A;
        r[4] = static_cast<std::uint8_t>(t);
        r[8] = 0xD0;
        r[9] = 0x07;
        r[12] = 0x89;
        r[13] = 0x01;
        r[16] = static_cast<std::uint8_t>(t * 7);
        r[17] = static_cast<std::uint8_t>(t % 0xF0);
    }
    CQX50Doc doc;
    for (int o = 1; o <= 99; ++o)
        doc.AddObjectFromRecords("Object  n\xB0" + std::to_string(o), static_cast<std::uint8_t>(o),
                                 records.data(), 99);
    for (std::size_t o = 0; o < 99; ++o)
        for (std::size_t t = 0; t < 99; t += 3)
            doc.ReplaceTest(o, t,
                            "joint " + std::to_string(t) + " checked after repair of the busbar");
    return doc;
}

}  // namespace

int main()
{
    char pattern[] = "/tmp/kelvane-bench-d50-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return 1;
    const std::string dir = pattern;
    const std::string path = dir + "/full.d50";
    CQX50Doc doc = fullDocument();
    std::string error;
    if (!doc.SaveFile(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int runs = 15;
    std::string bytes;
    const double read = medianSeconds(runs, [&] {
        if (!ReadFileBytes(path, bytes, error))
            std::abort();
    });
    const double save = medianSeconds(runs, [&] {
        if (!doc.SaveFile(path, error))
            std::abort();
    });
    const double serialize = medianSeconds(runs, [&] { bytes = doc.Serialize(); });
    CQX50Doc loaded;
    const double open = medianSeconds(runs, [&] {
        if (!loaded.OpenFile(path, error))
            std::abort();
    });
    std::printf("d50 file of 99 objects x 99 tests: %zu bytes\n", bytes.size());
    std::printf("  read bytes  %9.3f ms (reference)\n", read * 1e3);
    std::printf("  open        %9.3f ms  ratio %6.1f\n", open * 1e3, open / read);
    std::printf("  save        %9.3f ms  ratio %6.1f (temporary file, fsync, rename)\n", save * 1e3,
                save / read);
    std::printf("  serialize   %9.3f ms  ratio %6.1f (in memory)\n", serialize * 1e3,
                serialize / read);
    std::filesystem::remove_all(dir);
    return loaded.GetObjects() == doc.GetObjects() ? 0 : 1;
}
