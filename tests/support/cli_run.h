// SPDX-License-Identifier: GPL-3.0-or-later
// Runs kelvane-cli in the C locale (a point as decimal separator) and collects what it
// printed and its exit status.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeWholeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs kelvane-cli with the locale variables of `environment` only ("LANG=de_DE.UTF-8").
inline CliResult runCliIn(const std::string &environment, const std::string &arguments)
{
    const std::string errFile =
        std::filesystem::temp_directory_path() / ("kelvane-cli-err-" + std::to_string(::getpid()));
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANG " + environment + " '" +
                                KELVANE_CLI "' " + arguments + " 2>'" + errFile + "'";
    CliResult r;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.out.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readWholeFile(errFile);
    std::filesystem::remove(errFile);
    return r;
}

inline CliResult runCli(const std::string &arguments)
{
    return runCliIn("LC_ALL=C", arguments);
}

// The text of a PDF file as poppler's pdftotext lays it out, pages separated by form feeds.
inline std::string pdfText(const std::string &path)
{
    std::string text;
    FILE *pipe = ::popen(("pdftotext -layout '" + path + "' -").c_str(), "r");
    if (pipe == nullptr)
        return text;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), n);
    ::pclose(pipe);
    return text;
}

class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/kelvane-cli-test-XXXXXX";
        m_path = ::mkdtemp(pattern) ? pattern : "";
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string operator/(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
