// SPDX-License-Identifier: LGPL-3.0-or-later
#if defined(_WIN32)
#include <windows.h>

#include "platform.h"
#include "qx50com.h"
#include "win32_text.h"

namespace qx50 {

namespace {

// Looks up the module that contains QX50ComGetDllName, which is this library and not the host
// program. It takes no reference, so no FreeLibrary is owed. A failed lookup leaves null.
HMODULE libraryModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&QX50ComGetDllName), &module);
    return module;
}

}  // namespace

std::string libraryFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    // When the path does not fit, GetModuleFileNameW truncates it and returns the buffer size, so
    // n equal to the size means grow and retry: MAX_PATH, then twice that, and so on until n is
    // smaller.
    for (;;) {
        const DWORD n = GetModuleFileNameW(libraryModule(), path.data(),
                                           static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Either slash ends the folder part, since Windows paths accept both.
    const std::size_t slash = path.find_last_of(L"\\/");
    return utf8FromWide(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

void *libraryBase()
{
    return libraryModule();
}

}  // namespace qx50
#endif
