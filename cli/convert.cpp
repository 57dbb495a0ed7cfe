#include "command.h"
#include "d50_output.h"
#include "file_type.h"
#include "qx6_commands.h"

#include "common/safe_file.h"

#include <iostream>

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

int cmdConvert(const GlobalOptions &options, const std::vector<std::string> &args)
{
    if (args.size() != 2)
        return usageError("convert", "takes an input and an output file");
    const std::string ext = fileExtension(args[0]);
    if (ext == ".d50")
        return convertD50(args[0], args[1]);
    if (ext == ".qx6")
        return convertQx6(options, args[0], args[1]);
    return unsupportedFileType("convert", args[0]);
}

}  // namespace kcli
