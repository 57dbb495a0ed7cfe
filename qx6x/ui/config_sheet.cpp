// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/config_sheet.h"

#include "framework/document_text.h"
#include "framework/message_box.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

CConfigQX6X::CConfigQX6X(CQX6x &configuration, InstrumentType instrument, int startPage,
                         QWidget *parent)
    : QDialog(parent), m_original(configuration), m_edit(configuration),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("CConfigQX6X"));
    setWindowTitle(tr("Configuration '%1'").arg(FromDoc(configuration.name)));
    // Each page works on m_edit, the sheet's copy, never on the configuration itself.
    m_curCal = new CPropCurCalQX6X(m_edit, instrument);
    m_mem = new CPropMemQX6X(m_edit, instrument);
    m_alar = new CPropAlarQX6X(m_edit, instrument);
    m_temp = new CPropTempQX6X(m_edit, instrument);
    m_divers = new CPropDiversQX6X(m_edit, instrument);
    // Every page's name stays in sight: the sheet widens to its tabs rather than scrolling
    // them, whatever the length of their translations.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->addTab(m_curCal, tr("Current / Range"));

    m_tabs->addTab(m_mem, tr("Measurement cycle / Memory"));
    m_tabs->addTab(m_alar, tr("Limits"));
    m_tabs->addTab(m_temp, tr("Temperature"));
    m_tabs->addTab(m_divers, tr("Miscellaneous"));
    // An out-of-range start page is clamped: 7 opens page 4, -1 opens page 0.
    m_tabs->setCurrentIndex(std::clamp(startPage, 0, int(PageCount) - 1));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through this class's accept, which validates the pages before closing; Cancel closes
    // directly.
    connect(buttons, &QDialogButtonBox::accepted, this, &CConfigQX6X::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CConfigQX6X::accept()
{
    // Pages store in tab order. The first page that refuses is brought forward, its message shown,
    // and its field focused, with a line edit's text selected for retyping; the dialog stays open.
    // Pages before it have already stored into m_edit, but m_original is untouched.
    for (int page = 0; page < PageCount; ++page) {
        QString error;
        QWidget *field = nullptr;
        if (!static_cast<CConfigPage *>(m_tabs->widget(page))->Store(error, field)) {
            m_tabs->setCurrentIndex(page);
            MessageBoxText(this, error, 0, QMessageBox::Warning);
            if (field) {
                field->setFocus();
                if (auto *edit = qobject_cast<QLineEdit *>(field))
                    edit->selectAll();
            }
            return;
        }
    }
    // This notice follows a successful store and does not stop the dialog from closing.
    if (m_curCal->PulsedInstead())
        MessageBoxText(this,
                       tr("The 10A current cannot be established continuously.\n\nThe "
                          "CONTINUOUS Mode will be replaced by PULSED"),
                       0, QMessageBox::Information);
    // Only here does the copy reach the configuration, so Cancel or a refused page leaves it
    // unchanged.
    m_original = m_edit;
    QDialog::accept();
}
