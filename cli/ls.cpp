// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "d50_output.h"
#include "document_stream.h"
#include "file_type.h"
#include "qx6_commands.h"

#include "common/codepage.h"
#include "qx50/list_columns.h"

#include <charconv>
#include <iostream>
#include <memory>

namespace kcli {

namespace {

// These fields receive FILE, INSIDE and --kind. They are shared with the command's action, which
// reads them after parsing.
struct LsArguments {
    std::string file;
    std::string inside;
    std::string kind;
};

// The columns are joined with tabs, and the whole row is converted from code page 1252 to UTF-8 at
// once, ending with a newline.
std::string listRow(const CTest &t)
{
    std::string row;
    for (const std::string &column : ListColumnTexts(t)) {
        if (!row.empty())
            row += '\t';
        row += column;
    }
    return Cp1252ToUtf8(row) + '\n';
}

// Without an object number, each object prints as "name<TAB>test count". With one, the text must
// be a decimal number from 1 to the number of objects.
int lsD50(const std::string &file, const std::string &object)
{
    CQX50Doc doc;
    if (!openD50("ls", file, doc))
        return 1;
    const std::vector<CDut> &objects = doc.GetObjects();
    if (object.empty()) {
        for (const CDut &o : objects)
            std::cout << Cp1252ToUtf8(o.GetName()) << '\t' << o.GetTestCount() << '\n';
        return 0;
    }
    std::size_t position = 0;
    // from_chars must consume the whole text, so "2a" is rejected. "0" and any number above the
    // object count are rejected by the range test, and the message gives the count.
    const auto [end, ec] = std::from_chars(object.data(), object.data() + object.size(), position);
    if (ec != std::errc() || end != object.data() + object.size() || position < 1 ||
        position > objects.size()) {
        std::cerr << "kelvane-cli ls: " << inputName(file) << ": no object " << object
                  << " (the document holds " << objects.size() << " object(s), numbered from 1)\n";
        return 1;
    }
    // Objects are numbered from 1 on the command line but indexed from 0 in the vector.
    for (const CTest &t : objects[position - 1].GetTests())
        std::cout << listRow(t);
    return 0;
}

}  // namespace

void addLs(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<LsArguments>();
    CLI::App *command =
        addCommand(app, "ls", "list the objects or tests of a document", [&options, a] {
            // The kind comes from --kind when it is given, else from FILE's extension. Any other
            // kind goes to unsupportedInput, which returns 1, or 2 for "-".
            const std::string kind = documentKind(a->file, a->kind);
            if (kind == ".d50")
                return lsD50(a->file, a->inside);
            if (kind == ".qx6")
                return lsQx6(options, a->file, a->inside);
            return unsupportedInput("ls", a->file);
        });
    command->add_option("FILE", a->file, "a .d50 or .qx6 document, - for the standard input")
        ->required();
    addKindOption(*command, "--kind", a->kind, {"d50", "qx6"},
                  "the kind of FILE, which the standard input has no name to tell");
    // INSIDE is optional. Left empty, it makes lsD50 list the objects themselves.
    command->add_option("INSIDE", a->inside,
                        "the object whose tests to list (numbered from 1) in a .d50 document, the "
                        "path of a folder in a .qx6 document");
}

}  // namespace kcli
