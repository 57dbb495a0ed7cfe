// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/memory_import_dialog.h"

#include "framework/instrument_session.h"
#include "qx50/qx50com_memory_link.h"

#include <QApplication>
#include <QString>

MemoryRead ReadMemoryWithProgress(CInstrumentSession &session, QWidget *parent,
                                  const ObjectTable &listed, const ObjectTable &selected)
{
    MemoryRead read;
    MemoryImport &import = read.import;
    // The lambda's result, the import's code, is what the session call returns. The import and the
    // objects reach `read` by reference from inside the lambda.
    session.CallWithProgress(
        parent, QApplication::translate("CQX50Document", "Reading the instrument memory..."),
        [&](const CInstrumentSession::Progress &progress) {
            import = ImportMemory(
                QX50ComMemoryLink(), listed, selected, [&progress](const ImportProgress &at) {
                    // Without an object number, only the bar moves. With one, the detail text is
                    // added: object 3, test 2 of 10 and 12 of 40 done read "Object 3, test 2 of
                    // 10\n12 tests read, 28 left".
                    if (at.object != 0)
                        progress.Report(at.done, at.total,
                                        QApplication::translate(
                                            "CQX50Document",
                                            "Object %1, test %2 of %3\n%4 tests read, %5 left")
                                            .arg(at.object)
                                            .arg(at.test)
                                            .arg(at.objectTests)
                                            .arg(at.done)
                                            .arg(at.total - at.done));
                    else
                        progress.Report(at.done, at.total);
                    // Returning false asks the import to stop, so a Cancel takes effect at the
                    // next progress report.
                    return !progress.IsCancelled();
                });
            // The objects are made even after a failure or a Cancel, so that the objects read to
            // their last test can still be offered to the user.
            read.objects = DocumentObjects(import.objects);
            // A Cancel pressed after the last progress report still turns a completed import into
            // a cancelled one.
            if (import.outcome == MemoryImport::Outcome::Completed && progress.IsCancelled())
                import.outcome = MemoryImport::Outcome::Cancelled;
            if (import.outcome == MemoryImport::Outcome::Cancelled)
                QX50RemLoc(0);
            return import.code;
        });
    return read;
}
