// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6_commands.h"

#include "common/codepage.h"
#include "common/instrument_type.h"
#include "document_stream.h"
#include "file_type.h"
#include "qx6_output.h"

#include <iostream>

namespace kcli {

InstrumentType selectedInstrument(const GlobalOptions &options)
{
    // Any --instrument value that InstrumentTypeFromName does not recognise, including an empty
    // one, falls back to kQX61.
    return InstrumentTypeFromName(options.instrument).value_or(kQX61);
}

const CObjQX6x *elementAt(std::string_view command, const CQX6xDoc &doc, const std::string &file,
                          const std::string &path)
{
    const CObjQX6x *element = findElement(doc, path);
    if (!element)
        std::cerr << "kelvane-cli " << command << ": " << inputName(file) << ": no element at \""
                  << path << "\"\n";
    return element;
}

int lsQx6(const GlobalOptions &, const std::string &file, const std::string &path)
{
    CQX6xDoc doc;
    if (!openQx6("ls", file, doc))
        return 1;
    const CObjQX6x *element = elementAt("ls", doc, file, path);
    if (!element)
        return 1;
    // Only folders can be listed; any other element ends with status 1 and a message.
    const auto *folder = dynamic_cast<const CRep *>(element);
    if (!folder) {
        std::cerr << "kelvane-cli ls: " << inputName(file) << ": \"" << path
                  << "\" is not a folder\n";
        return 1;
    }
    // Lines are built in CP1252 and converted to UTF-8 in one step at the end; an empty folder
    // prints nothing.
    std::string out;
    for (std::size_t i = 0; i < folder->GetCount(); ++i) {
        const CObjQX6x &e = *folder->GetAt(i);
        out += e.name + '\t' + e.GetTypeName() + '\t' + OleDateTimeText(e.created) + '\t' +
               e.GetSummary() + '\n';
    }
    std::cout << Cp1252ToUtf8(out);
    return 0;
}

int describeQx6(const GlobalOptions &options, const std::string &file, const std::string &path)
{
    CQX6xDoc doc;
    if (!openQx6("describe", file, doc))
        return 1;
    const CObjQX6x *element = elementAt("describe", doc, file, path);
    if (!element)
        return 1;
    // The description is built for the instrument chosen by --instrument.
    std::cout << Cp1252ToUtf8(element->GetDescription(selectedInstrument(options)));
    return 0;
}

int convertQx6(const GlobalOptions &, const std::string &in, const std::string &out,
               const std::string &format)
{
    // The format is checked before loading, so an unsupported --to never reads the input.
    if (format != ".qx6" && format != ".csv" && format != ".json")
        return unsupportedOutput("convert", out, "--to qx6|csv|json");
    CQX6xDoc doc;
    if (!openQx6("convert", in, doc))
        return 1;
    // A .qx6 output is rewritten through saveQx6, which prints its own errors; CSV and JSON are
    // built whole in memory and then written by writeDocument.
    if (format == ".qx6")
        return saveQx6("convert", doc, out) ? 0 : 1;
    std::string error;
    if (!writeDocument(out, format == ".csv" ? qx6Csv(doc) : qx6Json(doc), error)) {
        std::cerr << "kelvane-cli convert: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kcli
