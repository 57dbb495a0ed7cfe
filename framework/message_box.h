// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes by string number, the way every message of the program is shown.
//
// Tests replace the box with a handler that records the message and answers it, so that the
// paths through the program's questions can be driven without a display.
#pragma once

#include "framework/strings.h"

#include <QMessageBox>
#include <QString>
#include <functional>

struct ShownMessage {
    int id = 0;  // string number; 0 for texts that do not come from the string table
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString caption;  // empty: the program's name
    // The button Return presses; questions whose Yes destroys data default to No.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Technical detail behind the box's "Show Details..." button; empty for none.
    QString details{};
};

using MessageBoxHandler = std::function<QMessageBox::StandardButton(const ShownMessage &)>;

// Installs a handler in place of the real box; an empty handler restores the real box.
void SetMessageBoxHandler(MessageBoxHandler handler);

QMessageBox::StandardButton ShowMessage(QWidget *parent, const ShownMessage &message);
QMessageBox::StandardButton
MessageBoxId(QWidget *parent, UiString id, QMessageBox::Icon icon,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
MessageBoxId(QWidget *parent, StringId id, QMessageBox::Icon icon,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// A text already formatted (library error texts, messages with "%s" filled in); id is the
// number of the text it was made from, 0 for none.
QMessageBox::StandardButton
MessageBoxText(QWidget *parent, const QString &text, int id, QMessageBox::Icon icon,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
