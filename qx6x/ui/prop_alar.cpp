// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/prop_alar.h"

#include "framework/document_text.h"
#include "qx6x/ui/number_field.h"
#include "qx6x/value_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace qx6x;

// Builds both limit groups in one loop over per-limit arrays, with index 0 for limit 1 and index 1
// for limit 2. It then shows the stored settings and makes the groups' enabling follow "On".
CPropAlarQX6X::CPropAlarQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    m_on = Named(new QCheckBox(tr("On"), this), 1207);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Limits"), this));
    top->addWidget(m_on);
    top->addStretch(1);
    layout->addLayout(top);

    struct Ids {
        int value, unit, hyst, hystUnit, low, high;
    };
    // Control ids for each limit, in the field order of Ids; the first row belongs to limit 1 and
    // the second to limit 2.
    const Ids ids[2] = {{1196, 1197, 1148, 1199, 1225, 1208}, {1201, 1198, 1149, 1200, 1014, 1209}};
    QStringList units;
    // Unit codes 0 to 3 are added in order, so each list entry sits at the index equal to the code
    // it was made from: entry 2 is unit 2.
    for (std::uint32_t u = 0; u < 4; ++u)
        units << FromDoc(UnitText(u));
    // The stored settings are copied into two-element arrays so the loop body can treat both
    // limits alike. For example, i = 1 reads lim2Value, lim2Hyst and their units.
    const std::uint32_t highs[2] = {m_config.lim1High, m_config.lim2High};
    const double values[2] = {m_config.lim1Value, m_config.lim2Value};
    const double hysts[2] = {m_config.lim1Hyst, m_config.lim2Hyst};
    const std::uint32_t valueUnits[2] = {m_config.lim1Unit, m_config.lim2Unit};
    const std::uint32_t hystUnits[2] = {m_config.lim1HystUnit, m_config.lim2HystUnit};
    for (int i = 0; i < 2; ++i) {
        Limit &limit = m_limits[i];
        limit.group = new QGroupBox(tr("Limit %1").arg(i + 1), this);
        limit.value = NumberEdit(limit.group, ids[i].value);
        limit.unit = Combo(limit.group, ids[i].unit, units);
        limit.hyst = NumberEdit(limit.group, ids[i].hyst);
        limit.hystUnit = Combo(limit.group, ids[i].hystUnit, units);
        auto *level = new QGroupBox(tr("Level"), limit.group);
        limit.low = Named(new QRadioButton(tr("Low"), level), ids[i].low);
        limit.high = Named(new QRadioButton(tr("High"), level), ids[i].high);
        auto *levelLayout = new QVBoxLayout(level);
        levelLayout->addWidget(limit.low);
        levelLayout->addWidget(limit.high);
        auto *grid = new QGridLayout(limit.group);
        // Each accessible name starts with the group title, such as "Limit 2: Hysteresis". This
        // tells apart the four fields that would otherwise share the labels "Value" and
        // "Hysteresis".
        const QString valueName = limit.group->title() + QStringLiteral(": ") + tr("Value");
        const QString hystName = limit.group->title() + QStringLiteral(": ") + tr("Hysteresis");
        NameField(limit.value, {valueName});
        NameField(limit.unit, {UnitOf(valueName)});
        NameField(limit.hyst, {hystName});
        NameField(limit.hystUnit, {UnitOf(hystName)});
        grid->addWidget(new QLabel(tr("Value"), limit.group), 0, 0);
        grid->addWidget(limit.value, 0, 1);
        grid->addWidget(limit.unit, 0, 2);
        grid->addWidget(new QLabel(tr("Hysteresis"), limit.group), 1, 0);
        grid->addWidget(limit.hyst, 1, 1);
        grid->addWidget(limit.hystUnit, 1, 2);
        grid->addWidget(level, 0, 3, 2, 1);
        layout->addWidget(limit.group);

        // Stored values are shown only after the widgets exist. The level that follows checks High
        // for any nonzero stored lim*High and Low for zero.
        ShowNumber(limit.value, values[i]);
        ShowNumber(limit.hyst, hysts[i]);
        ShowCode(limit.unit, valueUnits[i], NoText);
        ShowCode(limit.hystUnit, hystUnits[i], NoText);
        (highs[i] > 0 ? limit.high : limit.low)->setChecked(true);
    }
    layout->addStretch(1);
    // The box is set before the connect, so no toggled signal fires here. UpdateEnabling is
    // therefore called once by hand to match the stored alarmsOn.
    m_on->setChecked(m_config.alarmsOn != 0);
    UpdateEnabling();
    connect(m_on, &QCheckBox::toggled, this, &CPropAlarQX6X::UpdateEnabling);
}

// Disabling a group box also disables every widget inside it. With "On" cleared, an invalid value
// or hysteresis is read as a disabled field and keeps its stored number.
void CPropAlarQX6X::UpdateEnabling()
{
    for (Limit &limit : m_limits)
        limit.group->setEnabled(m_on->isChecked());
}

// Reads both limits into locals before anything is written, so a failed read returns false with
// m_config unchanged. The value may be any number, while the hysteresis must be at least 0: "-1"
// in an enabled hysteresis fails the store.
bool CPropAlarQX6X::Store(QString &error, QWidget *&field)
{
    double values[2], hysts[2];
    CNumberFields fields(error, field);
    for (int i = 0; i < 2; ++i) {
        const QString name = tr("Limit %1").arg(i + 1);
        // Seeding with the stored values lets Read leave them as they are when a field is shown
        // unchanged or disabled without a valid number.
        values[i] = i == 0 ? m_config.lim1Value : m_config.lim2Value;
        hysts[i] = i == 0 ? m_config.lim1Hyst : m_config.lim2Hyst;
        fields.Read(m_limits[i].value, name + tr(" Value"), -kUnbounded, kUnbounded, values[i]);
        fields.Read(m_limits[i].hyst, name + tr(" Hysteresis"), 0, kUnbounded, hysts[i]);
    }
    if (!fields.Ok())
        return false;
    // Flags go to StoreCheck together with their stored state read as a bool: nonzero for
    // alarmsOn, greater than 0 for the levels.
    StoreCheck(m_config.alarmsOn, m_config.alarmsOn != 0, m_on->isChecked());
    m_config.lim1Value = values[0];
    // ShownCode receives the stored unit as its second argument.
    m_config.lim1Unit = ShownCode(m_limits[0].unit, m_config.lim1Unit);
    m_config.lim1Hyst = hysts[0];
    m_config.lim1HystUnit = ShownCode(m_limits[0].hystUnit, m_config.lim1HystUnit);
    StoreCheck(m_config.lim1High, m_config.lim1High > 0, m_limits[0].high->isChecked());
    m_config.lim2Value = values[1];
    m_config.lim2Unit = ShownCode(m_limits[1].unit, m_config.lim2Unit);
    m_config.lim2Hyst = hysts[1];
    m_config.lim2HystUnit = ShownCode(m_limits[1].hystUnit, m_config.lim2HystUnit);
    StoreCheck(m_config.lim2High, m_config.lim2High > 0, m_limits[1].high->isChecked());
    return true;
}
