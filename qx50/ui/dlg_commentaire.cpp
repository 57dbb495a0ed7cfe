// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_commentaire.h"

#include "framework/document_text.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The field is built in the initializer list, so the body can configure it before it is added to
// the layout.
CDlgCommentaire::CDlgCommentaire(QWidget *parent) : CDialog(parent), m_edit(new QLineEdit)
{
    setObjectName(QStringLiteral("CDlgCommentaire"));
    setWindowTitle(tr("Enter comment for this test:"));
    // Typing stops at kMaxLength, which is 128 characters.
    m_edit->setMaxLength(kMaxLength);
    GuardDocumentText(m_edit);
    m_edit->setMinimumWidth(360);
    // The question is the window's title; the field is named by it too.
    m_edit->setAccessibleName(windowTitle());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Save"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

// UpdateData(true) copies the typed text into m_strComment. UpdateData(false) shows the stored
// comment cut to kMaxLength: a 200-character comment appears as its first 128, and saving then
// stores only those 128.
void CDlgCommentaire::UpdateData(bool save)
{
    if (save)
        m_strComment = m_edit->text();
    else
        m_edit->setText(m_strComment.left(kMaxLength));
}
