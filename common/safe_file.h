// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and writes for documents. A write goes to a temporary file in the
// target's folder, is flushed to disk and only then renamed over the target, so a failed
// or interrupted save leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Returns true on success; otherwise `error` says why (the target is untouched). A new file gets
// the permissions the umask gives, a replaced one keeps its own.
bool WriteFileSafely(const std::string &path, std::string_view bytes, std::string &error);

// A file written a slice at a time, for documents too large to hold twice, the way
// WriteFileSafely writes one: into a temporary file beside the target, which only Commit()
// puts in the target's place. Until then the target is as it was; a file not committed is
// removed when the OutputFile goes.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Each returns true on success; otherwise `error` says why, and the target is untouched.
    bool Open(const std::string &path, std::string &error);
    bool Write(std::string_view bytes, std::string &error);
    // Flushes the file to disk and renames it over the target.
    bool Commit(std::string &error);

private:
    void Discard();

    std::string m_path;  // the target, links followed
    std::string m_temp;
    std::intptr_t m_handle = -1;  // a descriptor, or a Windows handle
};

// Whether WriteFileSafely could write `path` now (its folder exists and takes a new file, and
// `path` is no folder); otherwise `error` says why. Lets a long job refuse before it starts.
bool CheckWritable(const std::string &path, std::string &error);

// Reads the whole file into `bytes`; otherwise `error` says why.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);

// A file read from its start a slice at a time, for documents too large to hold twice.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Opens a file (no folder); otherwise `error` says why.
    bool Open(const std::string &path, std::string &error);
    // The file's size when it was opened.
    std::uint64_t Size() const { return m_size; }
    // Reads up to `size` bytes into `into` and sets `got` (0 at the end); otherwise `error`
    // says why.
    bool Read(char *into, std::size_t size, std::size_t &got, std::string &error);

private:
    std::string m_path;
    std::intptr_t m_handle = -1;  // a descriptor, or a Windows handle
    std::uint64_t m_size = 0;
};
