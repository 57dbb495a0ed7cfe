// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_file_new.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Two radios get ids 0 and 1 in the order of the text list, matching m_nChoice. Below them sit a
// note, hidden at first, and Ok and Cancel.
CDlgFileNew::CDlgFileNew(QWidget *parent)
    : CDialog(parent), m_group(new QButtonGroup(this)), m_note(new QLabel)
{
    setWindowTitle(tr("New document"));
    auto *box = new QGroupBox;
    auto *radios = new QVBoxLayout(box);
    int id = 0;
    // QT_TR_NOOP only marks the texts for translation; tr translates them as each radio is made.
    for (const char *text :
         {QT_TR_NOOP("Read QX50 memories "), QT_TR_NOOP("Create an empty document")}) {
        auto *radio = new QRadioButton(tr(text));
        m_group->addButton(radio, id++);
        radios->addWidget(radio);
    }
    m_note->setWordWrap(true);
    m_note->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The name lets SetAvailable find the button box with findChild, since no member keeps it.
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
}

// Example: readMemories false and emptyDocument true leaves only radio 1 and Ok enabled, and shows
// the note naming the memory reading.
void CDlgFileNew::SetAvailable(bool readMemories, bool emptyDocument)
{
    m_group->button(0)->setEnabled(readMemories);
    m_group->button(1)->setEnabled(emptyDocument);
    QStringList missing;
    if (!readMemories)
        missing << tr("Reading the instrument memory");
    if (!emptyDocument)
        missing << tr("QX50 documents");
    // The note text is built even when nothing is missing; only its visibility depends on the
    // list.
    m_note->setText(missing.join(tr(" and ")) + tr(" are not part of this version of Kelvane."));

    m_note->setVisible(!missing.isEmpty());
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(readMemories || emptyDocument);
}

void CDlgFileNew::UpdateData(bool save)
{
    if (save) {
        m_nChoice = m_group->checkedId();
        return;
    }
    // A disabled stored choice falls back to the other radio (1 - m_nChoice turns 0 into 1 and 1
    // into 0). When neither is enabled, or the id has no radio, nothing is checked.
    QAbstractButton *radio = m_group->button(m_nChoice);
    if (radio && !radio->isEnabled())
        radio = m_group->button(1 - m_nChoice);
    if (radio && radio->isEnabled())
        radio->setChecked(true);
}
