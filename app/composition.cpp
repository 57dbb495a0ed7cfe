// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/composition.h"

#include "app/kelvane.h"
#include "framework/mainframe.h"
#include "graph/graph_frame.h"
#include "qx50/ui/dlg_etalonnage.h"
#include "qx50/ui/dlg_meas.h"
#include "qx50/ui/dlg_programmation.h"
#include "qx50/ui/qx50_printing.h"
#include "qx50/ui/qx50_registration.h"
#include "qx6x/ui/burst_transfer.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_registration.h"

#include <QFileInfo>
#include <QMessageBox>

// Gives the application a registrar that picks the document template by m_nInstrument. It also
// fills the QX50 dialog hooks, each forwarding to a function with the application's session.
void ComposeProgram(CKelvane &app)
{
    app.SetTemplateRegistrar([](CKelvane &kelvane) {
        // A QX50 gets its own document template. Every other instrument value shares the QX6x
        // family template, whose context is built here.
        if (kelvane.m_nInstrument == kQX50) {
            RegisterQX50DocumentTemplate(kelvane);
        } else {
            CQX6xContext family;
            family.services = &kelvane;
            // The lambdas capture the application object by reference, so they read m_nInstrument
            // and the session when called. The application must outlive them.
            family.instrument = [&kelvane] { return kelvane.m_nInstrument; };
            family.readBursts = [&kelvane](QWidget *parent, CQX6xDocument &document, CRep &folder) {
                ReadInstrumentMemory(parent, kelvane.Session(), kelvane.m_nInstrument, document,
                                     folder);
            };
            family.eraseBursts = [&kelvane](QWidget *parent) {
                EraseInstrumentMemory(parent, kelvane.Session());
            };
            // Graph windows open on the family documents only, never through New or Open.
            CDocTemplate *graphs = MakeGraphTemplate(&kelvane);
            family.openGraph = [&kelvane, graphs](CQX6xDocument &document, CRep &folder) {
                // With no main frame, no graph window opens and nothing is reported.
                if (CMainFrame *main = kelvane.MainFrame())
                    OpenGraphWindow(*graphs, &document, document.Doc(), &folder, *main);
            };
            RegisterQX6xDocumentTemplate(family);
        }
    });
    CQX50Dialogs qx50;
    qx50.readMemory = [&app](QWidget *parent) {
        return ChooseMemoryObjects(app.Session(), parent);
    };
    qx50.eraseMemory = [&app](QWidget *parent) { EraseMemoryObjects(app.Session(), parent); };
    qx50.newFromMemory = [&app](const MemoryChoice &choice) {
        NewQX50DocumentFromMemory(app, choice);
    };
    qx50.programming = [&app](QWidget *parent) { RunProgrammingDialog(app.Session(), parent); };
    qx50.adjustment = [&app](QWidget *parent, bool maker) {
        return RunAdjustmentDialog(app.Session(), parent, maker);
    };
    qx50.measurement = [&app](QWidget *parent) { RunMeasurementDialog(app.Session(), parent); };
    app.SetQX50Dialogs(qx50);
}

// Prints the files in order and carries on after a failure. Returns 0 when all printed, 1 when any
// failed; an empty list gives 0.
int PrintDocumentsAndExit(const QStringList &files)
{
    int status = 0;
    for (const QString &file : files) {
        QString error;
        // The suffix test ignores case, so "RUN.D50" passes; a file with no suffix fails.
        if (QFileInfo(file).suffix().compare(QStringLiteral("d50"), Qt::CaseInsensitive) != 0)
            error = QObject::tr("%1 is not a QX50 document: only .d50 documents print from the "
                                "command line. Open it and print it from its window.")
                        .arg(file);
        else if (PrintFileOnDefaultPrinter(file, error))
            continue;
        // Reached both for a wrong suffix and for a failed print, so each failed file gets its own
        // box.
        QMessageBox::warning(nullptr, QObject::tr("Kelvane"), error);
        status = 1;
    }
    return status;
}
