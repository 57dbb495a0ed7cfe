#include "qx50/ui/qx50_document.h"

#include "app/kelvane.h"
#include "app/mainframe.h"
#include "app/message_box.h"
#include "app/modal.h"
#include "common/codepage.h"
#include "common/safe_file.h"
#include "common/string_table.h"
#include "qx50/text_export.h"
#include "qx50/ui/invalid_codes.h"
#include "qx50/ui/memory_import_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

CQX50Document::CQX50Document(QObject *parent) : CDocument(parent)
{
    m_viewId = m_doc.AddView([this] { SetModifiedFlag(m_doc.IsModified()); });
}

CQX50Document::~CQX50Document()
{
    m_doc.RemoveView(m_viewId);
}

bool CQX50Document::OnNewDocument()
{
    CKelvane *app = theApp();
    const ObjectTable listed = app->m_nObjectTests;
    const ObjectTable selected = app->m_bObjectSelected;
    // Cleared before anything can fail: a failed read must not come back with the next New.
    app->m_nObjectTests.fill(0);
    app->m_bObjectSelected.fill(0);

    bool wanted = false;
    for (int n = 1; n < kMemoryObjectSlots; ++n)
        wanted = wanted || (listed[n] > 0 && selected[n] == 1);

    std::vector<ImportedObject> objects;
    if (wanted) {
        QWidget *parent = app->MainFrame();
        MemoryImport import = ReadMemoryWithProgress(app->Session(), parent, listed, selected);
        if (!import.changes.empty())
            MessageBoxText(parent,
                           tr("The instrument memory changed since it was listed:\n%1")
                               .arg(QString::fromStdString(CountChangesText(import.changes))),
                           0, QMessageBox::Information);
        switch (import.outcome) {
        case MemoryImport::Outcome::Failed:
            MessageBoxText(parent,
                           import.code != 0 ? app->LinkErrorText(import.code)
                                            : QString::fromStdString(import.error),
                           0, QMessageBox::Warning);
            return false;
        case MemoryImport::Outcome::Cancelled:
            if (import.objects.empty())
                return false;
            if (MessageBoxText(parent,
                               import.objects.size() == 1
                                   ? tr("Reading cancelled.\n1 object was read completely. Do you "
                                        "want to keep it?")
                                   : tr("Reading cancelled.\n%1 objects were read completely. Do "
                                        "you want to keep "
                                        "them?")
                                         .arg(import.objects.size()),
                               0, QMessageBox::Question,
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return false;
            break;
        case MemoryImport::Outcome::Completed: break;
        }
        objects = std::move(import.objects);
    }

    AddImportedObjects(m_doc, objects);
    if (objects.empty()) {
        m_doc.AddObject(std::string(LoadString(IDS_NEW_OBJECT)));
        m_doc.SetModifiedFlag(false);
        SetModifiedFlag(false);
        return true;
    }
    m_doc.SetModifiedFlag(true);
    SetModifiedFlag(true);
    // Once the window shows the objects, the user names the file at once.
    QTimer::singleShot(0, this, [this] { DoSave(theApp()->MainFrame(), QString()); });
    return true;
}

bool CQX50Document::OnOpenDocument(const QString &path, QString &error)
{
    std::string why;
    if (!m_doc.OpenFile(path.toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    m_doc.SetModifiedFlag(false);
    m_doc.UpdateAllViews();
    WarnOfInvalidCodes(theApp()->MainFrame(), m_doc);
    return true;
}

bool CQX50Document::OnSaveDocument(const QString &path, QString &error)
{
    std::string why;
    if (!m_doc.SaveFile(path.toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    m_doc.SetModifiedFlag(false);
    return true;
}

void CQX50Document::OnFileExport(QWidget *parent)
{
    if (m_doc.GetObjects().empty())
        return;
    QFileDialog dialog(parent, tr("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Fichiers textes  (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The text goes beside its document, under the document's name, unless the user says otherwise.
    if (const QFileInfo file(GetPathName()); !GetPathName().isEmpty()) {
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.completeBaseName() + QStringLiteral(".txt"));
    }
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string text = ExportText(m_doc, Utf8ToCp1252(GetTitle().toStdString()));
    std::string error;
    if (!WriteFileSafely(dialog.selectedFiles().constFirst().toStdString(), text, error))
        MessageBoxText(parent, QString::fromStdString(error), 0, QMessageBox::Warning);
}
