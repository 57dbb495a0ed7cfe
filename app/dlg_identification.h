// SPDX-License-Identifier: GPL-3.0-or-later
// "Identification": the masked prompt for the access code of the maintenance functions.
#pragma once

#include "framework/dialog.h"

class QLineEdit;

class CDlgIdentification : public CDialog {
    Q_OBJECT
public:
    explicit CDlgIdentification(QWidget *parent = nullptr);

    void UpdateData(bool save) override;
    QLineEdit *CodeEdit() const { return m_edit; }

    // Starts as one blank, which the user has to replace.
    QString m_strCode = QStringLiteral(" ");

private:
    QLineEdit *m_edit;
};
