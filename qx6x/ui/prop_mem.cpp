// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/prop_mem.h"

#include "framework/buddy_label.h"
#include "qx6x/ui/number_field.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <utility>

// Builds the count, delay and memory widgets in a grid, shows the stored cycle, and keeps the
// count edit enabled only while "no limit" is cleared.
CPropMemQX6X::CPropMemQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    m_count = NumberEdit(this, 1232);
    m_noLimit = Named(new QCheckBox(tr("no limit"), this), 1181);
    m_startDelay = NumberEdit(this, 1182);
    m_settlingTime = NumberEdit(this, 1183);
    m_measDelay = NumberEdit(this, 1184);
    m_memory = Named(new QCheckBox(tr("On"), this), 1207);

    auto *grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(BuddyLabel(tr("Measurements count:"), m_count), row, 0);
    grid->addWidget(m_count, row, 1);
    grid->addWidget(m_noLimit, row++, 2);
    // The labels are marked with QT_TR_NOOP for translation and passed to tr where the rows are
    // built.
    const std::pair<const char *, QLineEdit *> times[] = {
        {QT_TR_NOOP("Delay after start:"), m_startDelay},
        {QT_TR_NOOP("Current settling time:"), m_settlingTime},
        {QT_TR_NOOP("Delay between measurements:"), m_measDelay}};
    for (const auto &[label, edit] : times) {
        grid->addWidget(BuddyLabel(tr(label), edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("s"), this), row++, 2);
    }
    grid->addWidget(new QLabel(tr("Memory recording:"), this), row, 0);
    grid->addWidget(m_memory, row++, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);

    // A stored count of 0 means no limit. The count is shown with QString::number, so it appears
    // as a plain integer.
    m_noLimit->setChecked(m_config.measCount == 0);
    m_count->setText(QString::number(m_config.measCount));
    m_count->setEnabled(!m_noLimit->isChecked());
    ShowNumber(m_startDelay, m_config.startDelay);
    ShowNumber(m_settlingTime, m_config.settlingTime);
    ShowNumber(m_measDelay, m_config.measDelay);
    m_memory->setChecked(m_config.memoryOn != 0);
    // m_count is the context object, so the connection ends if the edit is destroyed first.
    connect(m_noLimit, &QCheckBox::toggled, m_count, [this](bool on) { m_count->setEnabled(!on); });
}

bool CPropMemQX6X::Store(QString &error, QWidget *&field)
{
    // All numbers start from their stored values. A count that is not read, because of no limit,
    // is replaced by 0 in any case.
    double count = m_config.measCount;
    double start = m_config.startDelay, settling = m_config.settlingTime,
           delay = m_config.measDelay;
    CNumberFields fields(error, field);
    // The count is bounded to 0 through just under 65536, so std::trunc of any accepted value fits
    // in uint16: 65535.9 becomes 65535. An entered 0 is stored like no limit.
    if (!m_noLimit->isChecked())
        fields.Read(m_count, tr("Measurements count:"), 0, 65535.999999, count,
                    CNumberFields::Whole);
    fields.Read(m_startDelay, tr("Delay after start:"), 0, kUnbounded, start);
    fields.Read(m_settlingTime, tr("Current settling time:"), 0, kUnbounded, settling);
    fields.Read(m_measDelay, tr("Delay between measurements:"), 0, kUnbounded, delay);
    if (!fields.Ok())
        return false;
    m_config.measCount = m_noLimit->isChecked() ? 0 : std::uint16_t(std::trunc(count));
    m_config.startDelay = start;
    m_config.settlingTime = settling;
    m_config.measDelay = delay;
    StoreCheck(m_config.memoryOn, m_config.memoryOn != 0, m_memory->isChecked());
    return true;
}
