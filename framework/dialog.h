// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that exchanges its members with its controls: the controls take the members when the
// dialog opens, and the members take the controls when it is confirmed.
#pragma once

#include <QDialog>

class CDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // save false: members to controls; save true: controls to members.
    virtual void UpdateData(bool save) = 0;

    void accept() override
    {
        UpdateData(true);
        QDialog::accept();
    }
};
