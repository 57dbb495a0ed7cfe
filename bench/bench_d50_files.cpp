// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening a full QX50 document (99 objects of 99 tests), against reading the
// same file's bytes into memory in the same run.
#include "common/safe_file.h"
#include "full_document.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main()
{
    // mkdtemp fills in the XXXXXX of pattern in place and creates the directory; if it cannot, the
    // run ends with exit code 1 before anything is written.
    char pattern[] = "/tmp/kelvane-bench-d50-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return 1;
    const std::string dir = pattern;
    const std::string path = dir + "/full.d50";
    CQX50Doc doc = FullDocument();
    std::string error;
    // This first save makes the file exist before the timed reads and opens; every later failure
    // aborts instead.
    if (!doc.SaveFile(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int runs = 15;
    std::string bytes;
    // Plain byte reading is the reference: open, save and serialize are each printed divided by
    // it.
    const double read = MedianSeconds(runs, [&] {
        if (!ReadFileBytes(path, bytes, error))
            std::abort();
    });
    const double save = MedianSeconds(runs, [&] {
        if (!doc.SaveFile(path, error))
            std::abort();
    });
    // This overwrites bytes, so the size printed below is that of Serialize's output rather than
    // of the last read.
    const double serialize = MedianSeconds(runs, [&] { bytes = doc.Serialize(); });
    CQX50Doc loaded;
    const double open = MedianSeconds(runs, [&] {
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
    // Open is the last timed step, so loaded holds the file as last opened, and the exit code says
    // whether its objects equal the saved ones.
    return loaded.GetObjects() == doc.GetObjects() ? 0 : 1;
}
