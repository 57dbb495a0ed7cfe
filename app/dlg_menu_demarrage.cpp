// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlg_menu_demarrage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// Two radios with ids 0 and 1, plus a check box that ends the dialog when ticked, and Ok and
// Cancel.
CDlgMenuDemarrage::CDlgMenuDemarrage(QWidget *parent)
    : CDialog(parent), m_group(new QButtonGroup(this)),
      m_noShow(new QCheckBox(tr("Do not display this dialog box in future")))
{
    setWindowTitle(tr("What do you want to do ?"));
    auto *box = new QGroupBox;
    auto *radios = new QVBoxLayout(box);
    int id = 0;
    for (const char *text :
         {QT_TR_NOOP("Read QX50 memories"), QT_TR_NOOP("Open an existing document")}) {
        auto *radio = new QRadioButton(tr(text));

        m_group->addButton(radio, id++);
        radios->addWidget(radio);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OnNoShow runs on every toggle, including ones made by code; UpdateData blocks those.
    connect(m_noShow, &QCheckBox::toggled, this, &CDlgMenuDemarrage::OnNoShow);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_noShow);
    layout->addWidget(buttons);
}

void CDlgMenuDemarrage::OnNoShow(bool checked)
{
    if (!checked)
        return;
    // Ticking the box ends the dialog at once with the choice it opened with: the radios
    // are deliberately not read again.
    m_bNoShow = 1;
    // Calls QDialog::accept directly rather than the CDialog::accept that Ok uses, so m_bNoShow is
    // the only member set here.
    QDialog::accept();
}

void CDlgMenuDemarrage::UpdateData(bool save)
{
    if (save) {
        m_nChoice = m_group->checkedId();
        m_bNoShow = m_noShow->isChecked() ? 1 : 0;
        return;
    }
    // An id with no radio leaves the radios as they were.
    if (QAbstractButton *radio = m_group->button(m_nChoice))
        radio->setChecked(true);
    // The blocker stops setChecked from emitting toggled, so loading a stored 1 does not close the
    // dialog at once through OnNoShow.
    const QSignalBlocker quiet(m_noShow);
    m_noShow->setChecked(m_bNoShow != 0);
}
