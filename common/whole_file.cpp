// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files, read and written through the slice-at-a-time files of each system.
#include "common/safe_file.h"

bool WriteFileSafely(const std::string &path, std::string_view bytes, std::string &error)
{
    OutputFile file;
    // Each step runs only when the one before it succeeded, so Commit is reached only after the
    // whole write. error keeps the first failure's text.
    return file.Open(path, error) && file.Write(bytes, error) && file.Commit(error);
}

bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error)
{
    InputFile file;
    if (!file.Open(path, error))
        return false;
    std::string data;
    // Size only sizes the reservation. The loop itself reads until a read returns zero bytes.
    data.reserve(static_cast<std::size_t>(file.Size()));
    char buffer[65536];
    std::size_t got = 0;
    do {
        if (!file.Read(buffer, sizeof buffer, got, error))
            return false;
        data.append(buffer, got);
    } while (got != 0);
    // bytes is left untouched on any failure; it receives the data only once a read has reached
    // the end.
    bytes = std::move(data);
    return true;
}
