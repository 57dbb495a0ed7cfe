// SPDX-License-Identifier: GPL-3.0-or-later
// "Select the instrument": the kind of instrument the next runs serve.
#pragma once

#include "framework/dialog.h"

class QButtonGroup;
class QCheckBox;

class CDlgInstrChoix : public CDialog {
    Q_OBJECT
public:
    explicit CDlgInstrChoix(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    QButtonGroup *Choices() const { return m_group; }
    QCheckBox *DoNotAskBox() const { return m_doNotAsk; }

    // Index in "QX50", "QX61", "QX62", "QX63", "QX64", "QX61-R15", "QX62-R15"; -1 for none.
    int m_nRadio = -1;
    int m_bDoNotAsk = 0;

private:
    QButtonGroup *m_group;
    QCheckBox *m_doNotAsk;
};
