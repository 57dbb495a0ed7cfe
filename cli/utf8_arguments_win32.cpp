// SPDX-License-Identifier: GPL-3.0-or-later
#if defined(_WIN32)
#include "utf8_arguments.h"

#include <windows.h>

#include <shellapi.h>

#include "common/utf8_path.h"

namespace kcli {

std::vector<std::string> Utf8Arguments(int argc, char **argv)
{
    int count = 0;
    // Takes the arguments from the wide command line rather than from argv.
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Should the wide command line fail to split, the narrow argv is used as it is.
    if (wide == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
    // The array from CommandLineToArgvW is one LocalAlloc block, which LocalFree releases.
    LocalFree(wide);
    return arguments;
}

void UseUtf8Console()
{
    SetConsoleOutputCP(CP_UTF8);
    // The progress line of long reads rewrites itself with the terminal's control sequences.
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails when stderr is a file or a pipe, and the mode is then left alone.
    if (GetConsoleMode(errors, &mode))
        SetConsoleMode(errors, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

}  // namespace kcli
#endif
