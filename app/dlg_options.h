// SPDX-License-Identifier: GPL-3.0-or-later
// "Options": the language of the program, which takes effect at its next start.
#pragma once

#include "framework/dialog.h"

class QComboBox;

class CDlgOptions : public CDialog {
    Q_OBJECT
public:
    explicit CDlgOptions(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    int m_nLanguage = 0;  // language::Choice

private:
    QComboBox *m_language;
};
