#include "command.h"
#include "file_type.h"
#include "qx6_commands.h"

namespace kcli {

int cmdDescribe(const GlobalOptions &options, const std::vector<std::string> &args)
{
    if (args.empty() || args.size() > 2)
        return usageError("describe", "takes a file and, optionally, the path of an element in it");
    const std::string &file = args[0];
    const std::string path = args.size() > 1 ? args[1] : std::string();
    if (fileExtension(file) == ".qx6")
        return describeQx6(options, file, path);
    return unsupportedFileType("describe", file);
}

}  // namespace kcli
