#include "command.h"
#include "d50_output.h"
#include "file_type.h"

#include "common/safe_file.h"
#include "qx50/text_export.h"

#include <cstdio>
#include <iostream>

namespace kcli {

int cmdExport(const GlobalOptions &, const std::vector<std::string> &args)
{
    std::string file, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 >= args.size())
                return usageError("export", "-o needs a file name");
            out = args[++i];
        } else if (file.empty()) {
            file = args[i];
        } else {
            return usageError("export", "takes one document");
        }
    }
    if (file.empty())
        return usageError("export", "needs a .d50 document");

    CQX50Doc doc;
    if (!openD50("export", file, doc))
        return 1;
    // The document's bytes as they are: the export is no place for a code-page change.
    const std::string text = ExportText(doc, fileTitle(file));
    if (out.empty()) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            std::cerr << "kelvane-cli export: cannot write the standard output\n";
            return 1;
        }
        return 0;
    }
    std::string error;
    if (!WriteFileSafely(out, text, error)) {
        std::cerr << "kelvane-cli export: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kcli
