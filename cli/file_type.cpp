#include "file_type.h"

#include "common/utf8_path.h"

#include <cctype>
#include <iostream>

namespace kcli {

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

int unsupportedFileType(std::string_view command, const std::string &path)
{
    std::cerr << "kelvane-cli " << command << ": " << path << ": unsupported file type \""
              << fileExtension(path) << "\"\n";
    return 2;
}

}  // namespace kcli
