// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "d50_output.h"
#include "document_stream.h"
#include "file_type.h"
#include "qx6_commands.h"

#include "common/archive.h"

#include <iostream>
#include <memory>

namespace kcli {

namespace {

// The hint that unsupportedOutput prints when OUT names a kind that a .d50 input cannot be written
// as.
constexpr std::string_view kToOption = "--to d50|qx6|csv|json";

// The option values live in a shared_ptr that the callback captures, so the strings the options
// write into outlive addConvert's frame.
struct ConvertArguments {
    std::string in;
    std::string out;
    std::string kind;
    std::string to;
};

// `format` is OUT's kind with its dot, as documentKind gives it. A .d50 going to a named file is
// saved by SaveFile. A .d50 going to "-", or any CSV or JSON, is built in memory and then written
// by writeDocument. For example, "out.json" gives ".json", which goes to d50Json.
int convertD50(const std::string &in, const std::string &out, const std::string &format)
{
    CQX50Doc doc;
    if (!openD50("convert", in, doc))
        return 1;
    // This check runs after the input has been opened, so a broken input is reported before a
    // wrong output kind. A .qx6 output is refused here.
    if (format != ".d50" && format != ".csv" && format != ".json")
        return unsupportedOutput("convert", out, kToOption);
    std::string error;
    bool saved = false;
    if (format == ".d50" && !isStandardStream(out)) {
        saved = doc.SaveFile(out, error);
    } else {
        std::string bytes;
        try {
            bytes = format == ".d50" ? doc.Serialize() : format == ".csv" ? d50Csv(doc) : d50Json(doc);
            saved = writeDocument(out, bytes, error);
        } catch (const ArchiveError &e) {
            error = std::string("cannot write the document: ") + e.what();
        }
    }
    if (!saved) {
        std::cerr << "kelvane-cli convert: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

void addConvert(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<ConvertArguments>();
    CLI::App *command =
        addCommand(app, "convert", "save a document again, or as .csv or .json", [&options, a] {
            // The kind comes from the file's extension unless --kind or --to gives it. A "-"
            // without the option gives an empty kind, which matches no branch and ends in
            // unsupportedInput.
            const std::string kind = documentKind(a->in, a->kind);
            const std::string format = documentKind(a->out, a->to);
            if (kind == ".d50")
                return convertD50(a->in, a->out, format);
            if (kind == ".qx6")
                return convertQx6(options, a->in, a->out, format);
            return unsupportedInput("convert", a->in);
        });
    command->add_option("IN", a->in, "a .d50 or .qx6 document, - for the standard input")
        ->required();
    command
        ->add_option("OUT", a->out,
                     "the file to write: the same kind of document, .csv or .json; - for the "
                     "standard output")
        ->required();
    addKindOption(*command, "--kind", a->kind, {"d50", "qx6"},
                  "the kind of IN, which the standard input has no name to tell");
    addKindOption(*command, "--to", a->to, {"d50", "qx6", "csv", "json"},
                  "what to write, for the standard output or a name that does not tell it");
}

}  // namespace kcli
