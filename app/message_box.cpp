/*
 * Shows the program's message boxes, either through a replaceable handler or as a real modal
 * QMessageBox. Once SetMessageBoxHandler installs a non-empty handler, every message goes to it
 * and no dialog appears. MessageBoxId and MessageBoxText both build a ShownMessage and pass it to
 * ShowMessage, so both paths behave alike.
 */
#include "app/message_box.h"

#include "app/strings.h"

namespace {

MessageBoxHandler &Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

QMessageBox::StandardButton ShowMessage(QWidget *parent, const ShownMessage &message)
{
    if (Handler())
        return Handler()(message);
    // An empty caption falls back to the application's name string.
    const QString caption = message.caption.isEmpty() ? AppString(IDS_APP_NAME) : message.caption;
    QMessageBox box(message.icon, caption, message.text, message.buttons, parent);
    // NoButton leaves the choice of default button to QMessageBox.
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton MessageBoxId(QWidget *parent, int id, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    return ShowMessage(parent, {id, AppString(id), icon, buttons, QString(), defaultButton});
}

QMessageBox::StandardButton MessageBoxText(QWidget *parent, const QString &text, int id,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    return ShowMessage(parent, {id, text, icon, buttons, QString(), defaultButton});
}
