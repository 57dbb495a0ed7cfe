// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_document.h"

#include "common/codepage.h"
#include "common/safe_file.h"
#include "common/string_table.h"
#include "framework/file_dialogs.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "framework/message_box.h"
#include "framework/services.h"
#include "qx50/text_export.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/invalid_codes.h"
#include "qx50/ui/memory_import_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

CQX50Document::CQX50Document(CServices &services, QObject *parent)
    : CDocument(parent), m_services(services)
{
    m_doc.SetModifiedListener([this](bool modified) { emit ModifiedChanged(modified); });
}

bool CQX50Document::OnNewDocument()
{
    AddNewObject();
    return true;
}

void CQX50Document::AddNewObject()
{
    m_doc.AddObject(std::string(LoadString(IDS_NEW_OBJECT)));
    SetModifiedFlag(false);
}

bool CQX50Document::ReadFromMemory(const MemoryChoice &choice)
{
    bool wanted = false;
    for (int n = 1; n < kMemoryObjectSlots; ++n)
        wanted = wanted || (choice.tests[n] > 0 && choice.selected[n] == 1);
    // The memory dialog lets no empty choice through: it tells the user there is nothing to read.
    if (!wanted)
        return false;

    QWidget *parent = m_services.MainFrame();
    MemoryRead read =
        ReadMemoryWithProgress(m_services.Session(), parent, choice.tests, choice.selected);
    const MemoryImport &import = read.import;
    if (!import.changes.empty())
        MessageBoxText(parent,
                       tr("The instrument memory changed since it was listed:\n%1")
                           .arg(QString::fromStdString(CountChangesText(import.changes))),
                       0, QMessageBox::Information);
    // After a Cancel or a failure the objects read to their last test can still be kept.
    const auto keepWholeObjects = [&](const QString &why, QMessageBox::Icon icon) {
        if (import.objects.empty())
            return false;
        const qsizetype count = qsizetype(import.objects.size());
        const QString question =
            count == 1
                ? tr("1 object was read completely. Do you want to keep it?")
                : tr("%1 objects were read completely. Do you want to keep them?").arg(count);
        return MessageBoxText(parent, why + u'\n' + question, 0, icon,
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    switch (import.outcome) {
    case MemoryImport::Outcome::Failed: {
        const QString error = import.code != 0 ? m_services.Session().ErrorText(import.code)
                                               : QString::fromStdString(import.error);
        if (import.objects.empty()) {
            MessageBoxText(parent, error, 0, QMessageBox::Warning);
            return false;
        }
        if (!keepWholeObjects(error +
                                  tr("\n\nReading stopped at object %1.").arg(import.failedObject),
                              QMessageBox::Warning))
            return false;
        break;
    }
    case MemoryImport::Outcome::Cancelled:
        if (!keepWholeObjects(tr("Reading cancelled."), QMessageBox::Question))
            return false;
        break;
    case MemoryImport::Outcome::Completed: break;
    }

    // Every object emptied since the listing: the message above said so, and an empty document
    // would only stand for a read that gave nothing.
    if (import.objects.empty())
        return false;
    m_doc.AddObjects(std::move(read.objects));
    SetModifiedFlag(true);
    // Once the window shows the objects, the user names the file at once. A timer rather than a
    // queued call: queued calls go before paints, and the window would be painted only once the
    // dialog had been built.
    QTimer::singleShot(1, this, [this] { DoSave(m_services.MainFrame(), QString()); });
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
    WarnOfInvalidCodes(m_services.MainFrame(), m_doc);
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
    // The text goes beside its document, under the document's name, unless the user says otherwise.
    const QFileInfo document(GetPathName());
    const QString proposed =
        GetPathName().isEmpty()
            ? QString()
            : document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".txt"));
    const QString target =
        AskSaveFileName(parent, tr("Export"), QStringLiteral("Fichiers textes  (*.txt)"),
                        QStringLiteral("txt"), proposed);
    if (target.isEmpty())
        return;
    const std::string text = ExportText(m_doc, Utf8ToCp1252(GetTitle().toStdString()));
    std::string error;
    if (!WriteFileSafely(target.toStdString(), text, error))
        MessageBoxText(parent, QString::fromStdString(error), 0, QMessageBox::Warning);
}
