// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/status_message.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

// The status bar clears the message after six seconds.
constexpr int kShownMilliseconds = 6000;

}  // namespace

void ShowStatusMessage(QWidget *from, const QString &text)
{
    // Walks up the parent chain, so a dialog reaches its main window; the nearest QMainWindow
    // wins.
    for (QWidget *widget = from; widget; widget = widget->parentWidget())
        if (auto *main = qobject_cast<QMainWindow *>(widget)) {
            main->statusBar()->showMessage(text, kShownMilliseconds);
            return;
        }
}
