// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/prop_temp.h"

#include "common/number_text.h"
#include "framework/buddy_label.h"
#include "framework/document_text.h"
#include "qx6x/ui/number_field.h"
#include "qx6x/value_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace qx6x;

// Builds the temperature widgets with one number edit shared by the measurement period and the
// fixed temperature. It then shows the stored settings and sets labels and enabling before
// connecting the slots.
CPropTempQX6X::CPropTempQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    QStringList tempMeas;
    for (std::uint32_t i = 0; i < 3; ++i)
        tempMeas << FromDoc(TempMeasText(i, m_instrument));
    QStringList rt;
    // Eleven Rt memory entries, for indexes 0 to 10.
    for (std::uint32_t i = 0; i <= 10; ++i)
        rt << FromDoc(RtIndexText(i));
    m_tempMeas = Combo(this, 1172, tempMeas);
    m_sourceLabel = new QLabel(tr("Ambiant temperature:"), this);
    m_source = Combo(this, 1173, {tr("Measured"), tr("Fixed")});
    m_valueLabel = Named(new QLabel(this), 1159);
    m_value = NumberEdit(this, 1226);
    m_valueUnit = Named(new QLabel(this), 1257);
    m_metalLabel = new QLabel(tr("Temperature coefficient:"), this);
    m_metal = Combo(this, 1174, Texts(MetalText, 3));
    m_alpha = NumberEdit(this, 1227);
    m_alphaUnit = new QLabel(QStringLiteral("% / °C"), this);
    m_rtLabel = new QLabel(tr("Rt Memory selection:"), this);
    m_rtIndex = Combo(this, 1175, rt);

    m_sourceLabel->setBuddy(m_source);
    m_valueLabel->setBuddy(m_value);
    m_metalLabel->setBuddy(m_metal);
    NameField(m_alpha, {m_metalLabel->text(), m_alphaUnit->text()});
    m_rtLabel->setBuddy(m_rtIndex);
    auto *grid = new QGridLayout(this);
    grid->addWidget(BuddyLabel(tr("Temperature compensation/ Heating Measurement:"), m_tempMeas), 0,
                    0);
    grid->addWidget(m_tempMeas, 0, 1, 1, 2);
    grid->addWidget(m_sourceLabel, 1, 0);
    grid->addWidget(m_source, 1, 1);
    grid->addWidget(m_valueLabel, 2, 0);
    grid->addWidget(m_value, 2, 1);
    grid->addWidget(m_valueUnit, 2, 2);
    grid->addWidget(m_metalLabel, 3, 0);
    grid->addWidget(m_metal, 3, 1, 1, 2);
    grid->addWidget(m_alpha, 4, 1);
    grid->addWidget(m_alphaUnit, 4, 2);
    grid->addWidget(m_rtLabel, 5, 0);
    grid->addWidget(m_rtIndex, 5, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(3, 1);

    ShowCode(m_tempMeas, m_config.tempMeas, NoText);
    ShowCode(m_source, m_config.tempSource, NoText);
    ShowCode(m_metal, m_config.metal, NoText);
    ShowCode(m_rtIndex, m_config.rtIndex, NoText);
    ShowNumber(m_alpha, m_config.alpha);
    // Records which setting the shared edit holds. ShownCode gets 0 as its second argument.
    m_shownSource = ShownCode(m_source, 0);
    ShowNumber(m_value, m_shownSource == 0 ? m_config.tempPeriod : m_config.fixedTemp);
    // Here the source matches m_shownSource, so OnSourceChanged only sets the label and unit
    // texts.
    OnSourceChanged();
    OnTempMeasChanged();
    connect(m_source, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnSourceChanged);
    connect(m_tempMeas, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnTempMeasChanged);
    connect(m_metal, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnMetalChanged);
}

// Only the switch between source 0 and any other source matters: two nonzero codes both mean the
// temperature.
void CPropTempQX6X::OnSourceChanged()
{
    const std::uint32_t source = ShownCode(m_source, m_config.tempSource);
    m_valueLabel->setText(source == 0 ? tr("Measurement Period:") : tr("Temperature:"));
    m_valueUnit->setText(source == 0 ? QStringLiteral("s") : QStringLiteral("°C"));
    if ((source == 0) == (m_shownSource == 0))
        return;
    // The edit serves two fields: what was typed stays with the field it was typed for, and
    // the edit shows the other one's value, not a period taken for a temperature.
    double &shown = m_shownSource == 0 ? m_config.tempPeriod : m_config.fixedTemp;
    // The typed text is saved only when it differs from how the stored value is shown and parses
    // to a finite number, so an untouched field keeps every digit. For example, a period shown as
    // "0.5" and retyped as "2" sets tempPeriod to 2 before the temperature is shown. This writes
    // m_config before Store runs.
    const double typed = TextToDouble(m_value->text().trimmed().toStdString());
    if (m_value->text() != NumberText(shown) && typed != NotANumber() && std::isfinite(typed))
        shown = typed;
    m_shownSource = source;
    ShowNumber(m_value, source == 0 ? m_config.tempPeriod : m_config.fixedTemp);
}

// Index 0 turns temperature measurement off and disables its widgets. The alpha enabling is then
// recomputed by OnMetalChanged.
void CPropTempQX6X::OnTempMeasChanged()
{
    const bool on = m_tempMeas->currentIndex() != 0;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_value, m_metal, m_rtIndex, m_source, m_sourceLabel,
                                          m_metalLabel, m_rtLabel, m_valueLabel, m_valueUnit})
        w->setEnabled(on);
    OnMetalChanged();
}

void CPropTempQX6X::OnMetalChanged()
{
    // Only metal index 2 takes a user-entered coefficient.
    const bool other = m_metal->currentIndex() == 2;
    m_alpha->setEnabled(other);
    m_alphaUnit->setEnabled(other);
}

// The shared edit is read for whichever setting the shown source selects. A period must be at
// least 0 and a temperature at least -273.15. Nothing is written if either field fails.
bool CPropTempQX6X::Store(QString &error, QWidget *&field)
{
    const std::uint32_t source = ShownCode(m_source, m_config.tempSource);
    double value = source == 0 ? m_config.tempPeriod : m_config.fixedTemp;
    double alpha = m_config.alpha;
    CNumberFields fields(error, field);
    fields.Read(m_value, source == 0 ? tr("Measurement Period:") : tr("Temperature:"),
                source == 0 ? 0 : -273.15, kUnbounded, value);
    fields.Read(m_alpha, tr("Temperature coefficient:"), -kUnbounded, kUnbounded, alpha);
    if (!fields.Ok())
        return false;
    m_config.tempMeas = ShownCode(m_tempMeas, m_config.tempMeas);
    m_config.rtIndex = ShownCode(m_rtIndex, m_config.rtIndex);
    m_config.metal = ShownCode(m_metal, m_config.metal);
    m_config.tempSource = source;
    (source == 0 ? m_config.tempPeriod : m_config.fixedTemp) = value;
    m_config.alpha = alpha;
    return true;
}
