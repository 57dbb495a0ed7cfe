// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument sides joined to the application object: their document templates and dialogs.
#pragma once

#include <QStringList>

class CKelvane;

void ComposeProgram(CKelvane &app);

// "kelvane --print FILE...": each QX50 document printed on the default printer with the
// initial print settings, no window shown; a message tells what failed. The exit status.
int PrintDocumentsAndExit(const QStringList &files);
