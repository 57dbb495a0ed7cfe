// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_param_imp.h"

#include "qx50/ui/dlg_entete_pied.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The scope radios, the band buttons and Statistics go on the left and the column boxes on the
// right. The widgets show m_settings only after UpdateData(false).
CDlgParamImp::CDlgParamImp(QWidget *parent)
    : CDialog(parent), m_selected(new QRadioButton(tr("Selected object"))),
      m_all(new QRadioButton(tr("All objects"))), m_allColumns(new QCheckBox(tr("All columns"))),
      m_statistics(new QCheckBox(tr("Statistics of the objects"))),
      m_header(new QPushButton(tr("Customize Header..."))),
      m_footer(new QPushButton(tr("Customized Footer...")))
{
    setObjectName(QStringLiteral("CDlgParamImp"));
    setWindowTitle(tr("Print  Options"));

    auto *scope = new QGroupBox;
    auto *scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(m_selected);
    scopeLayout->addWidget(m_all);
    connect(m_header, &QPushButton::clicked, this, [this] { EditBand(true); });
    connect(m_footer, &QPushButton::clicked, this, [this] { EditBand(false); });

    auto *columns = new QGroupBox;
    auto *grid = new QGridLayout(columns);
    int row = 0;
    // The three columns that are always printed appear checked and disabled, so they cannot be
    // turned off.
    for (const char *always : {QT_TR_NOOP(" Object / Test Number"),
                               QT_TR_NOOP(" Measurement Value"), QT_TR_NOOP(" Unit")}) {
        auto *box = new QCheckBox(tr(always));
        box->setChecked(true);
        box->setEnabled(false);
        grid->addWidget(box, row++, 0);
    }
    // There are nine texts, one per box of m_columnBoxes. They follow the order ColumnBox indexes
    // by CTest::Column and UpdateData copies into m_settings.columns.
    const char *optional[] = {QT_TR_NOOP("Measurement Type "),
                              QT_TR_NOOP("Threshold 1"),
                              QT_TR_NOOP("Threshold 2"),
                              QT_TR_NOOP("Reference Temperature "),
                              QT_TR_NOOP("Ambiente Temperature "),
                              QT_TR_NOOP("Measured / Manual input Temperature"),
                              QT_TR_NOOP("Metal type"),
                              QT_TR_NOOP("Metal Alpha Value"),
                              QT_TR_NOOP("Comment(Only 16 characters are printed")};
    for (std::size_t c = 0; c < m_columnBoxes.size(); ++c) {
        m_columnBoxes[c] = new QCheckBox(tr(optional[c]));
        grid->addWidget(m_columnBoxes[c], row++, 0);
        // This keeps "All columns" in step with the boxes. Unchecking any box clears it, and
        // checking the last unchecked box sets it; checking a box while others stay off leaves it
        // as it is.
        connect(m_columnBoxes[c], &QCheckBox::toggled, this, [this](bool on) {
            const bool all = std::all_of(m_columnBoxes.begin(), m_columnBoxes.end(),
                                         [](const QCheckBox *b) { return b->isChecked(); });
            if (!on || all)
                m_allColumns->setChecked(all);
        });
    }
    // This continues the last optional column's text on the next row.
    grid->addWidget(new QLabel(tr("  when all colums are selected)")), row++, 0);
    grid->addWidget(m_allColumns, row++, 0);
    // The connection uses clicked, not toggled, because clicked fires only on a user click. When
    // the boxes' handler calls setChecked on this box, the nine boxes are not set all over again.
    connect(m_allColumns, &QCheckBox::clicked, this, [this](bool on) {
        for (QCheckBox *box : m_columnBoxes)
            box->setChecked(on);
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bands = new QVBoxLayout;
    bands->addWidget(scope);
    bands->addWidget(m_header);
    bands->addWidget(m_footer);
    m_statistics->setObjectName(QStringLiteral("statistics"));
    // The tooltip lists what the statistics pages hold; the flag itself reaches
    // m_settings.statistics in UpdateData.
    m_statistics->setToolTip(tr("Pages after the table with the tests, measures, errors, "
                                "crossed thresholds, minimum, maximum, mean, standard "
                                "deviation and span of each object"));
    bands->addWidget(m_statistics);
    bands->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(bands);
    top->addWidget(columns);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

void CDlgParamImp::UpdateData(bool save)
{
    // The radio index is the opposite of the scope: 0 is the selected object, scope 1.
    if (save) {
        m_settings.printRange = m_selected->isChecked() ? 1 : 0;
        for (std::size_t c = 0; c < m_columnBoxes.size(); ++c)
            m_settings.columns[c] = m_columnBoxes[c]->isChecked();
        m_settings.statistics = m_statistics->isChecked();
        return;
    }
    (m_settings.printRange == 1 ? m_selected : m_all)->setChecked(true);
    for (std::size_t c = 0; c < m_columnBoxes.size(); ++c)
        m_columnBoxes[c]->setChecked(m_settings.columns[c]);
    m_statistics->setChecked(m_settings.statistics);
}

void CDlgParamImp::EditBand(bool header)
{
    // The editor works on a copy of the band. Only OK writes it back into m_settings, so Cancel
    // leaves the header or footer as it was.
    PrintBand &band = header ? m_settings.header : m_settings.footer;
    CDlgEntetePied dialog(header ? CDlgEntetePied::Heading : CDlgEntetePied::Footer, this);
    dialog.m_sections = band;
    dialog.UpdateData(false);
    if (dialog.exec() == QDialog::Accepted)
        band = dialog.m_sections;
}
