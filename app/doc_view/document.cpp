/*
 * Keeps a document's path, title and modified flag, and handles saving, including the "save
 * changes?" prompt. TitleChanged and ModifiedChanged are emitted only when the value really
 * changes. SaveModified asks the user, then calls DoFileSave, which saves to the current path.
 * DoSave falls back to a Save As dialog when that path is empty. It then calls the document's
 * OnSaveDocument. On success it updates the path, title and flag, and reports the saved path to
 * the template through DocumentSaved.
 */
#include "app/doc_view/document.h"

#include "app/doc_view/doc_template.h"
#include "app/message_box.h"
#include "app/modal.h"

#include <QFileDialog>
#include <QFileInfo>

// The title is the last path component: "/data/run1.d50" gives "run1.d50".
void CDocument::SetPathName(const QString &path)
{
    m_path = path;
    SetTitle(QFileInfo(path).fileName());
}

void CDocument::SetTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit TitleChanged(title);
}

void CDocument::SetModifiedFlag(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

bool CDocument::DoFileSave(QWidget *parent)
{
    return DoSave(parent, m_path);
}

bool CDocument::DoSave(QWidget *parent, const QString &path)
{
    QString target = path;
    // An empty path means the user picks a file. Cancelling the dialog returns false without
    // saving.
    if (target.isEmpty()) {
        const QString filter = m_template ? m_template->FileFilter() : QString();
        QFileDialog dialog(parent, QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        dialog.selectFile(m_title);
        if (RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            target = dialog.selectedFiles().constFirst();
        if (target.isEmpty())
            return false;
        // The extension is added only when there is no suffix, so "run1" becomes "run1" plus
        // FilterExt, and "run1.txt" is kept.
        if (m_template && QFileInfo(target).suffix().isEmpty())
            target += m_template->FilterExt();
    }
    QString error;
    // On failure the path, title and modified flag stay as they were, and the error is shown.
    if (!OnSaveDocument(target, error)) {
        MessageBoxText(parent, error, 0, QMessageBox::Warning);
        return false;
    }
    SetPathName(target);
    SetModifiedFlag(false);
    if (m_template)
        emit m_template->DocumentSaved(target);
    return true;
}

// Returns true when the caller may go on (unmodified, answered No, or saved). Returns false on
// Cancel or a failed or cancelled save.
bool CDocument::SaveModified(QWidget *parent)
{
    if (!m_modified)
        return true;
    const auto answer = MessageBoxText(parent, QStringLiteral("Save changes to %1?").arg(m_title),
                                       0, QMessageBox::Warning,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return DoFileSave(parent);
}
