// SPDX-License-Identifier: LGPL-3.0-or-later
#if defined(_WIN32)
#include "platform.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "port.h"
#include "win32_text.h"

namespace qx50 {

namespace {

// The Win32 error behind the last errno number the port reported, so that its text is the
// system's own rather than that of a representative code.
DWORD &lastWin32Error()
{
    static DWORD code = ERROR_SUCCESS;
    return code;
}

DWORD representativeWin32Error(int error)
{
    switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EBUSY:
    case EACCES: return ERROR_ACCESS_DENIED;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENODEV: return ERROR_DEVICE_NOT_CONNECTED;
    case ENOTTY: return ERROR_INVALID_FUNCTION;
    case ETIMEDOUT: return ERROR_SEM_TIMEOUT;
    default: return ERROR_GEN_FAILURE;
    }
}

}  // namespace

int errnoOfWin32(unsigned long code)
{
    lastWin32Error() = code;
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    // A port that another program has open is refused as access denied.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY: return EBUSY;
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED: return ENODEV;
    // Communications calls on something that is no communications port.
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED: return ENOTTY;
    case ERROR_SEM_TIMEOUT: return ETIMEDOUT;
    default: return EIO;
    }
}

std::string defaultDevice(int port)
{
    return "COM" + std::to_string(port);
}

std::string systemErrorText(int error)
{
    DWORD code = lastWin32Error();
    if (code == ERROR_SUCCESS || errnoOfWin32(code) != error)
        code = representativeWin32Error(error);
    lastWin32Error() = code;
    wchar_t *message = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&message), 0, nullptr);
    std::string text = n > 0 ? utf8FromWide(std::wstring_view(message, n)) : std::string();
    LocalFree(message);
    // The system's sentence ends with a period and a line end; ours are phrases.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '.'))
        text.pop_back();
    if (text.empty())
        text = std::strerror(error);
    return text;
}

char environmentDecimalSeparator()
{
    wchar_t decimal[8] = {};
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    return n == 2 && decimal[0] > L' ' && decimal[0] < 0x7F ? static_cast<char>(decimal[0]) : '.';
}

}  // namespace qx50
#endif
