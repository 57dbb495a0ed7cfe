// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/document.h"

#include "framework/doc_template.h"
#include "framework/file_dialogs.h"
#include "framework/message_box.h"

#include <QFileInfo>

namespace {

// The lower layers say what failed ("cannot create a file in /media/usb: Permission denied");
// the user also needs to hear what the document is now and what to do next.
QString SaveFailureText(const QString &path, QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    if (!reason.endsWith(u'.'))
        reason += u'.';
    return QObject::tr("\"%1\" is not saved.\n%2\n\nChoose another folder or name in the dialog "
                       "that follows, or Cancel there to keep the document open as it is.")
        .arg(QFileInfo(path).fileName(), reason);
}

}  // namespace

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
    bool ask = target.isEmpty();
    // A file that cannot be written leads back to the dialog, until a save works or the user
    // gives up with the document still modified.
    for (;;) {
        if (ask) {
            const QString suffix = m_template ? m_template->FilterExt().remove(0, 1) : QString();
            const QString proposed = !target.isEmpty()  ? target
                                     : m_path.isEmpty() ? m_title
                                                        : m_path;
            target = AskSaveFileName(parent, tr("Save As"),
                                     m_template ? m_template->FileFilter() : QString(), suffix,
                                     proposed);
            if (target.isEmpty())
                return false;
        }
        QString error;
        if (OnSaveDocument(target, error))
            break;
        MessageBoxText(parent, SaveFailureText(target, error), 0, QMessageBox::Warning);
        ask = true;
    }
    SetPathName(target);
    SetModifiedFlag(false);
    if (m_template)
        emit m_template->DocumentSaved(target);
    return true;
}

bool CDocument::SaveModified(QWidget *parent)
{
    if (!IsModified())
        return true;
    const auto answer =
        MessageBoxText(parent, tr("Save changes to %1?").arg(m_title), 0, QMessageBox::Warning,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return DoFileSave(parent);
}
