// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/doc_manager.h"

#include "framework/document.h"
#include "framework/mainframe.h"
#include "framework/mdi_child_frame.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/window_layout.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>

CDocManager::CDocManager(const QString &company, const QString &application, QObject *parent)
    : QObject(parent), m_recent(4, company, application, this)
{
}

void CDocManager::AddDocTemplate(CDocTemplate *docTemplate)
{
    // The manager becomes the template's parent, so the template lives as long as the manager.
    docTemplate->setParent(this);
    m_templates.push_back(docTemplate);
    connect(docTemplate, &CDocTemplate::DocumentOpened, &m_recent, &CRecentFileList::Add);
    // DocumentOpened already carries an absolute path, but DocumentSaved carries the path as it
    // was saved, so only that one is made absolute here. Both reach the recent list in the same
    // form.
    connect(docTemplate, &CDocTemplate::DocumentSaved, &m_recent,
            [this](const QString &path) { m_recent.Add(QFileInfo(path).absoluteFilePath()); });
}

std::vector<CDocTemplate *> CDocManager::FileTemplates() const
{
    std::vector<CDocTemplate *> result;
    // Both a file-new name and an extension are needed. Templates lacking either only add windows
    // on documents of other templates.
    for (CDocTemplate *t : m_templates)
        if (!t->FileNewName().isEmpty() && !t->FilterExt().isEmpty())
            result.push_back(t);
    return result;
}

CDocument *CDocManager::OnFileNew(CMainFrame &frame)
{
    const auto templates = FileTemplates();
    if (templates.empty())
        return nullptr;
    // The empty path makes the template create an untitled document rather than read a file.
    return templates.front()->OpenDocumentFile(QString(), frame);
}

void CDocManager::OnFileOpen(CMainFrame &frame)
{
    QStringList filters;
    for (CDocTemplate *t : FileTemplates())
        filters << t->FileFilter();
    filters << tr("All Files (*)");
    QFileDialog dialog(&frame, tr("Open"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(layout::LastFolder());
    // A cancelled dialog or an empty selection does nothing. The folder is remembered before the
    // open, so the next dialog starts there even when the open fails.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    layout::RememberFolder(path);
    if (!path.isEmpty())
        OpenDocumentFile(path, frame);
}

CDocument *CDocManager::OpenDocumentFile(const QString &path, CMainFrame &frame)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A file already shown in any child window is brought to the front instead of being read
    // again. Both paths are made absolute first, so a relative name and its full path match.
    // Sub-windows that are not CMDIChildFrame are skipped.
    for (QMdiSubWindow *window : frame.MdiArea()->subWindowList()) {
        auto *child = qobject_cast<CMDIChildFrame *>(window);
        if (child &&
            QFileInfo(child->GetDocument()->GetPathName()).absoluteFilePath() == absolute) {
            frame.MdiArea()->setActiveSubWindow(child);
            return child->GetDocument();
        }
    }
    CDocTemplate *match = nullptr;
    // The loop keeps overwriting match, so when several templates take the same extension, the
    // last one registered wins.
    for (CDocTemplate *t : FileTemplates())
        if (t->MatchesFile(path))
            match = t;
    if (!match) {
        // The foreign-file handler gets the first say on an unknown file; when it takes the file,
        // no warning is shown.
        if (m_foreignFile && m_foreignFile(absolute))
            return nullptr;
        MessageBoxText(
            &frame,
            tr("%1\nThis is not a kind of document that Kelvane can open in this mode.\n\n"
               "Kelvane opens QX50 documents (.d50) when it runs for the QX50, and QX6x "
               "documents (.qx6) when it runs for a QX6x model. File > Instrument "
               "selection... changes the instrument for the next start.")
                .arg(QDir::toNativeSeparators(path)),
            0, QMessageBox::Warning);
        return nullptr;
    }
    CDocument *document = match->OpenDocumentFile(absolute, frame);
    // The template has already told the user why the open failed. Dropping the path keeps an entry
    // that does not open from staying on the recent list.
    if (!document)
        m_recent.Remove(absolute);
    return document;
}

bool CDocManager::SaveAllModified(QWidget *parent)
{
    // Stops at the first document that is cancelled or fails to save; later documents are not
    // asked. Documents saved before that point stay saved.
    for (CDocTemplate *t : m_templates)
        for (CDocument *document : t->Documents())
            if (!document->SaveModified(parent))
                return false;
    return true;
}
