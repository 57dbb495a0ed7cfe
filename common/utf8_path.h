// SPDX-License-Identifier: GPL-3.0-or-later
// Our file names are UTF-8 texts. std::filesystem takes them as such on every system, which
// on Windows reaches the wide calls, whatever the ANSI code page.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string &name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path &path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}
