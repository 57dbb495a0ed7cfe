// SPDX-License-Identifier: GPL-3.0-or-later
// "New document": in QX50 mode, read the instrument's memory or start an empty document.
#pragma once

#include "framework/dialog.h"

class QButtonGroup;
class QLabel;

class CDlgFileNew : public CDialog {
    Q_OBJECT
public:
    explicit CDlgFileNew(QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    // Choices this build cannot carry out are shown disabled, with the reason.
    void SetAvailable(bool readMemories, bool emptyDocument);

    QButtonGroup *Choices() const { return m_group; }

    // 0 read the QX50 memories, 1 create an empty document.
    int m_nChoice = 0;

private:
    QButtonGroup *m_group;
    QLabel *m_note;
};
