// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_identification.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// A single masked field limited to four characters, with Ok and Cancel.
CDlgIdentification::CDlgIdentification(QWidget *parent) : CDialog(parent), m_edit(new QLineEdit)
{
    setWindowTitle(tr("Identification"));
    m_edit->setEchoMode(QLineEdit::Password);
    // Typed or pasted text is cut at four characters, so the saved code is never longer.
    m_edit->setMaxLength(4);
    auto *form = new QFormLayout;
    form->addRow(tr("Enter code:"), m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CDlgIdentification::UpdateData(bool save)
{
    // The code is saved exactly as typed, with no trimming, so blanks count toward the comparison.
    if (save)
        m_strCode = m_edit->text();
    else {
        m_edit->setText(m_strCode);
        // Typing replaces the initial blank, as it would on any dialog's first field.
        m_edit->selectAll();
    }
}
