// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/prop_divers.h"

#include "framework/buddy_label.h"
#include "framework/document_text.h"
#include "framework/strings.h"
#include "qx6x/ui/number_field.h"
#include "qx6x/value_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace qx6x;

// Builds the relative, analog, Ohm/km and special-function widgets, shows the stored settings, and
// then makes the enabling follow the relative mode, the R0 source and the Ohm/km box.
CPropDiversQX6X::CPropDiversQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    // The relative mode entries are built from codes 0 to 2 in order, each text followed by three
    // spaces.
    QStringList rel;
    for (std::uint32_t i = 0; i < 3; ++i)
        rel << FromDoc(RelModeText(i)) + QStringLiteral("   ");
    m_relMode = Combo(this, 1212, rel);
    m_r0Group = new QGroupBox(tr("R0 Value"), this);
    m_r0Source = Combo(m_r0Group, 1214, {tr("Measured"), tr("Fixed")});
    m_r0 = NumberEdit(m_r0Group, 1213);
    m_r0Unit = Combo(m_r0Group, 1262, UnitNames());
    auto *r0Layout = new QHBoxLayout(m_r0Group);
    r0Layout->addWidget(m_r0Source);
    r0Layout->addWidget(m_r0);
    r0Layout->addWidget(m_r0Unit);
    // The R0 source list is named by the group title together with the mode string, while the
    // value edit gets the title alone.
    NameField(m_r0Source, {m_r0Group->title(), AppString(IDS_MODE)});
    NameField(m_r0, {m_r0Group->title()});
    NameField(m_r0Unit, {UnitOf(m_r0Group->title())});
    m_clamp = Combo(this, 1217, Texts(ClampText, 3));

    auto *analog = new QGroupBox(tr(" Analog Output"), this);
    m_anaHigh = NumberEdit(analog, 1219);
    m_anaHighUnit = Combo(analog, 1220, UnitNames());
    m_anaLow = NumberEdit(analog, 1222);
    m_anaLowUnit = Combo(analog, 1176, UnitNames());
    auto *analogGrid = new QGridLayout(analog);
    analogGrid->addWidget(BuddyLabel(tr("2.5V Output"), m_anaHigh), 0, 0);
    analogGrid->addWidget(new QLabel(QStringLiteral("R ="), analog), 0, 1);
    analogGrid->addWidget(m_anaHigh, 0, 2);
    analogGrid->addWidget(m_anaHighUnit, 0, 3);
    analogGrid->addWidget(BuddyLabel(tr("0V Output"), m_anaLow), 1, 0);
    analogGrid->addWidget(new QLabel(QStringLiteral("R ="), analog), 1, 1);
    analogGrid->addWidget(m_anaLow, 1, 2);
    analogGrid->addWidget(m_anaLowUnit, 1, 3);

    auto *perKm = new QGroupBox(tr("Ohm/km Display"), this);
    m_perKm = Named(new QCheckBox(tr("On"), perKm), 1266);
    // The unit lists are named after the output they belong to, so the two share no name.
    NameField(m_anaHighUnit, {UnitOf(tr("2.5V Output"))});
    NameField(m_anaLowUnit, {UnitOf(tr("0V Output"))});
    m_cableLabel = new QLabel(tr("Cable length:"), perKm);
    m_cableLength = NumberEdit(perKm, 1224);
    m_cableUnit = new QLabel(tr("meters"), perKm);
    m_strandsLabel = new QLabel(tr("Strands count:"), perKm);
    m_strands = NumberEdit(perKm, 1185);
    m_cableLabel->setBuddy(m_cableLength);
    m_strandsLabel->setBuddy(m_strands);
    auto *perKmGrid = new QGridLayout(perKm);
    perKmGrid->addWidget(m_perKm, 0, 0);
    perKmGrid->addWidget(m_cableLabel, 1, 0);
    perKmGrid->addWidget(m_cableLength, 1, 1);
    perKmGrid->addWidget(m_cableUnit, 1, 2);
    perKmGrid->addWidget(m_strandsLabel, 2, 0);
    perKmGrid->addWidget(m_strands, 2, 1);

    // The special function offers only "None" and "Difference".
    m_special = Combo(this, 1215, {tr("None"), tr("Difference")});

    auto *grid = new QGridLayout(this);
    grid->addWidget(BuddyLabel(tr("Relative Measurements:"), m_relMode), 0, 0);
    grid->addWidget(m_relMode, 0, 1);
    grid->addWidget(m_r0Group, 1, 0, 1, 2);
    grid->addWidget(BuddyLabel(tr("Analog Limitation:"), m_clamp), 2, 0);
    grid->addWidget(m_clamp, 2, 1);
    grid->addWidget(analog, 3, 0, 1, 2);
    grid->addWidget(perKm, 0, 2, 3, 1);
    grid->addWidget(BuddyLabel(tr("Special Function:"), m_special), 4, 0);
    grid->addWidget(m_special, 4, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);

    // All stored settings are shown before the enabling updates run, since those updates read the
    // lists' current indexes.
    ShowCode(m_relMode, m_config.relMode, NoText);
    ShowCode(m_r0Source, m_config.r0Source, NoText);
    ShowNumber(m_r0, m_config.r0);
    ShowCode(m_r0Unit, m_config.r0Unit, NoText);
    ShowCode(m_clamp, m_config.clamp, NoText);
    ShowNumber(m_anaHigh, m_config.anaHigh);
    ShowCode(m_anaHighUnit, m_config.anaHighUnit, NoText);
    ShowNumber(m_anaLow, m_config.anaLow);
    ShowCode(m_anaLowUnit, m_config.anaLowUnit, NoText);
    m_perKm->setChecked(m_config.perKmOn != 0);
    ShowNumber(m_cableLength, m_config.cableLength);
    ShowNumber(m_strands, m_config.strands);
    // On a model without the difference function, differenceOn is not shown, the list stays at its
    // initial entry and is disabled, and Store leaves the field alone.
    const bool difference = HasDifferenceFunction(m_instrument);
    if (difference)
        ShowCode(m_special, m_config.differenceOn, NoText);
    m_special->setEnabled(difference);
    // Both updates are called directly because the connects come after them. The initial enabling
    // thus follows the stored relative mode, R0 source and Ohm/km flag.
    UpdateRelative();
    UpdatePerKm();
    connect(m_relMode, &QComboBox::currentIndexChanged, this, &CPropDiversQX6X::UpdateRelative);
    connect(m_r0Source, &QComboBox::currentIndexChanged, this, &CPropDiversQX6X::UpdateRelative);
    connect(m_perKm, &QCheckBox::toggled, this, &CPropDiversQX6X::UpdatePerKm);
}

