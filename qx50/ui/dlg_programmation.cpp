// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_programmation.h"

#include "common/number_text.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/status_message.h"
#include "framework/modal.h"
#include "qx50com.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These convert between the std::string fields of ProgrammingValues and the text of the line
// edits.
QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string ToStd(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

void AddButtons(QBoxLayout *layout, const CRadioGroup *group)
{
    for (QAbstractButton *b : group->buttons())
        layout->addWidget(b);
}

// This collects a radio group's buttons into a widget list that UpdateGroups enables and disables
// together.
void AppendButtons(std::vector<QWidget *> &widgets, const CRadioGroup *group)
{
    for (QAbstractButton *b : group->buttons())
        widgets.push_back(b);
}

}  // namespace

// The constructor builds every widget, then reads the instrument's current programming into them.
// Send stays disabled when that read fails.
CDlgProgrammation::CDlgProgrammation(CInstrumentSession &session, QWidget *parent)
    : CInstrumentDialog(session, parent),
      m_measurementType(
          new CRadioGroup(QStringLiteral("measurementType"),
                          {tr("No Inductive"), tr("Inductive"), tr("Auto no Inductive")}, this)),
      m_range(new CRadioGroup(QStringLiteral("range"),
                              {tr("5 mOhm"), tr("25 mOhm"), tr("250 mOhm"), tr("2 500 mOhm"),
                               tr("25 Ohm"), tr("250 Ohm"), tr("2 500 Ohm")},
                              this)),
      m_lock(new QCheckBox(tr("Lock programming"))), m_send(new QPushButton(tr("&Send"))),
      m_close(new QPushButton(tr("Close")))
{
    setObjectName(QStringLiteral("CDlgProgrammation"));
    setWindowTitle(tr("Programming"));

    auto *type = new QGroupBox(tr("Measurement type"));
    auto *typeLayout = new QVBoxLayout(type);
    AddButtons(typeLayout, m_measurementType);
    typeLayout->addStretch();

    auto *range = new QGroupBox(tr("Range"));
    auto *rangeLayout = new QGridLayout(range);
    // The seven range buttons fill two columns, with i % 4 as the row and i / 4 as the column.
    // Indexes 0 to 3 fill the first column and 4 to 6 the second.
    for (int i = 0; i < 7; ++i)
        rangeLayout->addWidget(m_range->Button(i), i % 4, i / 4);

    auto *top = new QHBoxLayout;
    top->addWidget(type);
    top->addWidget(range, 1);
    auto *thresholds = new QHBoxLayout;
    thresholds->addWidget(MakeThreshold(1, m_thresholds[0]));
    thresholds->addWidget(MakeThreshold(2, m_thresholds[1]));

    m_lock->setObjectName(QStringLiteral("lock"));
    m_send->setObjectName(QStringLiteral("send"));
    m_close->setObjectName(QStringLiteral("close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lock);
    buttons->addStretch();
    for (QPushButton *b : {m_send, m_close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(thresholds);
    layout->addWidget(MakeTemperature());
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_send, &QPushButton::clicked, this, &CDlgProgrammation::OnSend);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Each of the three On boxes re-enables its own group whenever it changes.
    for (QCheckBox *box : {m_thresholds[0].on, m_thresholds[1].on, m_temperatureDisplay})
        connect(box, &QCheckBox::toggled, this, &CDlgProgrammation::UpdateGroups);

    // The read comes last, once every widget exists, because ReadInstrument fills them through
    // UpdateData(false) and then calls UpdateGroups.
    m_read = ReadInstrument();
    m_send->setEnabled(m_read);
}

QWidget *CDlgProgrammation::MakeThreshold(int n, ThresholdControls &c)
{
    // Object names are built from this prefix, for example "threshold2Way" or "threshold1Beeper".
    const QString name = QStringLiteral("threshold%1").arg(n);
    auto *box = new QGroupBox(n == 1 ? tr("Threshold &1") : tr("Threshold &2"));
    c.on = new QCheckBox(tr("On"));
    c.on->setObjectName(name + QStringLiteral("On"));
    c.value = LimitedEdit(name + QStringLiteral("Value"), 6);
    c.value->setMaximumWidth(80);
    c.unit = new CRadioGroup(name + QStringLiteral("Unit"), {tr("mOhm"), tr("Ohm")}, this);
    c.way = new CRadioGroup(name + QStringLiteral("Way"), {tr("Low"), tr("High")}, this);
    c.beeper =
        new CRadioGroup(name + QStringLiteral("Beeper"), {tr("High"), tr("Low"), tr("Off")}, this);
    auto *valueLabel = new QLabel(tr("Value :"));
    auto *wayLabel = new QLabel(tr("Way :"));
    auto *beeperLabel = new QLabel(tr("Beeper :"));
    valueLabel->setBuddy(c.value);
    // Both thresholds have a "Value :": the name says which one a screen reader is in.
    c.value->setAccessibleName(n == 1 ? tr("Threshold 1 value") : tr("Threshold 2 value"));

    auto *grid = new QGridLayout(box);
    grid->addWidget(c.on, 0, 0, 1, 4);
    grid->addWidget(valueLabel, 1, 0);
    grid->addWidget(c.value, 1, 1);
    grid->addWidget(c.unit->Button(0), 1, 2);
    grid->addWidget(c.unit->Button(1), 1, 3);
    grid->addWidget(wayLabel, 2, 0);
    grid->addWidget(c.way->Button(0), 2, 2);
    grid->addWidget(c.way->Button(1), 2, 3);
    grid->addWidget(beeperLabel, 3, 0);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(c.beeper->Button(i), 3, 2 + i);
    grid->setColumnStretch(5, 1);

    // c.group holds the value field, the three labels and every unit, way and beeper button. The
    // On box is left out so that it stays usable to turn the group back on.
    c.group = {c.value, valueLabel, wayLabel, beeperLabel};
    for (const CRadioGroup *g : {c.unit, c.way, c.beeper})
        AppendButtons(c.group, g);
    return box;
}

QWidget *CDlgProgrammation::MakeTemperature()
{
    auto *box = new QGroupBox(tr("Resistance value for a definite temperature display"));
    m_temperatureDisplay = new QCheckBox(tr("On"));
    m_temperatureDisplay->setObjectName(QStringLiteral("temperatureDisplay"));
    m_referenceTemperature = LimitedEdit(QStringLiteral("referenceTemperature"), 4);
    m_temperatureUnit = new CRadioGroup(QStringLiteral("temperatureUnit"),
                                        {QStringLiteral("°C"), QStringLiteral("°F")}, this);
    m_ambientSource = new CRadioGroup(QStringLiteral("ambientSource"),
                                      {tr("User input value"), tr("Measured by PT100")}, this);
    m_ambientTemperature = LimitedEdit(QStringLiteral("ambientTemperature"), 4);
    m_metal =
        new CRadioGroup(QStringLiteral("metal"),
                        {tr("Copper        Alpha =    3.93 e-3"),
                         tr("Aluminium    Alpha =    4.03 e-3"), tr("Other,          Alpha =")},
                        this);
    m_alpha = LimitedEdit(QStringLiteral("alpha"), 5);
    for (QLineEdit *edit : {m_referenceTemperature, m_ambientTemperature, m_alpha})
        edit->setMaximumWidth(60);
    auto *referenceLabel = new QLabel(tr("Display resistance value at:"));
    auto *ambientLabel = new QLabel(tr("Ambient temperature :"));
    auto *metalLabel = new QLabel(tr("Metal :"));
    auto *alphaUnit = new QLabel(tr("e-3"));
    // Three fields of one group, each named for what it holds.
    referenceLabel->setBuddy(m_referenceTemperature);
    m_referenceTemperature->setAccessibleName(tr("Temperature the resistance is shown at"));
    m_ambientTemperature->setAccessibleName(tr("Ambient temperature entered by the user"));
    m_alpha->setAccessibleName(tr("Alpha coefficient of the other metal"));

    auto *grid = new QGridLayout(box);
    grid->addWidget(m_temperatureDisplay, 0, 0, 1, 5);
    grid->addWidget(referenceLabel, 1, 0);
    grid->addWidget(m_referenceTemperature, 1, 1);
    grid->addWidget(m_temperatureUnit->Button(0), 1, 2);
    grid->addWidget(m_temperatureUnit->Button(1), 1, 3);
    grid->addWidget(ambientLabel, 2, 0);
    grid->addWidget(m_ambientSource->Button(0), 2, 1, 1, 2);
    grid->addWidget(m_ambientTemperature, 2, 3);
    grid->addWidget(m_ambientSource->Button(1), 2, 4);
    grid->addWidget(metalLabel, 3, 0);
    grid->addWidget(m_metal->Button(0), 3, 1, 1, 4);
    grid->addWidget(m_metal->Button(1), 4, 1, 1, 4);
    auto *other = new QHBoxLayout;
    other->addWidget(m_metal->Button(2));
    other->addWidget(m_alpha);
    other->addWidget(alphaUnit);
    other->addStretch();
    grid->addLayout(other, 5, 1, 1, 4);
    grid->setColumnStretch(5, 1);

    // m_temperatureDisplay alone enables this whole list. The ambient value field is included
    // whichever ambient source is chosen.
    m_temperatureGroup = {m_referenceTemperature, m_ambientTemperature, m_alpha,  referenceLabel,
                          ambientLabel,           metalLabel,           alphaUnit};
    for (const CRadioGroup *g : {m_temperatureUnit, m_ambientSource, m_metal})
        AppendButtons(m_temperatureGroup, g);
    return box;
}

// The programming record and then the lock flag are read in one session call. The lock is
// requested only if the record came back with 0, and the first non-zero code is what gets
// reported.
bool CDlgProgrammation::ReadInstrument()
{
    std::array<std::uint8_t, kProgrammingRecordSize> record{};
    int32_t locked = 0;
    const int32_t code = Call([&record, &locked] {
        int32_t result = QX50GetProgrammation(record.data());
        if (result == 0)
            result = QX50GetProgBloque(&locked);
        return result;
    });
    if (code == 0) {
        m_values = ValuesFromProgrammingRecord(record, GetDecimalSeparator());
        // Any non-zero lock value from the instrument is stored as 1.
        m_values.lock = locked != 0 ? 1 : 0;
        UpdateData(false);
    } else {
        // The refusal is shown over the parent window, because the constructor calls this before
        // the dialog is on screen.
        MessageBoxText(parentWidget(), LinkText(code), 0, QMessageBox::Warning);
    }
    // This is called in both cases because setChecked emits toggled only on a change. Boxes loaded
    // with their current state would otherwise keep the enabled state they were built with.
    UpdateGroups();
    // The instrument goes back to local operation whether or not the read succeeded.
    Call([] { return QX50RemLoc(0); });
    return code == 0;
}

// This copies in both directions between the widgets and m_values, with each radio group mapped to
// its index. True gathers the widgets into m_values for OnSend; false shows m_values.
void CDlgProgrammation::UpdateData(bool save)
{
    ProgrammingValues &v = m_values;
    if (save) {
        v.measurementType = m_measurementType->Index();
        v.range = m_range->Index();
        for (std::size_t i = 0; i < 2; ++i) {
            const ThresholdControls &c = m_thresholds[i];
            // The brace order follows ThresholdValues: on, value, way, unit, beeper. Way comes
            // before unit here, unlike the widgets on screen.
            v.thresholds[i] = {c.on->isChecked() ? 1 : 0, ToStd(c.value), c.way->Index(),
                               c.unit->Index(), c.beeper->Index()};
        }
        v.temperatureDisplay = m_temperatureDisplay->isChecked() ? 1 : 0;
        v.temperatureUnit = m_temperatureUnit->Index();
        v.referenceTemperature = ToStd(m_referenceTemperature);
        v.ambientSource = m_ambientSource->Index();
        v.ambientTemperature = ToStd(m_ambientTemperature);
        v.metal = m_metal->Index();
        v.alpha = ToStd(m_alpha);
        v.lock = m_lock->isChecked() ? 1 : 0;
        return;
    }
    m_measurementType->SetIndex(v.measurementType);
    m_range->SetIndex(v.range);
    for (std::size_t i = 0; i < 2; ++i) {
        const ThresholdControls &c = m_thresholds[i];
        const ThresholdValues &t = v.thresholds[i];
        c.on->setChecked(t.on != 0);
        c.value->setText(FromStd(t.value));
        c.way->SetIndex(t.way);
        c.unit->SetIndex(t.unit);
        c.beeper->SetIndex(t.beeper);
    }
    m_temperatureDisplay->setChecked(v.temperatureDisplay != 0);
    m_temperatureUnit->SetIndex(v.temperatureUnit);
    m_referenceTemperature->setText(FromStd(v.referenceTemperature));
    m_ambientSource->SetIndex(v.ambientSource);
    m_ambientTemperature->setText(FromStd(v.ambientTemperature));
    m_metal->SetIndex(v.metal);
    m_alpha->setText(FromStd(v.alpha));
    m_lock->setChecked(v.lock != 0);
}

// Each threshold group follows its own On box, and the temperature group follows
// m_temperatureDisplay. Disabled fields keep their texts, and UpdateData(true) still saves them.
void CDlgProgrammation::UpdateGroups()
{
    for (const ThresholdControls &c : m_thresholds)
        for (QWidget *w : c.group)
            w->setEnabled(c.on->isChecked());
    for (QWidget *w : m_temperatureGroup)
        w->setEnabled(m_temperatureDisplay->isChecked());
}

// A refusal carries either a non-zero string id or a text. When it also has a link code, that
// error is shown after the message.
void CDlgProgrammation::ShowRefusal(const ProgrammingRefusal &refusal)
{
    if (refusal.id != 0)
        MessageBoxId(this, static_cast<StringId>(refusal.id), QMessageBox::Warning);
    else
        MessageBoxText(this, FromStd(refusal.text), 0, QMessageBox::Warning);
    if (refusal.code != 0)
        ShowLinkError(refusal.code);
}

void CDlgProgrammation::OnSend()
{
    // Nothing is sent unless the programming was read, so the values are never built from widgets
    // that never held the instrument's settings.
    if (!m_read)
        return;
    UpdateData(true);
    // CheckProgramming returns either a refusal, which is shown with nothing sent, or the plan of
    // values to send.
    const auto checked = CheckProgramming(m_values);
    if (const auto *refusal = std::get_if<ProgrammingRefusal>(&checked)) {
        ShowRefusal(*refusal);
        return;
    }
    const ProgrammingPlan &plan = std::get<ProgrammingPlan>(checked);
    // The first refusal of the instrument ends the send; what went before stays programmed.
    const int32_t code = Call([&plan] {
        // The order of sending is mode and range, metal, temperature compensation, ambient
        // temperature, threshold 1, threshold 2, then the lock.
        const std::function<int32_t()> steps[] = {
            [&] { return QX50SetProgGeneral(plan.mode, plan.range); },
            [&] { return QX50SetMetal(plan.metal, plan.alpha.c_str()); },
            [&] {
                return QX50SetTCompensation(plan.compensation, plan.referenceTemperature.c_str(),
                                            plan.fahrenheit);
            },
            [&] {
                return QX50SetTAmbiant(plan.ambientMeasured, plan.ambientTemperature.c_str(),
                                       plan.fahrenheit);
            },
            [&] {
                const auto &l = plan.limits[0];
                return QX50SetProgLimite(1, l.active, l.value, l.unitOhm, l.high, l.buzzer);
            },
            [&] {
                const auto &l = plan.limits[1];
                return QX50SetProgLimite(2, l.active, l.value, l.unitOhm, l.high, l.buzzer);
            },
            [&] { return QX50SetProgBloque(plan.locked); },
        };
        // The first non-zero result ends the loop and becomes the call's result. For example, a
        // refusal at threshold 2 leaves the lock unsent.
        for (const auto &step : steps)
            if (const int32_t result = step(); result != 0)
                return result;
        return int32_t{0};
    });
    // No error is shown when the dialog was closed while the send was running.
    if (code != 0 && !Closed())
        ShowLinkError(code);
    // The instrument goes back to local operation after every send, whether it failed or not.
    Call([] { return QX50RemLoc(0); });
    // Only a complete send is confirmed, as a status message on the parent window.
    if (code == 0)
        ShowStatusMessage(parentWidget(), tr("Programming sent to the instrument"));
}

void RunProgrammingDialog(CInstrumentSession &session, QWidget *parent)
{
    CDlgProgrammation dialog(session, parent);
    // When the programming could not be read, its reason has already been shown and the dialog is
    // not opened.
    if (dialog.IsRead())
        RunModal(dialog);
}
