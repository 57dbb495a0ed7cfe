// SPDX-License-Identifier: LGPL-3.0-or-later
// UTF-8 on our side, UTF-16 on the side of the wide Windows calls.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qx50 {

// The first call, with no output buffer, asks for the length and the second fills it; the length
// is passed explicitly, so no terminator is counted, and a failed conversion (n of 0 or less)
// gives an empty string.
inline std::wstring wideFromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), n);
    return wide;
}

inline std::string utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Same two-step pattern the other way round: size first, then fill, with an empty result when
    // the text will not convert.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

}  // namespace qx50
