// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of the program's save and export commands.
#pragma once

#include <QString>

class QWidget;

// Asks for the file a save or export writes; empty when the user cancelled. A name typed without
// an extension gets the extension of the kind of file chosen in the filter list, or suffix (e.g.
// "d50") when the filter names none, before the dialog checks whether the file exists, so that
// its question about replacing a file names the file that will be written. proposed is the name
// offered, a bare name or a path whose folder the dialog opens in.
QString AskSaveFileName(QWidget *parent, const QString &title, const QString &filter,
                        const QString &suffix, const QString &proposed);