// Index 0 of the relative mode means no relative measurement, which disables the whole R0 group.
// The value and its unit are enabled only when the source is at index 1 ("Fixed"): relative mode 2
// with source 0 leaves the R0 edit disabled.
void CPropDiversQX6X::UpdateRelative()
{
    const bool relative = m_relMode->currentIndex() != 0;
    m_r0Group->setEnabled(relative);
    m_r0Source->setEnabled(relative);
    const bool fixed = relative && m_r0Source->currentIndex() == 1;
    m_r0->setEnabled(fixed);
    m_r0Unit->setEnabled(fixed);
}

// All cable and strand widgets, their labels included, follow the Ohm/km box.
void CPropDiversQX6X::UpdatePerKm()
{
    const bool on = m_perKm->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_cableLabel, m_cableLength, m_cableUnit,
                                                       m_strandsLabel, m_strands})
        w->setEnabled(on);
}

// Reads the five numbers into locals seeded with the stored values, so a failed read returns false
// before anything is written. The cable length must be at least 0 and the strand count at least 1;
// the other three are unbounded. A disabled R0 or cable field with bad text keeps its stored
// value.
bool CPropDiversQX6X::Store(QString &error, QWidget *&field)
{
    double r0 = m_config.r0, anaHigh = m_config.anaHigh, anaLow = m_config.anaLow;
    double cable = m_config.cableLength, strands = m_config.strands;
    CNumberFields fields(error, field);
    fields.Read(m_r0, tr("R0 Value:"), -kUnbounded, kUnbounded, r0);
    fields.Read(m_anaHigh, tr("2.5V Output R ="), -kUnbounded, kUnbounded, anaHigh);
    fields.Read(m_anaLow, tr("0V Output R ="), -kUnbounded, kUnbounded, anaLow);
    fields.Read(m_cableLength, tr("Cable length:"), 0, kUnbounded, cable);
    fields.Read(m_strands, tr("Strands count:"), 1, kUnbounded, strands);
    if (!fields.Ok())
        return false;
    m_config.relMode = ShownCode(m_relMode, m_config.relMode);
    m_config.r0Source = ShownCode(m_r0Source, m_config.r0Source);
    m_config.r0 = r0;
    m_config.r0Unit = ShownCode(m_r0Unit, m_config.r0Unit);
    m_config.clamp = ShownCode(m_clamp, m_config.clamp);
    m_config.anaHigh = anaHigh;
    m_config.anaHighUnit = ShownCode(m_anaHighUnit, m_config.anaHighUnit);
    m_config.anaLow = anaLow;
    m_config.anaLowUnit = ShownCode(m_anaLowUnit, m_config.anaLowUnit);
    StoreCheck(m_config.perKmOn, m_config.perKmOn != 0, m_perKm->isChecked());
    m_config.cableLength = cable;
    m_config.strands = strands;
    // Checked again here so that a model without the function never overwrites differenceOn with
    // the disabled list's entry.
    if (HasDifferenceFunction(m_instrument))
        m_config.differenceOn = ShownCode(m_special, m_config.differenceOn);
    return true;
}
