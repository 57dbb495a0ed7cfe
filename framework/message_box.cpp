// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message_box.h"

namespace {

// The handler sits in a function-local static, made on first use and shared by
// SetMessageBoxHandler and ShowMessage.
MessageBoxHandler &Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    // Moving in an empty std::function clears the handler, so ShowMessage goes back to the real
    // box.
    Handler() = std::move(handler);
}

QMessageBox::StandardButton ShowMessage(QWidget *parent, const ShownMessage &message)
{
    // An installed handler answers instead of a box and gets the message exactly as given, so an
    // empty caption stays empty for it.
    if (Handler())
        return Handler()(message);
    const QString caption =
        message.caption.isEmpty() ? AppString(UiString::AppName) : message.caption;
    QMessageBox box(message.icon, caption, message.text, message.buttons, parent);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    if (!message.details.isEmpty())
        box.setDetailedText(message.details);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton MessageBoxId(QWidget *parent, UiString id, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    // Both overloads pass the string number along with the looked-up text, so a handler can tell
    // which message was shown by its id.
    return MessageBoxText(parent, AppString(id), StringNumber(id), icon, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxId(QWidget *parent, StringId id, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    return MessageBoxText(parent, AppString(id), StringNumber(id), icon, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxText(QWidget *parent, const QString &text, int id,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    // Aggregate order of ShownMessage: id, text, icon, buttons, then an empty caption (the
    // program's name) and the default button; details stay empty.
    return ShowMessage(parent, {id, text, icon, buttons, QString(), defaultButton});
}
