// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "d50_output.h"
#include "document_stream.h"
#include "file_type.h"
#include "pdf_output.h"
#include "qx6_commands.h"

#include "common/codepage.h"
#include "print/description_print.h"
#include "print/qx50_print.h"
#include "qx6_output.h"

#include <QGuiApplication>
#include <charconv>
#include <iostream>
#include <map>
#include <memory>

namespace kcli {

namespace {

// Raw option text, kept unparsed until the file extension is known, since .d50 and .qx6 documents
// accept different options.
struct PrintArguments {
    std::string file;
    std::string path;
    std::string out;
    // Defaults to "all", which is also how the .qx6 branch tells that --scope was not used.
    std::string scope = "all";
    std::string columns;
    std::string header;
    std::string footer;
    // Set by the options' each() callbacks, so an explicitly empty --header or --footer still
    // replaces the default band.
    bool headerSet = false;
    bool footerSet = false;
};

// Maps the --columns words to the optional table columns; the map is built once, on the first
// call.
const std::map<std::string, CTest::Column> &columnNames()
{
    static const std::map<std::string, CTest::Column> names{
        {"type", CTest::ColType},
        {"threshold1", CTest::ColThreshold1},
        {"threshold2", CTest::ColThreshold2},
        {"tref", CTest::ColTref},
        {"tamb", CTest::ColTamb},
        {"mode", CTest::ColTambMode},
        {"metal", CTest::ColMetal},
        {"alpha", CTest::ColAlpha},
        {"comment", CTest::ColComment},
    };
    return names;
}

// Turns on each listed column and leaves the others as they were: "type,metal" yields "type"
// (start 0, end 4), then "metal" (start 5, end at size 10), then start 11 ends the loop. A
// trailing or doubled comma yields an empty name, which is rejected.
bool parseColumns(const std::string &text, CTest::Columns &columns, std::string &error)
{
    if (text == "all") {
        columns = CTest::kAllColumns;
        return true;
    }
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, end - start);
        const auto found = columnNames().find(name);
        if (found == columnNames().end()) {
            error = "--columns: no column named '" + name +
                    "' (all, or some of type,threshold1,threshold2,tref,tamb,mode,metal,alpha,"
                    "comment)";
            return false;
        }
        columns[found->second] = true;
        start = end + 1;
    }
    return true;
}

// Splits on exactly two bars: "a||c" gives first 1, second 2 and the band {"a", "", "c"}; one bar
// or three bars are refused.
bool parseBand(const std::string &option, const std::string &text, PrintBand &band,
               std::string &error)
{
    const std::size_t first = text.find('|');
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos || text.find('|', second + 1) != std::string::npos) {
        error = option + " takes three sections, LEFT|CENTRE|RIGHT, any of them empty";
        return false;
    }
    band = {text.substr(0, first), text.substr(first + 1, second - first - 1),
            text.substr(second + 1)};
    return true;
}

constexpr std::string_view kSelected = "selected:";

// "all", or "selected:" and the object's position (1 for the first, as ls counts) or its name.
bool parseScope(const std::string &text, const CQX50Doc &doc, PrintScope &scope, std::string &error)
{
    if (text == "all")
        return true;
    // Callers pass only "all" or text starting with "selected:", so the prefix is dropped without
    // checking it.
    const std::string object = text.substr(kSelected.size());
    const std::vector<CDut> &objects = doc.GetObjects();
    std::size_t position = 0;
    // A number counts as a position only if it fills the whole text and lies in 1..count:
    // "selected:2" picks index 1, while "selected:2b" or "selected:0" fall through to the name
    // search.
    const auto [end, ec] = std::from_chars(object.data(), object.data() + object.size(), position);
    // Any selected form sets printRange to 1; "all" returns earlier and leaves the scope as
    // default-constructed.
    scope.printRange = 1;
    if (ec == std::errc() && end == object.data() + object.size() && position >= 1 &&
        position <= objects.size()) {
        scope.selected = position - 1;
        return true;
    }
    // The UTF-8 argument is converted to CP1252 before it is compared with object names; the first
    // object with a matching name wins.
    const std::string name = Utf8ToCp1252(object);
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].GetName() == name) {
            scope.selected = i;
            return true;
        }
    error = "no object '" + object + "' in the document (give its name or its position)";
    return false;
}

int printD50(const PrintArguments &a)
{
    // Every option is validated before the document is opened, so a usage error never reads the
    // file or the standard input.
    if (!a.path.empty())
        return usageError("print", "a .d50 document takes no element path; choose an object "
                                   "with --scope selected:OBJECT");
    QX50PrintSettings settings;
    std::string error;
    if (!a.columns.empty() && !parseColumns(a.columns, settings.columns, error))
        return usageError("print", error);
    if (a.headerSet && !parseBand("--header", a.header, settings.header, error))
        return usageError("print", error);
    if (a.footerSet && !parseBand("--footer", a.footer, settings.footer, error))
        return usageError("print", error);
    if (a.scope != "all" && !a.scope.starts_with(kSelected))
        return usageError("print", "--scope takes all or selected:OBJECT");
    CQX50Doc doc;
    if (!openD50("print", a.file, doc))
        return 1;
    PrintScope scope;
    if (!parseScope(a.scope, doc, scope, error)) {
        std::cerr << "kelvane-cli print: " << a.file << ": " << error << "\n";
        return 1;
    }
    // The job receives printRange both through the scope and through the settings.
    settings.printRange = scope.printRange;
    CQX50PrintJob job(doc, fileTitle(a.file), scope, settings);
    return writePdfPages("print", job, a.out, fileTitle(a.file));
}

}  // namespace

