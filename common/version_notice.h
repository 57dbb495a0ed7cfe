// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version and licence as every executable of the project states them: the
// --version texts and the About box. KELVANE_VERSION_TEXT comes from the build (kelvane_version).
#pragma once

#include <string>
#include <string_view>

inline constexpr const char *kCopyrightLine = "Copyright (C) ZARN Applications";
inline constexpr const char *kLicenceLine =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.";
inline constexpr const char *kFreeSoftwareLines =
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";

// "<program> <version>", then the copyright, the licence and the warranty, one per line, without
// a line end after the last.
inline std::string VersionNotice(std::string_view program)
{
    std::string text(program);
    text.append(" " KELVANE_VERSION_TEXT);
    for (const char *line : {kCopyrightLine, kLicenceLine, kFreeSoftwareLines})
        text.append("\n").append(line);
    return text;
}
