// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "document_stream.h"
#include "instrument_session.h"
#include "interrupt.h"
#include "object_selection.h"

#include "common/archive.h"
#include "common/codepage.h"
#include "common/safe_file.h"
#include "common/standard_streams.h"
#include "common/string_table.h"
#include "qx50/memory_import.h"
#include "qx50/qx50com_memory_link.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace kcli {

namespace {

// CLI11 fills these fields while parsing; a shared_ptr to them is captured by the command's
// callback, so they outlive addReadMemory.
struct ReadMemoryArguments {
    ObjectSelection selection;
    std::string out;
};

// Builds the whole serialized document in memory before writing it to the standard output. An
// ArchiveError thrown by Serialize becomes a message in `error` and a false result instead of
// leaving the command.
bool writeSerialized(const CQX50Doc &doc, std::string &error)
{
    try {
        return WriteStandardOutput(doc.Serialize(), error);
    } catch (const ArchiveError &e) {
        error = std::string("cannot write the document: ") + e.what();
        return false;
    }
}

int readMemory(const GlobalOptions &options, const ObjectSelection &selection,
               const std::string &out)
{
    // Reading a full memory takes minutes: a file that cannot be written is said before.
    std::string error;
    // This check runs before the instrument is touched, so a bad output path fails at once. The
    // standard output ("-") is not checked.
    if (!isStandardStream(out) && !CheckWritable(out, error)) {
        std::cerr << "kelvane-cli: read-memory: " << error << "\n";
        return 1;
    }
    // When the session does not open, the command returns 1 without a message of its own.
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;

    MemoryDirectory directory{};
    ObjectTable listed{};
    // The directory is read first. It builds `listed`, which is used both to check the user's
    // selection and to give ImportMemory what was listed.
    if (const int32_t code = QX50ComMemoryLink().readDirectory(directory); code != 0) {
        printLinkError("memory directory", code);
        // From here on, every exit calls QX50RemLoc(0) before returning, as the normal path does
        // once the import ends.
        QX50RemLoc(0);
        return 1;
    }
    if (!ObjectTestsFromDirectory(directory, listed)) {
        std::cerr << "kelvane-cli: read-memory: the instrument's memory directory is not valid\n";
        QX50RemLoc(0);
        return 1;
    }
    ObjectTable selected{};
    // With --all, every entry of the table is marked. Otherwise only the named objects are marked,
    // after checkObjectsListed has accepted them against `listed`.
    if (selection.all) {
        selected.fill(1);
    } else {
        if (!checkObjectsListed("read-memory", selection, listed)) {
            QX50RemLoc(0);
            return 1;
        }
        // Each selected object number is used directly as an index into `selected`.
        for (int n : selection.objects)
            selected[n] = 1;
    }

    // Ctrl+C stops after the record in progress and leaves the instrument in local operation.
    std::optional<InterruptRequest> interrupt(std::in_place, false);
    // Progress is drawn only when it is enabled and stderr is a terminal, so a redirected log gets
    // no carriage returns or escape codes.
    const bool terminal = showProgress() && isatty(STDERR_FILENO) == 1;
    // ImportMemory calls this for progress. Returning false, which happens once Ctrl+C has been
    // requested, asks it to stop.
    const MemoryImport import =
        ImportMemory(QX50ComMemoryLink(), listed, selected, [terminal, &interrupt](const ImportProgress &p) {
            // "\r" redraws the same line. The trailing blanks cover what is left of a longer
            // previous line. A report with object 0 draws nothing.
            if (terminal && p.object != 0)
                std::fprintf(stderr, "\rreading object %d, test %d of %d: %d read, %d left   ",
                             p.object, p.test, p.objectTests, p.done, p.total - p.done);
            return !interrupt->requested();
        });
    // Destroys the InterruptRequest as soon as the reading ends, so it only spans the import.
    interrupt.reset();
    // Moves to column 0 and erases the progress line before any other message is written.
    if (terminal)
        std::fputs("\r\033[K", stderr);
    QX50RemLoc(0);

    // A change in the memory is reported whatever the outcome, including on a completed import.
    if (!import.changes.empty())
        notices() << "kelvane-cli: read-memory: the memory changed since it was listed:\n"
                  << CountChangesText(import.changes) << "\n";
    // Nothing is written unless the import completed. An interrupt gives 130, the usual status for
    // a process stopped by SIGINT (128 + 2).
    switch (import.outcome) {
    case MemoryImport::Outcome::Cancelled:
        std::cerr << "kelvane-cli: read-memory: interrupted; nothing written\n";
        return 130;
    case MemoryImport::Outcome::Failed:
        // A nonzero link code names the place that failed, for example "object 3, test 7", or
        // "object 3" when failedTest is 0. With no code, import.error holds the reason.
        if (import.code != 0)
            printLinkError("object " + std::to_string(import.failedObject) +
                               (import.failedTest ? ", test " + std::to_string(import.failedTest)
                                                  : std::string()),
                           import.code);
        else
            std::cerr << "kelvane-cli: read-memory: " << import.error << "\n";
        std::cerr << "kelvane-cli: read-memory: nothing written\n";
        return 1;
    case MemoryImport::Outcome::Completed: break;
    }

    // The document is only built after a completed import.
    CQX50Doc doc;
    AddImportedObjects(doc, import.objects);
    // A document holds at least one object, as a new one in the program does.
    if (import.objects.empty())
        doc.AddObject(std::string(LoadString(IDS_NEW_OBJECT)));
    // "-" sends the serialized bytes to the standard output; any other name is saved as a file.
    const bool saved = isStandardStream(out) ? writeSerialized(doc, error)
                                             : doc.SaveFile(out, error);
    if (!saved) {
        std::cerr << "kelvane-cli: read-memory: " << error << "\n";
        return 1;
    }
    std::ostream &report = notices(reportStream(out));
    // An empty memory still gives a valid document holding the one default object added above, and
    // the report names that object.
    if (import.objects.empty()) {
        report << "the instrument's memory holds no tests: " << outputName(out)
                  << " holds one empty object \""
                  << Cp1252ToUtf8(doc.GetObjects().front().GetName()) << "\"\n";
        return 0;
    }
    // Totals the tests over every imported object; for example, objects with 4 and 6 tests report
    // "2 objects, 10 tests".
    std::size_t tests = 0;
    for (const ImportedObject &o : import.objects)
        tests += o.TestCount();
    report << import.objects.size() << " objects, " << tests << " tests written to " << outputName(out)
              << "\n";
    return 0;
}

}  // namespace

// Registers the command. -o is required, so the callback always has an output name or "-".
void addReadMemory(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<ReadMemoryArguments>();
    CLI::App *command =
        addCommand(app, "read-memory", "read objects of the QX50 memory into a document",
                   [&options, a] { return readMemory(options, a->selection, a->out); });
    addObjectSelection(*command, a->selection);
    command->add_option("-o,--output", a->out, "the document to write, - for the standard output")
        ->required()
        ->option_text("FILE.d50");
}

}  // namespace kcli
