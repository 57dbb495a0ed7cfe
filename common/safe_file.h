// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and writes for documents. A write goes to a temporary file in the
// target's folder, is flushed to disk and only then renamed over the target, so a failed
// or interrupted save leaves the previous file as it was.
#pragma once

#include <string>
#include <string_view>

// Returns true on success; otherwise `error` says why (the target is untouched). A new file gets
// the permissions the umask gives, a replaced one keeps its own.
bool WriteFileSafely(const std::string &path, std::string_view bytes, std::string &error);

// Whether WriteFileSafely could write `path` now (its folder exists and takes a new file, and
// `path` is no folder); otherwise `error` says why. Lets a long job refuse before it starts.
bool CheckWritable(const std::string &path, std::string &error);

// Reads the whole file into `bytes`; otherwise `error` says why.
bool ReadFileBytes(const std::string &path, std::string &bytes, std::string &error);
