// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/file_dialogs.h"

#include "framework/modal.h"
#include "framework/window_layout.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString AskSaveFileName(QWidget *parent, const QString &title, const QString &filter,
                        const QString &suffix, const QString &proposed)
{
    QFileDialog dialog(parent, title);
    // Some desktops' own dialogs ask about replacing a file before the suffix is added: ours
    // asks about the name that is written.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Where several kinds of file are offered, a name typed without an extension takes the one
    // of the kind chosen.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &kind) {
            static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.(\\w+)"));
            if (const QRegularExpressionMatch match = firstPattern.match(kind); match.hasMatch())
                dialog.setDefaultSuffix(match.captured(1));
        });
    if (const QFileInfo file(proposed); file.isAbsolute()) {
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else {
        dialog.setDirectory(layout::LastFolder());
        dialog.selectFile(proposed);
    }
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    layout::RememberFolder(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}
