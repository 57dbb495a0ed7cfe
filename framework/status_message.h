// SPDX-License-Identifier: GPL-3.0-or-later
// What a command has done, said in the status bar for a few seconds: a box would stand in the
// way of the user's next step, and saying nothing leaves them wondering whether it happened.
#pragma once

class QString;
class QWidget;

// Shown in the status bar of the main window that holds `from` (a dialog's parent chain is
// followed); nothing when there is none.
void ShowStatusMessage(QWidget *from, const QString &text);