// Each call builds and destroys its own QGuiApplication around the rendering; the PDF is rendered
// fully in memory first, so a rendering failure never calls writeDocument.
int writePdfPages(std::string_view command, CPageSource &source, const std::string &out,
                  const std::string &title)
{
    // Fonts need a GUI application; without a display the offscreen platform serves.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "kelvane-cli";
    static char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    std::string error;
    QByteArray pdf;
    // `error` is filled by whichever step fails; the write runs only if rendering succeeded.
    if (!RenderPdf(out, source, QString::fromStdString(title), pdf, error) ||
        !writeDocument(out, std::string_view(pdf.constData(), pdf.size()), error)) {
        std::cerr << "kelvane-cli " << command << ": " << error << "\n";
        return 1;
    }
    // A layout warning goes to notices() and leaves the exit status at zero.
    if (const QString warning = source.LayoutWarning(); !warning.isEmpty())
        notices() << "kelvane-cli " << command << ": warning: " << warning.toStdString() << "\n";
    return 0;
}

namespace {

// The description of the element at `path` on A4 pages, as the family tree prints it.
int printQx6(const GlobalOptions &options, const std::string &file, const std::string &path,
             const std::string &out)
{
    CQX6xDoc doc;
    if (!openQx6("print", file, doc))
        return 1;
    const CObjQX6x *element = elementAt("print", doc, file, path);
    if (!element)
        return 1;
    // The header names the folder the element is in, or the element when it is a folder.
    const auto *folder = dynamic_cast<const CRep *>(element);
    // For "A/B/test" the parent looked up is "A/B"; with no slash the parent is the root, given as
    // an empty path.
    const std::size_t slash = path.rfind('/');
    if (!folder)
        folder = dynamic_cast<const CRep *>(
            findElement(doc, slash == std::string::npos ? std::string() : path.substr(0, slash)));
    // If no folder is found, the header's folder text is empty.
    CDescriptionPrintJob job(fileTitle(file), folder ? Cp1252ToUtf8(folder->name) : std::string(),
                             Cp1252ToUtf8(element->GetDescription(selectedInstrument(options))));
    return writePdfPages("print", job, out, fileTitle(file));
}

}  // namespace

void addPrint(CLI::App &app, const GlobalOptions &options)
{
    // Shared because the run callback and both each() lambdas outlive this function and use the
    // same arguments.
    auto a = std::make_shared<PrintArguments>();
    CLI::App *command = addCommand(
        app, "print", "print a QX50 document, or an element of a QX6x document, to a PDF file",
        [&options, a] {
            // The file extension alone decides the handling; anything other than .d50 or .qx6 is
            // reported as unsupported input.
            const std::string type = fileExtension(a->file);
            if (type == ".d50")
                return printD50(*a);
            if (type == ".qx6") {
                // The .d50-only options are detected by their defaults: empty columns, scope "all"
                // and the two unset flags.
                if (!a->columns.empty() || a->scope != "all" || a->headerSet || a->footerSet)
                    return usageError("print", "--scope, --columns, --header and --footer are "
                                               "for .d50 documents");
                return printQx6(options, a->file, a->path, a->out);
            }
            return unsupportedInput("print", a->file);
        });
    command->add_option("FILE", a->file, "the document (.d50 or .qx6)")->required();
    command->add_option("PATH", a->path,
                        "in a .qx6 document, the element whose description is printed: folder "
                        "names joined by '/' (the root without it)");
    command->add_option("-o,--output", a->out, "the PDF file, - for the standard output")->option_text("OUT.pdf")->required();
    command->add_option("--scope", a->scope, "the objects printed: all, or one by name or position")
        ->option_text("all|selected:OBJECT")
        ->capture_default_str();
    command
        ->add_option("--columns", a->columns,
                     "the optional columns: all, or a comma-separated list of type, threshold1, "
                     "threshold2, tref, tamb, mode, metal, alpha, comment (none without it)")
        ->option_text("all|LIST");
    command
        ->add_option("--header", a->header,
                     "the header's left, centre and right sections; codes &[Page] &[Pages] "
                     "&[Date] &[Time] &[File] &[Object] (default: |&[Object]|&[Date])")
        ->option_text("LEFT|CENTRE|RIGHT")
        ->each([a](const std::string &) { a->headerSet = true; });
    command
        ->add_option("--footer", a->footer,
                     "the footer's sections, with the same codes (default: |&[File]|&[Page])")
        ->option_text("LEFT|CENTRE|RIGHT")
        ->each([a](const std::string &) { a->footerSet = true; });
}

}  // namespace kcli
