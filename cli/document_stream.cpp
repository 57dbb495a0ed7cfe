// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_stream.h"

#include "common/safe_file.h"
#include "common/standard_streams.h"

#include <iostream>

namespace kcli {

bool isStandardStream(const std::string &path)
{
    // Only the exact text "-" counts; "./-" still names a file.
    return path == "-";
}

bool readDocument(const std::string &path, std::string &bytes, std::string &error)
{
    return isStandardStream(path) ? ReadStandardInput(bytes, error)
                                  : ReadFileBytes(path, bytes, error);
}

bool writeDocument(const std::string &path, std::string_view bytes, std::string &error)
{
    return isStandardStream(path) ? WriteStandardOutput(bytes, error)
                                  : WriteFileSafely(path, bytes, error);
}

std::string inputName(const std::string &path)
{
    return isStandardStream(path) ? "the standard input" : path;
}

std::string outputName(const std::string &path)
{
    return isStandardStream(path) ? "the standard output" : path;
}

std::ostream &reportStream(const std::string &path)
{
    // When the document itself goes to the standard output, messages go to the standard error so
    // they never mix into its bytes.
    return isStandardStream(path) ? std::cerr : std::cout;
}

}  // namespace kcli
