#include "qx50/ui/qx50_registration.h"

#include "app/commands.h"
#include "app/doc_view/doc_manager.h"
#include "app/doc_view/doc_template.h"
#include "app/kelvane.h"
#include "app/mainframe.h"
#include "app/modal.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/qx50_commands.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"

void RegisterQX50DocumentTemplate(CKelvane &app)
{
    app.DocManager().AddDocTemplate(new CDocTemplate(
        IDR_QX50TYPE,
        QStringLiteral("\nQX50\nQX50\nQX50 files (*.d50)\n.d50\nQX50.Document\nQX50 Document"),
        [] { return new CQX50Document; },
        [](CDocument *document) {
            auto *frame = new CQX50Frame(static_cast<CQX50Document *>(document));
            if (CMainFrame *main = theApp()->MainFrame())
                CQX50Commands::Install(*main).AddFrame(frame);
            return frame;
        },
        &app));
}

bool RunMemoryDialog(QWidget *parent, bool erase)
{
    CKelvane *app = theApp();
    CDlgLectureMemoire dialog(app->Session(), app->m_nObjectTests, app->m_bObjectSelected, erase,
                              parent);
    return RunModal(dialog) == QDialog::Accepted && !erase;
}
