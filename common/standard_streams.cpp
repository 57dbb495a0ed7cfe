// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/standard_streams.h"

#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

void useBinaryMode(std::FILE *stream)
{
#if defined(_WIN32)
    _setmode(_fileno(stream), _O_BINARY);
#else
    (void)stream;
#endif
}

}  // namespace

bool ReadStandardInput(std::string &bytes, std::string &error)
{
    useBinaryMode(stdin);
    bytes.clear();
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) != 0)
        bytes.append(buffer, n);
    // fread returns 0 both at end of file and on a failure, so ferror tells the two apart.
    if (std::ferror(stdin)) {
        error = "cannot read the standard input";
        return false;
    }
    return true;
}

bool WriteStandardOutput(std::string_view bytes, std::string &error)
{
    // Output already buffered in text mode is flushed before the mode changes, so it goes out
    // under the mode it was written for.
    std::fflush(stdout);
    useBinaryMode(stdout);
    // A short write fails, and so does a final flush that fails. Data may sit in the buffer until
    // that flush, which is where a closed pipe or full disk shows up.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        error = "cannot write the standard output";
        return false;
    }
    return true;
}
