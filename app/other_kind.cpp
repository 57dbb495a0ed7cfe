// SPDX-License-Identifier: GPL-3.0-or-later
// A document of the other instrument kind, opened from a file manager or the command line: the
// run's templates and menus are those of its kind, so the program offers to switch kinds and
// start again with the document, instead of only refusing it.
#include "app/kelvane.h"
#include "app/settings.h"
#include "framework/doc_manager.h"
#include "framework/mainframe.h"
#include "framework/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool CKelvane::OfferOtherKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    const bool qx50Document = suffix.compare(QStringLiteral("d50"), Qt::CaseInsensitive) == 0;
    const bool familyDocument = suffix.compare(QStringLiteral("qx6"), Qt::CaseInsensitive) == 0;
    if (!(qx50Document && IsQX6xType(m_nInstrument)) &&
        !(familyDocument && !IsQX6xType(m_nInstrument)))
        return false;

    const QString documentKind = qx50Document ? tr("QX50") : tr("QX6x family");
    const QString runKind = qx50Document ? tr("QX6x family") : tr("QX50");
    const QString question =
        tr("%1\nThis is a %2 document, and Kelvane runs for the %3.\n\n"
           "Switch to the %2 and start Kelvane again with this document?")
            .arg(QDir::toNativeSeparators(path), documentKind, runKind);
    if (MessageBoxText(m_pMainFrame.get(), question, 0, QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return true;
    if (!m_pDocManager->SaveAllModified(m_pMainFrame.get()))
        return true;

    // The family has several models: the next start asks which, the QX61 offered first.
    settings::WriteInt(settings::kPreferences, settings::kInstrument,
                       qx50Document ? kQX50 : kQX61);
    if (familyDocument)
        settings::WriteInt(settings::kPreferences, settings::kAskUser, 1);
    const QStringList arguments{path};
    const bool started =
        m_restarter ? m_restarter(arguments)
                    : QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    if (!started) {
        MessageBoxText(m_pMainFrame.get(),
                       tr("Kelvane could not be started again. It will run for the %1 from its "
                          "next start; start it and open %2 again.")
                           .arg(documentKind, QDir::toNativeSeparators(path)),
                       0, QMessageBox::Warning);
        return true;
    }
    RequestExit();
    return true;
}
