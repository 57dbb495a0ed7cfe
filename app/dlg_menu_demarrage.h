// SPDX-License-Identifier: GPL-3.0-or-later
// "What do you want to do ?": the start-up assistant of the QX50 mode.
#pragma once

#include "framework/dialog.h"

class QButtonGroup;
class QCheckBox;

class CDlgMenuDemarrage : public CDialog {
    Q_OBJECT
public:
    explicit CDlgMenuDemarrage(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    QButtonGroup *Choices() const { return m_group; }
    QCheckBox *NoShowBox() const { return m_noShow; }

    // 0 read the memories, 1 open an existing document.
    int m_nChoice = 0;
    int m_bNoShow = 0;

private:
    void OnNoShow(bool checked);

    QButtonGroup *m_group;
    QCheckBox *m_noShow;
};
