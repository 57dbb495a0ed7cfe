#include "command.h"
#include "file_type.h"
#include "qx6_commands.h"

#include <memory>

namespace kcli {

void addDescribe(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App *command = addCommand(
        app, "describe", "print the description of an element of a QX6x document", [&options, a] {
            const auto &[file, path] = *a;
            if (fileExtension(file) == ".qx6")
                return describeQx6(options, file, path);
            return unsupportedFileType("describe", file);
        });
    command->add_option("FILE.qx6", a->first, "the document")->required();
    command->add_option("PATH", a->second,
                        "the element: folder names joined by '/' (the root "
                        "without it)");
}

}  // namespace kcli
