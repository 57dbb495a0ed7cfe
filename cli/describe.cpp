// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "file_type.h"
#include "qx6_commands.h"

#include <memory>

namespace kcli {

namespace {

// The arguments are held in a shared_ptr captured by the callback, so the option targets stay
// alive after addDescribe returns.
struct DescribeArguments {
    std::string file;
    std::string path;
    std::string kind;
};

}  // namespace

void addDescribe(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<DescribeArguments>();
    CLI::App *command = addCommand(
        app, "describe", "print the description of an element of a QX6x document", [&options, a] {
            // Only .qx6 is accepted. Another extension, or "-" without --kind, goes to
            // unsupportedInput with "--kind qx6" as the hint: status 2 for the standard input, 1
            // for a named file.
            if (documentKind(a->file, a->kind) == ".qx6")
                return describeQx6(options, a->file, a->path);
            return unsupportedInput("describe", a->file, "--kind qx6");
        });
    command->add_option("FILE.qx6", a->file, "the document, - for the standard input")
        ->required();
    addKindOption(*command, "--kind", a->kind, {"qx6"},
                  "the kind of FILE, which the standard input has no name to tell");
    // PATH is optional. When it is left out it stays empty, which the help text gives as the root.
    command->add_option("PATH", a->path,
                        "the element: folder names joined by '/' (the root "
                        "without it)");
}

}  // namespace kcli
