// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/configuration_transfer.h"

#include "common/codepage.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/status_message.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/qx6x_link.h"
#include "qx6x/ui/failure_box.h"

#include <QApplication>

int ReadProgramming(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                    CQX6xDoc &doc, CRep &folder)
{
    ConfigurationsRead read;
    // The read runs on the session; its result comes out through `read`, so the lambda's own
    // return value is just 0.
    session.Call([&read, type] {
        read = ReadInstrumentConfigurations(type);
        return 0;
    });
    // The count is taken before the configurations are moved into the folder.
    const int added = static_cast<int>(read.configurations.size());
    for (auto &configuration : read.configurations)
        folder.Add(std::move(configuration));
    // The document is marked modified only when something was added; an empty read leaves it as it
    // was.
    if (added > 0) {
        doc.SetModifiedFlag();
        doc.UpdateAllViews();
    }
    // A failure shows only its warning, even when some configurations were read; otherwise the
    // status bar gives the count, in the singular for exactly one.
    if (!read.failure.empty())
        ShowFailure(parent, read.failure);
    else
        ShowStatusMessage(
            parent, added == 1
                        ? QApplication::translate("CQX6xDoc", "1 configuration read")
                        : QApplication::translate("CQX6xDoc", "%1 configurations read").arg(added));
    return added;
}

bool SendProgramming(QWidget *parent, CInstrumentSession &session, const CQX6x &configuration)
{
    const QString name = QString::fromStdString(Cp1252ToUtf8(configuration.name));
    const QString question =
        QCoreApplication::translate("CQX6xDoc", "Send to the instrument configuration '%1' ?")
            .arg(name);
    // Any answer but Yes, closing the box included, ends here before the instrument is reached.
    if (MessageBoxText(parent, question, 0, QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    CQX6x sent(configuration);
    CQX6xLink link(&sent);
    // The send runs on the session; only a result of 1 counts as sent, and anything else shows the
    // link's failure text.
    if (session.Call([&link] { return link.SendConfiguration(); }) == 1) {
        ShowStatusMessage(
            parent, QApplication::translate("CQX6xDoc", "Configuration '%1' sent to the instrument")
                        .arg(name));
        return true;
    }
    ShowFailure(parent, link.FailureText());
    return false;
}
