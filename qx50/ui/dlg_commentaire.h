// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgCommentaire: the comment of one test, at most 128 characters.
#pragma once

#include "framework/dialog.h"

class QLineEdit;

class CDlgCommentaire : public CDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 128;

    explicit CDlgCommentaire(QWidget *parent = nullptr);
    void UpdateData(bool save) override;

    QLineEdit *Edit() const { return m_edit; }

    QString m_strComment;

private:
    QLineEdit *m_edit;
};
