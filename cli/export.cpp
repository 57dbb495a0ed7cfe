#include "command.h"
#include "d50_output.h"
#include "file_type.h"

#include "common/safe_file.h"
#include "qx50/text_export.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace kcli {

namespace {

struct ExportArguments {
    std::string file;
    std::string out;
};

int exportText(const std::string &file, const std::string &out)
{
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

}  // namespace

void addExport(CLI::App &app, const GlobalOptions &)
{
    auto a = std::make_shared<ExportArguments>();
    CLI::App *command = addCommand(app, "export", "write the text export of a QX50 document",
                                   [a] { return exportText(a->file, a->out); });
    command->add_option("FILE.d50", a->file, "the document")->required();
    command->add_option("-o,--output", a->out, "the text file (the standard output without it)")
        ->option_text("OUT");
}

}  // namespace kcli
