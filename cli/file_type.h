// File commands choose their format by the file name's extension, whatever its case.
#pragma once

#include <string>
#include <string_view>

namespace kcli {

// The extension with its dot, in lower case ("" when the name has none).
std::string fileExtension(const std::string &path);
// The name without its folder: what the program shows as a document's title.
std::string fileTitle(const std::string &path);
// Prints that the command does not handle files like `path`; returns the exit status.
int unsupportedFileType(std::string_view command, const std::string &path);

}  // namespace kcli
