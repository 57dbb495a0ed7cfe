// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/memory_import_dialog.h"

#include "framework/instrument_session.h"
#include "qx50/qx50com_memory_link.h"

#include <QApplication>
#include <QString>
#include <chrono>

MemoryImport ReadMemoryWithProgress(CInstrumentSession &session, QWidget *parent,
                                    const ObjectTable &listed, const ObjectTable &selected)
{
    MemoryImport import;
    // A record takes about ten milliseconds on the line; telling the dialog about each one would
    // keep the user-interface thread busier than the reading needs.
    constexpr std::chrono::milliseconds kReportEvery{50};
    session.CallWithProgress(
        parent, QApplication::translate("CQX50Document", "Reading the instrument memory..."),
        [&](const CInstrumentSession::Progress &progress) {
            auto last = std::chrono::steady_clock::now() - kReportEvery;
            import = ImportMemory(QX50ComMemoryLink(), listed, selected, [&](const ImportProgress &at) {
                const auto now = std::chrono::steady_clock::now();
            if (at.object != 0 && now - last < kReportEvery)
                return !progress.IsCancelled();
            last = now;
            if (at.object != 0)
                progress.Report(
                    at.done, at.total,
                    QApplication::translate("CQX50Document",
                                            "Object %1, test %2 of %3\n%4 tests read, %5 left")
                        .arg(at.object)
                        .arg(at.test)
                        .arg(at.objectTests)
                        .arg(at.done)
                        .arg(at.total - at.done));
            else
                progress.Report(at.done, at.total);
            return !progress.IsCancelled();
        });
    if (import.outcome == MemoryImport::Outcome::Cancelled)
        QX50RemLoc(0);
    return import.code;
});
return import;
}
