// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_options.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

// One language combo box and a note that the change waits for a restart, with Ok and Cancel.
CDlgOptions::CDlgOptions(QWidget *parent) : CDialog(parent), m_language(new QComboBox)
{
    // The object names let the dialog and its combo be found by name, for example with findChild.
    setObjectName(QStringLiteral("CDlgOptions"));
    setWindowTitle(tr("Options"));
    m_language->setObjectName(QStringLiteral("language"));
    // Each language by its own name, so that a user finds theirs whatever the program speaks.
    m_language->addItems({tr("System"), QStringLiteral("English"), QStringLiteral("Français"),
                          QStringLiteral("Deutsch"), QStringLiteral("Español"),
                          QStringLiteral("Italiano")});
    auto *form = new QFormLayout;
    // The item order sets the index: 0 System, 1 English, on to 5 Italiano. m_nLanguage stores
    // that index.
    form->addRow(tr("&Language:"), m_language);
    auto *note = new QLabel(tr("The language changes at the next start of Kelvane."));
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void CDlgOptions::UpdateData(bool save)
{
    // The value saved is the index, never the shown text, which changes with the translation for
    // "System".
    if (save)
        m_nLanguage = m_language->currentIndex();
    else
        m_language->setCurrentIndex(m_nLanguage);
}
