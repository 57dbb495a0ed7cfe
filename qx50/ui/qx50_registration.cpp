// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_registration.h"

#include "framework/commands.h"
#include "framework/doc_manager.h"
#include "framework/doc_template.h"
#include "framework/mainframe.h"
#include "framework/modal.h"
#include "framework/services.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/qx50_commands.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"

// One template is registered whose two factories capture services by reference, so services must
// outlive every document and frame the template makes.
void RegisterQX50DocumentTemplate(CServices &services)
{
    services.DocManager().AddDocTemplate(new CDocTemplate(
        IDR_QX50TYPE,
        QStringLiteral("\nQX50\nQX50\nQX50 files (*.d50)\n.d50\nQX50.Document\nQX50 Document"),
        [&services] { return new CQX50Document(services); },
        [&services](CDocument *document) {
            // The cast holds only because this template's documents all come from the document
            // factory just above.
            auto *frame = new CQX50Frame(static_cast<CQX50Document *>(document));
            // With no main frame, the frame is still returned, but it is not added to the QX50
            // commands.
            if (CMainFrame *main = services.MainFrame())
                CQX50Commands::Install(*main).AddFrame(frame);
            return frame;
        }));
}

std::optional<MemoryChoice> ChooseMemoryObjects(CInstrumentSession &session, QWidget *parent)
{
    // The false argument opens the dialog for reading; EraseMemoryObjects passes true for erasing.
    CDlgLectureMemoire dialog(session, false, parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

void EraseMemoryObjects(CInstrumentSession &session, QWidget *parent)
{
    CDlgLectureMemoire dialog(session, true, parent);
    // The dialog's result is not looked at: the caller gets nothing back either way.
    RunModal(dialog);
}

CQX50Document *NewQX50DocumentFromMemory(CServices &services, const MemoryChoice &choice)
{
    CMainFrame *main = services.MainFrame();
    // The first template with the QX50 resource id is used; no main frame or no such template
    // gives null.
    for (CDocTemplate *docTemplate : services.DocManager().Templates())
        if (docTemplate->ResourceId() == IDR_QX50TYPE && main)
            return static_cast<CQX50Document *>(
                docTemplate->OpenNewDocument(*main, [&choice](CDocument &document) {
                    // ReadFromMemory's result is what this callback hands back to OpenNewDocument
                    // for the new document.
                    return static_cast<CQX50Document &>(document).ReadFromMemory(choice);
                }));
    return nullptr;
}
