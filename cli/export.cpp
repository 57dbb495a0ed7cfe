// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "d50_output.h"
#include "document_stream.h"
#include "file_type.h"

#include "common/codepage.h"
#include "qx50/text_export.h"

#include <iostream>
#include <memory>

namespace kcli {

namespace {

struct ExportArguments {
    std::string file;
    // The default "-" sends the text to the standard output when -o is not given.
    std::string out = "-";
    std::string encoding;
};

int exportText(const ExportArguments &a)
{
    CQX50Doc doc;
    if (!openD50("export", a.file, doc))
        return 1;
    // A file gets the document's own bytes, as the program writes it; a terminal or a pipe reads
    // UTF-8 like every other text of kelvane-cli.
    const std::string encoding =
        !a.encoding.empty() ? a.encoding : isStandardStream(a.out) ? "utf-8" : "windows-1252";
    // The title comes from the input's file name; for the standard input it is "-".
    std::string text = ExportText(doc, fileTitle(a.file));
    // ExportText gives Windows-1252 text, so it is converted only when UTF-8 is wanted.
    if (encoding == "utf-8")
        text = Cp1252ToUtf8(text);
    std::string error;
    if (!writeDocument(a.out, text, error)) {
        std::cerr << "kelvane-cli export: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Export never touches the instrument, so the global options are not used.
void addExport(CLI::App &app, const GlobalOptions &)
{
    auto a = std::make_shared<ExportArguments>();
    CLI::App *command = addCommand(app, "export", "write the text export of a QX50 document",
                                   [a] { return exportText(*a); });
    command->add_option("FILE.d50", a->file, "the document, - for the standard input")->required();
    command
        ->add_option("-o,--output", a->out,
                     "the text file (the standard output without it, or with -)")
        ->option_text("OUT");
    command
        ->add_option("--encoding", a->encoding,
                     "the text's encoding (default: utf-8 on the standard output, windows-1252 in "
                     "a file, as the program writes it)")
        ->check(CLI::IsMember({"utf-8", "windows-1252"}))
        ->option_text("utf-8|windows-1252");
}

}  // namespace kcli
