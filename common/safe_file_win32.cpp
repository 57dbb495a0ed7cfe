// SPDX-License-Identifier: GPL-3.0-or-later
#if defined(_WIN32)
#include "common/safe_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>

#include "common/utf8_path.h"

namespace {

std::wstring wide(const std::string &path)
{
    return PathFromUtf8(path).wstring();
}

// The system's message for the last failure, without its closing period and line end.
std::string reason(const std::string &what)
{
    // The code is read first, before any other call can replace it.
    const DWORD code = GetLastError();
    wchar_t *message = nullptr;
    // FormatMessageW allocates the buffer itself, and LocalFree releases it. The system's text
    // ends in a period and a line break, trimmed below; an empty one falls back to the number.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&message), 0, nullptr);
    std::string text =
        n > 0 ? Utf8FromPath(std::filesystem::path(std::wstring(message, n))) : std::string();
    LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '.'))
        text.pop_back();
    if (text.empty())
        text = "system error " + std::to_string(code);
    return what + ": " + text;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    // A root keeps its separator, since "C:" alone would name the drive's current folder.
    // "C:\run.csv" gives "C:\" and "\run.csv" gives "\", while "C:\data\run.csv" gives "C:\data".
    return slash == 0 || (slash == 2 && path[1] == ':') ? path.substr(0, slash + 1)
                                                        : path.substr(0, slash);
}

bool isFolder(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so bytes go at most 16 MiB at a time, and each pass goes
        // on after the bytes actually written.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The temporary file beside `path` that a save writes; INVALID_HANDLE_VALUE with `error` set
// when the folder takes no new file.
HANDLE createTemporary(const std::string &path, std::string &temp, std::string &error)
{
    const std::string folder = folderOf(path);
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a separator, or an existing folder, cannot be written as a file.
    if (name.empty() || isFolder(path)) {
        error = "cannot write " + path + ": it is a folder";
        return INVALID_HANDLE_VALUE;
    }
    static std::atomic<unsigned> serial{0};
    std::random_device random;
    // A folder that already ends in a separator, such as "C:\", takes no second one, so
    // "C:\run.csv" gives a temporary "C:\.run.csv" followed by the two hex numbers.
    const std::string separator = folder.back() == '\\' || folder.back() == '/' ? "" : "\\";
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%x.%x", random(), serial.fetch_add(1));
        temp = folder + separator + "." + name + suffix;
        // CREATE_NEW fails on an existing name, and only that failure draws another name, up to
        // 100 tries. Sharing mode 0 keeps others from opening the file while it is written.
        const HANDLE file = CreateFileW(wide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    error = reason("cannot create a file in " + folder);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool CheckWritable(const std::string &path, std::string &error)
{
    std::string temp;
    const HANDLE file = createTemporary(path, temp, error);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    DeleteFileW(wide(temp).c_str());
    return true;
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Discard()
{
    // Shared by Open, a failed Write and the destructor; -1 marks no open file, so a committed
    // file is left alone.
    if (m_handle == -1)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    DeleteFileW(wide(m_temp).c_str());
    m_handle = -1;
}

bool OutputFile::Open(const std::string &path, std::string &error)
{
    Discard();
    m_path = path;
    const HANDLE file = createTemporary(m_path, m_temp, error);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool OutputFile::Write(std::string_view bytes, std::string &error)
{
    if (m_handle == -1) {
        error = "cannot write " + m_path + ": the file is not open";
        return false;
    }
    if (writeAll(reinterpret_cast<HANDLE>(m_handle), bytes))
        return true;
    error = reason("cannot write " + m_path);
    Discard();
    return false;
}

bool OutputFile::Commit(std::string &error)
{
    if (m_handle == -1) {
        error = "cannot write " + m_path + ": the file is not open";
        return false;
    }
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    // The handle is given up before the flush, so that no later Discard closes it a second time.
    m_handle = -1;
    const bool written = FlushFileBuffers(file);
    // The reason is read before CloseHandle can change the last error.
    const std::string failure = written ? std::string() : reason("cannot write " + m_path);
    CloseHandle(file);
    if (!written) {
        error = failure;
        DeleteFileW(wide(m_temp).c_str());
        return false;
    }
    // The rename reaches the disk before the call returns, so the new file survives a power cut.
    if (!MoveFileExW(wide(m_temp).c_str(), wide(m_path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = reason("cannot replace " + m_path);
        DeleteFileW(wide(m_temp).c_str());
        return false;
    }
    return true;
}

InputFile::~InputFile()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

bool InputFile::Open(const std::string &path, std::string &error)
{
    // A folder is refused by its attributes before CreateFileW, so it gets its own message.
    if (isFolder(path)) {
        error = "cannot read " + path + ": it is a folder";
        return false;
    }
    // Others may keep reading and writing the file meanwhile; the size kept is the one at opening.
    const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = reason("cannot open " + path);
        return false;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        error = reason("cannot read " + path);
        CloseHandle(file);
        return false;
    }
    m_path = path;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    m_size = static_cast<std::uint64_t>(size.QuadPart);
    return true;
}

bool InputFile::Read(char *into, std::size_t size, std::size_t &got, std::string &error)
{
    DWORD n = 0;
    // ReadFile takes a DWORD count, so one call reads at most 1 GiB. `got` is 0 at the end of the
    // file, and the caller reads again for the rest.
    const auto asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(reinterpret_cast<HANDLE>(m_handle), into, asked, &n, nullptr)) {
        error = reason("cannot read " + m_path);
        return false;
    }
    got = n;
    return true;
}
#endif
