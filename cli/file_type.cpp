// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_type.h"

#include "common/utf8_path.h"

#include <cctype>
#include <iostream>

namespace kcli {

// Only the last path element is searched, so a dot in a folder name does not count. The result is
// lowercase and keeps its dot: "Data.D50" gives ".d50". "README" gives an empty result, and so
// does ".profile", because a dot at position 0 starts the name rather than an extension.
std::string fileExtension(const std::string &path)
{
    const std::string name = fileTitle(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string ext = name.substr(dot);
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string fileTitle(const std::string &path)
{
    // The system's own separators: "\\" too on Windows, a character of the name elsewhere.
    return Utf8FromPath(PathFromUtf8(path).filename());
}

std::string documentKind(const std::string &path, const std::string &kind)
{
    // A --kind value wins and gets a leading dot, so "qx6" becomes ".qx6". A "-" without it gives
    // an empty kind, which no command matches.
    if (!kind.empty())
        return "." + kind;
    return path == "-" ? std::string() : fileExtension(path);
}

// The allowed kinds are joined with "|" for the help text, for example "d50|qx6". IsMember refuses
// any other value while the arguments are parsed.
void addKindOption(CLI::App &command, const std::string &option, std::string &kind,
                   const std::vector<std::string> &kinds, const std::string &help)
{
    std::string text;
    for (const std::string &k : kinds)
        text += (text.empty() ? "" : "|") + k;
    command.add_option(option, kind, help)->check(CLI::IsMember(kinds))->option_text(text);
}

namespace {

// `stream`: what the messages call the standard stream that "-" stands for here.
void sayUnsupported(std::string_view command, const std::string &path, std::string_view kindOption,
                    std::string_view stream)
{
    // "-" has no extension to quote, so the message asks for the kind option instead.
    if (path == "-")
        std::cerr << "kelvane-cli " << command << ": " << stream
                  << " has no file name to tell the document's kind: add " << kindOption << "\n";
    else
        std::cerr << "kelvane-cli " << command << ": " << path << ": unsupported file type \""
                  << fileExtension(path) << "\"\n";
}

}  // namespace

int unsupportedInput(std::string_view command, const std::string &path,
                     std::string_view kindOption)
{
    sayUnsupported(command, path, kindOption, "the standard input");
    // A missing --kind on the standard input is a usage error and returns 2. An unknown extension
    // on a named file returns 1. unsupportedOutput always returns 2.
    return path == "-" ? 2 : 1;
}

int unsupportedOutput(std::string_view command, const std::string &path,
                      std::string_view kindOption)
{
    sayUnsupported(command, path, kindOption, "the standard output");
    return 2;
}

}  // namespace kcli
