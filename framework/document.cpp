#include "framework/document.h"

#include "framework/doc_template.h"
#include "framework/file_dialogs.h"
#include "framework/message_box.h"

#include <QFileInfo>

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
    if (target.isEmpty()) {
        const QString suffix = m_template ? m_template->FilterExt().remove(0, 1) : QString();
        target = AskSaveFileName(parent, QStringLiteral("Save As"),
                                 m_template ? m_template->FileFilter() : QString(), suffix,
                                 m_path.isEmpty() ? m_title : m_path);
        if (target.isEmpty())
            return false;
    }
    QString error;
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
