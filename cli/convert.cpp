#include "command.h"
#include "d50_output.h"
#include "file_type.h"
#include "qx6_commands.h"

#include "common/safe_file.h"

#include <iostream>
#include <memory>

namespace kcli {

namespace {

int convertD50(const std::string &in, const std::string &out)
{
    CQX50Doc doc;
    if (!openD50("convert", in, doc))
        return 1;
    const std::string ext = fileExtension(out);
    std::string error;
    bool saved = false;
    if (ext == ".d50")
        saved = doc.SaveFile(out, error);
    else if (ext == ".csv")
        saved = WriteFileSafely(out, d50Csv(doc), error);
    else if (ext == ".json")
        saved = WriteFileSafely(out, d50Json(doc), error);
    else
        return unsupportedFileType("convert", out);
    if (!saved) {
        std::cerr << "kelvane-cli convert: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

void addConvert(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App *command =
        addCommand(app, "convert", "save a document again, or as .csv or .json", [&options, a] {
            const auto &[in, out] = *a;
            const std::string ext = fileExtension(in);
            if (ext == ".d50")
                return convertD50(in, out);
            if (ext == ".qx6")
                return convertQx6(options, in, out);
            return unsupportedFileType("convert", in);
        });
    command->add_option("IN", a->first, "a .d50 or .qx6 document")->required();
    command
        ->add_option("OUT", a->second,
                     "the file to write: the same kind of document, .csv or .json")
        ->required();
}

}  // namespace kcli
