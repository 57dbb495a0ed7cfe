// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_instr_choix.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// Seven radios get ids 0 to 6 in the order of names, which is the index m_nRadio holds.
CDlgInstrChoix::CDlgInstrChoix(QWidget *parent)
    : CDialog(parent), m_group(new QButtonGroup(this)),
      m_doNotAsk(new QCheckBox(tr("Do not ask in the future")))
{
    setWindowTitle(tr("Select the instrument"));
    auto *box = new QGroupBox;
    auto *radios = new QVBoxLayout(box);
    const char *names[] = {"QX50", "QX61", "QX62", "QX63", "QX64", "QX61-R15", "QX62-R15"};
    int id = 0;
    for (const char *name : names) {
        auto *radio = new QRadioButton(QString::fromLatin1(name));
        m_group->addButton(radio, id++);
        radios->addWidget(radio);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_doNotAsk);
    layout->addWidget(buttons);
}

void CDlgInstrChoix::UpdateData(bool save)
{
    if (save) {
        m_nRadio = m_group->checkedId();
        // The box state is kept as 1 or 0 in an int, not as a bool.
        m_bDoNotAsk = m_doNotAsk->isChecked() ? 1 : 0;
        return;
    }
    // A stored id with no radio, such as -1, leads to the branch that unchecks the current radio.
    if (QAbstractButton *radio = m_group->button(m_nRadio)) {
        radio->setChecked(true);
    } else if (QAbstractButton *checked = m_group->checkedButton()) {
        // An exclusive group refuses to leave no radio checked. Exclusivity is lifted for the
        // uncheck and restored right after.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
    m_doNotAsk->setChecked(m_bDoNotAsk != 0);
}
