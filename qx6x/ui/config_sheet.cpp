// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/config_sheet.h"

#include "common/codepage.h"
#include "common/number_text.h"
#include "framework/document_text.h"
#include "framework/message_box.h"
#include "qx6x/ui/code_list.h"
#include "qx6x/value_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace qx6x;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

template <class Widget>
Widget *Named(Widget *widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

QComboBox *Combo(QWidget *parent, int id, const QStringList &items)
{
    auto *combo = Named(new QComboBox(parent), id);
    AddCodes(combo, items);
    return combo;
}

QLineEdit *NumberEdit(QWidget *parent, int id)
{
    auto *edit = Named(new QLineEdit(parent), id);
    edit->setMaximumWidth(110);
    return edit;
}

QString NumberText(double value)
{
    return QString::fromStdString(DoubleToText(value, 15));
}

void ShowNumber(QLineEdit *edit, double value)
{
    edit->setText(NumberText(value));
}

// A box left as it was shown keeps the stored code, even one other than 0 and 1.
template <class Code>
void StoreCheck(Code &field, bool shown, bool checked)
{
    if (checked != shown)
        field = checked ? 1 : 0;
}

CodeText DocText(std::string (*text)(std::uint32_t))
{
    return [text](std::uint32_t code) { return FromDoc(text(code)); };
}

QStringList Texts(std::string (*text)(std::uint32_t), int n)
{
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << FromDoc(text(std::uint32_t(i)));
    return texts;
}

// A code's text by the entry texts of a list that shows only the first of them.
CodeText ListText(const QStringList &texts)
{
    return [texts](std::uint32_t code) {
        return code < std::uint32_t(texts.size()) ? texts[int(code)] : QString();
    };
}

// For a list that holds every code with a meaning.
QString NoText(std::uint32_t)
{
    return {};
}

const QStringList &UnitNames()
{
    static const QStringList names{QStringLiteral("kOhm"), QStringLiteral("Ohm"),
                                   QStringLiteral("mOhm"), QStringLiteral("uOhm")};
    return names;
}

// Range 9 has no text in summaries; its entry needs one.
QString RangeName(std::uint32_t range)
{
    return range == 9 ? QStringLiteral("200 uOhm") : FromDoc(RangeText(range));
}

// The entry of the stored code when the list shows the stored setting it belongs to, else the
// entry nearest to the code that the new setting offers.
void ShowStoredOrNearest(QComboBox *list, std::uint32_t code, std::uint32_t first, bool stored,
                         const CodeText &text)
{
    if (stored)
        ShowCode(list, code, text);
    else
        list->setCurrentIndex(int(std::clamp<std::int64_t>(std::int64_t(code) - first, 0,
                                                           std::max(list->count() - 1, 0))));
}

// A field whose text cannot be kept shows so itself, with the reason in its tool tip, so that
// every bad field of a page is seen at once and not one message box after another.
void MarkField(QLineEdit *edit, const QString &why)
{
    edit->setToolTip(why);
    edit->setStyleSheet(why.isEmpty() ? QString()
                                      : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
}

// Reads a number typed with the user's separator, within [min, max]. A control that is
// disabled and holds no valid number keeps the stored value: the user cannot correct it there.
// A bad number marks its field; `error` and `field` tell of the first one. `whole` shows the
// bounds of a count as whole numbers.
bool ReadNumber(QLineEdit *edit, const QString &what, double min, double max, double &out,
                QString &error, QWidget *&field, bool whole = false)
{
    // An emptied field is no number either, not the zero the parser makes of it.
    const std::string text = edit->text().trimmed().toStdString();
    const double value = text.empty() ? NotANumber() : TextToDouble(text);
    const bool number = value != NotANumber() && std::isfinite(value);
    if (number && value >= min && value <= max) {
        // A number left as shown keeps every digit of the stored one, not only the 15 shown.
        if (edit->text() != NumberText(out))
            out = value;
        MarkField(edit, QString());
        return true;
    }
    if (!edit->isEnabled()) {
        MarkField(edit, QString());
        return true;
    }
    const auto bound = [whole](double limit) {
        return QString::fromStdString(DoubleToText(whole ? std::floor(limit) : limit, 15));
    };
    QString why;
    if (!number) {
        why = QObject::tr("%1 \"%2\" is not a number.\nType a number, with \"%3\" as the "
                            "decimal separator.")
                    .arg(what, edit->text(), QChar(GetDecimalSeparator()));
    } else if (max == kInf) {
        why = QObject::tr("%1 %2 is out of range.\nType a value of %3 or more.")
                  .arg(what, edit->text(), bound(min));
    } else {
        why = QObject::tr("%1 %2 is out of range.\nType a value from %3 to %4.")
                  .arg(what, edit->text(), bound(min), bound(max));
    }
    MarkField(edit, why);
    if (!field) {
        field = edit;
        error = why;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Current / Range

CPropCurCalQX6X::CPropCurCalQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    auto *currentGroup = new QGroupBox(QStringLiteral("Current"), this);
    m_current = Combo(currentGroup, 1208, Texts(CurrentText, 8));
    m_mode = Combo(currentGroup, 1210, Texts(ModeText, 4));
    auto *currentLayout = new QVBoxLayout(currentGroup);
    currentLayout->addWidget(m_current);
    currentLayout->addWidget(m_mode);

    auto *rangeGroup = new QGroupBox(QStringLiteral("Range"), this);
    m_range = Named(new QComboBox(rangeGroup), 1209);
    m_auto = Named(new QCheckBox(QStringLiteral("Auto"), rangeGroup), 1175);
    auto *rangeLayout = new QVBoxLayout(rangeGroup);
    rangeLayout->addWidget(m_range);
    rangeLayout->addWidget(m_auto);

    m_vRefLabel = new QLabel(QStringLiteral("Reference voltage:"), this);
    m_vRef = Combo(this, 1234, Texts(VRefText, 2));
    m_rRefLabel = new QLabel(QStringLiteral("Reference resistance:"), this);
    m_rRef = NumberEdit(this, 1235);
    m_rRefUnit = Combo(this, 1237, UnitNames().mid(0, 3));

    auto *grid = new QGridLayout(this);
    grid->addWidget(currentGroup, 0, 0, 1, 3);
    grid->addWidget(rangeGroup, 0, 3, 1, 2);
    grid->addWidget(m_vRefLabel, 1, 0);
    grid->addWidget(m_vRef, 1, 1);
    grid->addWidget(m_rRefLabel, 2, 0);
    grid->addWidget(m_rRef, 2, 1);
    grid->addWidget(m_rRefUnit, 2, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(4, 1);

    ShowCode(m_current, m_config.current, NoText);
    ShowCode(m_mode, m_config.mode, NoText);
    ShowCode(m_vRef, m_config.vRef, NoText);
    m_auto->setChecked(m_config.autoRange == 1);
    SetReferenceEnabled(false);
    ShowNumber(m_rRef, m_config.rRef);
    ShowCode(m_rRefUnit, m_config.rRefUnit, ListText(UnitNames()));
    OnCurrentChanged();
    connect(m_current, &QComboBox::currentIndexChanged, this, &CPropCurCalQX6X::OnCurrentChanged);
    connect(m_vRef, &QComboBox::currentIndexChanged, this, &CPropCurCalQX6X::OnVRefChanged);
}

void CPropCurCalQX6X::SetReferenceEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(m_vRefLabel), static_cast<QWidget *>(m_vRef),
                       static_cast<QWidget *>(m_rRefLabel), static_cast<QWidget *>(m_rRef),
                       static_cast<QWidget *>(m_rRefUnit)})
        w->setEnabled(on);
}

void CPropCurCalQX6X::OnCurrentChanged()
{
    const std::uint32_t chosen = ShownCode(m_current, m_config.current);
    std::uint32_t c = chosen;
    // The models lack one current each: the list moves to the nearest one they have.
    const bool no10uA = m_instrument == kQX61 || m_instrument == kQX61R15 ||
                        m_instrument == kQX62 || m_instrument == kQX62R15;
    const bool no10A = m_instrument == kQX63 || m_instrument == kQX64;
    if (c == 0 && no10uA)
        c = 1;
    else if (c == 6 && no10A)
        c = 5;
    if (c != chosen) {
        const QSignalBlocker block(m_current);
        ShowCode(m_current, c, NoText);
    }
    const QSignalBlocker block(m_range);
    m_range->clear();
    if (c != kExternalCurrent) {
        SetReferenceEnabled(false);
        m_mode->setEnabled(true);
        // Ranges 0 to 9 exist; a current beyond the table offers the stored range alone.
        for (std::uint32_t r = c; r < c + 3 && r < 10; ++r)
            m_range->addItem(RangeName(r), QVariant::fromValue(r));
        ShowStoredOrNearest(m_range, m_config.range, c, c == m_config.current, RangeName);
    } else {
        SetReferenceEnabled(true);
        m_mode->setCurrentIndex(0);
        m_mode->setEnabled(false);
        OnVRefChanged();
    }
}

void CPropCurCalQX6X::OnVRefChanged()
{
    if (ShownCode(m_current, m_config.current) != kExternalCurrent)
        return;
    const std::uint32_t v = ShownCode(m_vRef, m_config.vRef);
    const QSignalBlocker block(m_range);
    m_range->clear();
    for (std::uint32_t r = v; r < v + 3 && r < 4; ++r)
        m_range->addItem(FromDoc(ExtRangeText(r)), QVariant::fromValue(r));
    ShowStoredOrNearest(m_range, m_config.extRange, v,
                        m_config.current == kExternalCurrent && v == m_config.vRef,
                        DocText(ExtRangeText));
}

bool CPropCurCalQX6X::Store(QString &error, QWidget *&field)
{
    double rRef = m_config.rRef;
    if (!ReadNumber(m_rRef, QStringLiteral("Reference resistance:"),
                    std::numeric_limits<double>::min(), kInf, rRef, error, field))
        return false;
    const std::uint32_t current = ShownCode(m_current, m_config.current);
    if (current != kExternalCurrent)
        m_config.range = ShownCode(m_range, m_config.range);
    else
        m_config.extRange = ShownCode(m_range, m_config.extRange);
    m_config.current = current;
    m_config.mode = ShownCode(m_mode, m_config.mode);
    m_pulsedInstead = current == 6 && m_config.mode == 0;
    if (m_pulsedInstead)
        m_config.mode = 1;
    StoreCheck(m_config.autoRange, m_config.autoRange == 1, m_auto->isChecked());
    m_config.vRef = ShownCode(m_vRef, m_config.vRef);
    m_config.rRef = rRef;
    m_config.rRefUnit = ShownCode(m_rRefUnit, m_config.rRefUnit);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Measurement cycle / Memory

CPropMemQX6X::CPropMemQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    m_count = NumberEdit(this, 1232);
    m_noLimit = Named(new QCheckBox(QStringLiteral("no limit"), this), 1181);
    m_startDelay = NumberEdit(this, 1182);
    m_settlingTime = NumberEdit(this, 1183);
    m_measDelay = NumberEdit(this, 1184);
    m_memory = Named(new QCheckBox(QStringLiteral("On"), this), 1207);

    auto *grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Measurements count:"), this), row, 0);
    grid->addWidget(m_count, row, 1);
    grid->addWidget(m_noLimit, row++, 2);
    const std::pair<const char *, QLineEdit *> times[] = {
        {"Delay after start:", m_startDelay},
        {"Current settling time:", m_settlingTime},
        {"Delay between measurements:", m_measDelay}};
    for (const auto &[label, edit] : times) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("s"), this), row++, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("Memory recording:"), this), row, 0);
    grid->addWidget(m_memory, row++, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);

    m_noLimit->setChecked(m_config.measCount == 0);
    m_count->setText(QString::number(m_config.measCount));
    m_count->setEnabled(!m_noLimit->isChecked());
    ShowNumber(m_startDelay, m_config.startDelay);
    ShowNumber(m_settlingTime, m_config.settlingTime);
    ShowNumber(m_measDelay, m_config.measDelay);
    m_memory->setChecked(m_config.memoryOn != 0);
    connect(m_noLimit, &QCheckBox::toggled, m_count, [this](bool on) { m_count->setEnabled(!on); });
}

bool CPropMemQX6X::Store(QString &error, QWidget *&field)
{
    double count = m_config.measCount;
    double start = m_config.startDelay, settling = m_config.settlingTime,
           delay = m_config.measDelay;
    // Every field is read, so that all the bad ones are marked.
    bool ok = m_noLimit->isChecked() || ReadNumber(m_count, QStringLiteral("Measurements count:"),
                                                   0, 65535.999999, count, error, field, true);
    ok = ReadNumber(m_startDelay, QStringLiteral("Delay after start:"), 0, kInf, start, error,
                    field) && ok;
    ok = ReadNumber(m_settlingTime, QStringLiteral("Current settling time:"), 0, kInf, settling,
                    error, field) && ok;
    ok = ReadNumber(m_measDelay, QStringLiteral("Delay between measurements:"), 0, kInf, delay,
                    error, field) && ok;
    if (!ok)
        return false;
    m_config.measCount = m_noLimit->isChecked() ? 0 : std::uint16_t(std::trunc(count));
    m_config.startDelay = start;
    m_config.settlingTime = settling;
    m_config.measDelay = delay;
    StoreCheck(m_config.memoryOn, m_config.memoryOn != 0, m_memory->isChecked());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Limits

CPropAlarQX6X::CPropAlarQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    m_on = Named(new QCheckBox(QStringLiteral("On"), this), 1207);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Limits"), this));
    top->addWidget(m_on);
    top->addStretch(1);
    layout->addLayout(top);

    struct Ids {
        int value, unit, hyst, hystUnit, low, high;
    };
    const Ids ids[2] = {{1196, 1197, 1148, 1199, 1225, 1208}, {1201, 1198, 1149, 1200, 1014, 1209}};
    QStringList units;
    for (std::uint32_t u = 0; u < 4; ++u)
        units << FromDoc(UnitText(u));
    const std::uint32_t highs[2] = {m_config.lim1High, m_config.lim2High};
    const double values[2] = {m_config.lim1Value, m_config.lim2Value};
    const double hysts[2] = {m_config.lim1Hyst, m_config.lim2Hyst};
    const std::uint32_t valueUnits[2] = {m_config.lim1Unit, m_config.lim2Unit};
    const std::uint32_t hystUnits[2] = {m_config.lim1HystUnit, m_config.lim2HystUnit};
    for (int i = 0; i < 2; ++i) {
        Limit &limit = m_limits[i];
        limit.group = new QGroupBox(QStringLiteral("Limit %1").arg(i + 1), this);
        limit.value = NumberEdit(limit.group, ids[i].value);
        limit.unit = Combo(limit.group, ids[i].unit, units);
        limit.hyst = NumberEdit(limit.group, ids[i].hyst);
        limit.hystUnit = Combo(limit.group, ids[i].hystUnit, units);
        auto *level = new QGroupBox(QStringLiteral("Level"), limit.group);
        limit.low = Named(new QRadioButton(QStringLiteral("Low"), level), ids[i].low);
        limit.high = Named(new QRadioButton(QStringLiteral("High"), level), ids[i].high);
        auto *levelLayout = new QVBoxLayout(level);
        levelLayout->addWidget(limit.low);
        levelLayout->addWidget(limit.high);
        auto *grid = new QGridLayout(limit.group);
        grid->addWidget(new QLabel(QStringLiteral("Value"), limit.group), 0, 0);
        grid->addWidget(limit.value, 0, 1);
        grid->addWidget(limit.unit, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Hysteresis"), limit.group), 1, 0);
        grid->addWidget(limit.hyst, 1, 1);
        grid->addWidget(limit.hystUnit, 1, 2);
        grid->addWidget(level, 0, 3, 2, 1);
        layout->addWidget(limit.group);

        ShowNumber(limit.value, values[i]);
        ShowNumber(limit.hyst, hysts[i]);
        ShowCode(limit.unit, valueUnits[i], NoText);
        ShowCode(limit.hystUnit, hystUnits[i], NoText);
        (highs[i] > 0 ? limit.high : limit.low)->setChecked(true);
    }
    layout->addStretch(1);
    m_on->setChecked(m_config.alarmsOn != 0);
    UpdateEnabling();
    connect(m_on, &QCheckBox::toggled, this, &CPropAlarQX6X::UpdateEnabling);
}

void CPropAlarQX6X::UpdateEnabling()
{
    for (Limit &limit : m_limits)
        limit.group->setEnabled(m_on->isChecked());
}

bool CPropAlarQX6X::Store(QString &error, QWidget *&field)
{
    double values[2], hysts[2];
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        const QString name = QStringLiteral("Limit %1").arg(i + 1);
        values[i] = i == 0 ? m_config.lim1Value : m_config.lim2Value;
        hysts[i] = i == 0 ? m_config.lim1Hyst : m_config.lim2Hyst;
        ok = ReadNumber(m_limits[i].value, name + QStringLiteral(" Value"), -kInf, kInf, values[i],
                        error, field) && ok;
        ok = ReadNumber(m_limits[i].hyst, name + QStringLiteral(" Hysteresis"), 0, kInf, hysts[i],
                        error, field) && ok;
    }
    if (!ok)
        return false;
    StoreCheck(m_config.alarmsOn, m_config.alarmsOn != 0, m_on->isChecked());
    m_config.lim1Value = values[0];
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

// ---------------------------------------------------------------------------------------------
// Temperature

CPropTempQX6X::CPropTempQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    QStringList tempMeas;
    for (std::uint32_t i = 0; i < 3; ++i)
        tempMeas << FromDoc(TempMeasText(i, m_instrument));
    QStringList rt;
    for (std::uint32_t i = 0; i <= 10; ++i)
        rt << FromDoc(RtIndexText(i));
    m_tempMeas = Combo(this, 1172, tempMeas);
    m_sourceLabel = new QLabel(QStringLiteral("Ambiant temperature:"), this);
    m_source = Combo(this, 1173, {QStringLiteral("Measured"), QStringLiteral("Fixed")});
    m_valueLabel = Named(new QLabel(this), 1159);
    m_value = NumberEdit(this, 1226);
    m_valueUnit = Named(new QLabel(this), 1257);
    m_metalLabel = new QLabel(QStringLiteral("Temperature coefficient:"), this);
    m_metal = Combo(this, 1174, Texts(MetalText, 3));
    m_alpha = NumberEdit(this, 1227);
    m_alphaUnit = new QLabel(QStringLiteral("% / °C"), this);
    m_rtLabel = new QLabel(QStringLiteral("Rt Memory selection:"), this);
    m_rtIndex = Combo(this, 1175, rt);

    auto *grid = new QGridLayout(this);
    grid->addWidget(
        new QLabel(QStringLiteral("Temperature compensation/ Heating Measurement:"), this), 0, 0);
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
    m_shownSource = ShownCode(m_source, 0);
    ShowNumber(m_value, m_shownSource == 0 ? m_config.tempPeriod : m_config.fixedTemp);
    OnSourceChanged();
    OnTempMeasChanged();
    connect(m_source, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnSourceChanged);
    connect(m_tempMeas, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnTempMeasChanged);
    connect(m_metal, &QComboBox::currentIndexChanged, this, &CPropTempQX6X::OnMetalChanged);
}

void CPropTempQX6X::OnSourceChanged()
{
    const std::uint32_t source = ShownCode(m_source, m_config.tempSource);
    m_valueLabel->setText(source == 0 ? QStringLiteral("Measurement Period:")
                                      : QStringLiteral("Temperature:"));
    m_valueUnit->setText(source == 0 ? QStringLiteral("s") : QStringLiteral("°C"));
    if ((source == 0) == (m_shownSource == 0))
        return;
    // The edit serves two fields: what was typed stays with the field it was typed for, and
    // the edit shows the other one's value, not a period taken for a temperature.
    double &shown = m_shownSource == 0 ? m_config.tempPeriod : m_config.fixedTemp;
    const double typed = TextToDouble(m_value->text().trimmed().toStdString());
    if (m_value->text() != NumberText(shown) && typed != NotANumber() && std::isfinite(typed))
        shown = typed;
    m_shownSource = source;
    ShowNumber(m_value, source == 0 ? m_config.tempPeriod : m_config.fixedTemp);
}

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
    const bool other = m_metal->currentIndex() == 2;
    m_alpha->setEnabled(other);
    m_alphaUnit->setEnabled(other);
}

bool CPropTempQX6X::Store(QString &error, QWidget *&field)
{
    const std::uint32_t source = ShownCode(m_source, m_config.tempSource);
    double value = source == 0 ? m_config.tempPeriod : m_config.fixedTemp;
    double alpha = m_config.alpha;
    bool ok = ReadNumber(m_value,
                         source == 0 ? QStringLiteral("Measurement Period:")
                                     : QStringLiteral("Temperature:"),
                         source == 0 ? 0 : -273.15, kInf, value, error, field);
    ok = ReadNumber(m_alpha, QStringLiteral("Temperature coefficient:"), -kInf, kInf, alpha, error,
                    field) && ok;
    if (!ok)
        return false;
    m_config.tempMeas = ShownCode(m_tempMeas, m_config.tempMeas);
    m_config.rtIndex = ShownCode(m_rtIndex, m_config.rtIndex);
    m_config.metal = ShownCode(m_metal, m_config.metal);
    m_config.tempSource = source;
    (source == 0 ? m_config.tempPeriod : m_config.fixedTemp) = value;
    m_config.alpha = alpha;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Miscellaneous

CPropDiversQX6X::CPropDiversQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    QStringList rel;
    for (std::uint32_t i = 0; i < 3; ++i)
        rel << FromDoc(RelModeText(i)) + QStringLiteral("   ");
    m_relMode = Combo(this, 1212, rel);
    m_r0Group = new QGroupBox(QStringLiteral("R0 Value"), this);
    m_r0Source = Combo(m_r0Group, 1214, {QStringLiteral("Measured"), QStringLiteral("Fixed")});
    m_r0 = NumberEdit(m_r0Group, 1213);
    m_r0Unit = Combo(m_r0Group, 1262, UnitNames());
    auto *r0Layout = new QHBoxLayout(m_r0Group);
    r0Layout->addWidget(m_r0Source);
    r0Layout->addWidget(m_r0);
    r0Layout->addWidget(m_r0Unit);
    m_clamp = Combo(this, 1217, Texts(ClampText, 3));

    auto *analog = new QGroupBox(QStringLiteral(" Analog Output"), this);
    m_anaHigh = NumberEdit(analog, 1219);
    m_anaHighUnit = Combo(analog, 1220, UnitNames());
    m_anaLow = NumberEdit(analog, 1222);
    m_anaLowUnit = Combo(analog, 1176, UnitNames());
    auto *analogGrid = new QGridLayout(analog);
    analogGrid->addWidget(new QLabel(QStringLiteral("2.5V Output"), analog), 0, 0);
    analogGrid->addWidget(new QLabel(QStringLiteral("R ="), analog), 0, 1);
    analogGrid->addWidget(m_anaHigh, 0, 2);
    analogGrid->addWidget(m_anaHighUnit, 0, 3);
    analogGrid->addWidget(new QLabel(QStringLiteral("0V Output"), analog), 1, 0);
    analogGrid->addWidget(new QLabel(QStringLiteral("R ="), analog), 1, 1);
    analogGrid->addWidget(m_anaLow, 1, 2);
    analogGrid->addWidget(m_anaLowUnit, 1, 3);

    auto *perKm = new QGroupBox(QStringLiteral("Ohm/km Display"), this);
    m_perKm = Named(new QCheckBox(QStringLiteral("On"), perKm), 1266);
    m_cableLabel = new QLabel(QStringLiteral("Cable length:"), perKm);
    m_cableLength = NumberEdit(perKm, 1224);
    m_cableUnit = new QLabel(QStringLiteral("meters"), perKm);
    m_strandsLabel = new QLabel(QStringLiteral("Strands count:"), perKm);
    m_strands = NumberEdit(perKm, 1185);
    auto *perKmGrid = new QGridLayout(perKm);
    perKmGrid->addWidget(m_perKm, 0, 0);
    perKmGrid->addWidget(m_cableLabel, 1, 0);
    perKmGrid->addWidget(m_cableLength, 1, 1);
    perKmGrid->addWidget(m_cableUnit, 1, 2);
    perKmGrid->addWidget(m_strandsLabel, 2, 0);
    perKmGrid->addWidget(m_strands, 2, 1);

    m_special = Combo(this, 1215, {QStringLiteral("None"), QStringLiteral("Difference")});

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Relative Measurements:"), this), 0, 0);
    grid->addWidget(m_relMode, 0, 1);
    grid->addWidget(m_r0Group, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Analog Limitation:"), this), 2, 0);
    grid->addWidget(m_clamp, 2, 1);
    grid->addWidget(analog, 3, 0, 1, 2);
    grid->addWidget(perKm, 0, 2, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Special Function:"), this), 4, 0);
    grid->addWidget(m_special, 4, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(3, 1);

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
    const bool difference = HasDifferenceFunction(m_instrument);
    if (difference)
        ShowCode(m_special, m_config.differenceOn, NoText);
    m_special->setEnabled(difference);
    UpdateRelative();
    UpdatePerKm();
    connect(m_relMode, &QComboBox::currentIndexChanged, this, &CPropDiversQX6X::UpdateRelative);
    connect(m_r0Source, &QComboBox::currentIndexChanged, this, &CPropDiversQX6X::UpdateRelative);
    connect(m_perKm, &QCheckBox::toggled, this, &CPropDiversQX6X::UpdatePerKm);
}

void CPropDiversQX6X::UpdateRelative()
{
    const bool relative = m_relMode->currentIndex() != 0;
    m_r0Group->setEnabled(relative);
    m_r0Source->setEnabled(relative);
    const bool fixed = relative && m_r0Source->currentIndex() == 1;
    m_r0->setEnabled(fixed);
    m_r0Unit->setEnabled(fixed);
}

void CPropDiversQX6X::UpdatePerKm()
{
    const bool on = m_perKm->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_cableLabel, m_cableLength, m_cableUnit,
                                                       m_strandsLabel, m_strands})
        w->setEnabled(on);
}

bool CPropDiversQX6X::Store(QString &error, QWidget *&field)
{
    double r0 = m_config.r0, anaHigh = m_config.anaHigh, anaLow = m_config.anaLow;
    double cable = m_config.cableLength, strands = m_config.strands;
    bool ok = ReadNumber(m_r0, QStringLiteral("R0 Value:"), -kInf, kInf, r0, error, field);
    ok = ReadNumber(m_anaHigh, QStringLiteral("2.5V Output R ="), -kInf, kInf, anaHigh, error,
                    field) && ok;
    ok = ReadNumber(m_anaLow, QStringLiteral("0V Output R ="), -kInf, kInf, anaLow, error, field) &&
         ok;
    ok = ReadNumber(m_cableLength, QStringLiteral("Cable length:"), 0, kInf, cable, error, field) &&
         ok;
    ok = ReadNumber(m_strands, QStringLiteral("Strands count:"), 1, kInf, strands, error, field) &&
         ok;
    if (!ok)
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
    if (HasDifferenceFunction(m_instrument))
        m_config.differenceOn = ShownCode(m_special, m_config.differenceOn);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The sheet

CConfigQX6X::CConfigQX6X(CQX6x &configuration, InstrumentType instrument, int startPage,
                         QWidget *parent)
    : QDialog(parent), m_original(configuration), m_edit(configuration),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("CConfigQX6X"));
    setWindowTitle(QStringLiteral("Configuration '%1'").arg(FromDoc(configuration.name)));
    m_curCal = new CPropCurCalQX6X(m_edit, instrument);
    m_mem = new CPropMemQX6X(m_edit, instrument);
    m_alar = new CPropAlarQX6X(m_edit, instrument);
    m_temp = new CPropTempQX6X(m_edit, instrument);
    m_divers = new CPropDiversQX6X(m_edit, instrument);
    m_tabs->addTab(m_curCal, QStringLiteral("Current / Range"));
    m_tabs->addTab(m_mem, QStringLiteral("Measurement cycle / Memory"));
    m_tabs->addTab(m_alar, QStringLiteral("Limits"));
    m_tabs->addTab(m_temp, QStringLiteral("Temperature"));
    m_tabs->addTab(m_divers, QStringLiteral("Miscellaneous"));
    m_tabs->setCurrentIndex(std::clamp(startPage, 0, int(PageCount) - 1));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CConfigQX6X::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CConfigQX6X::accept()
{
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
    if (m_curCal->PulsedInstead())
        MessageBoxText(this,
                       QStringLiteral("The 10A current cannot be established continuously.\n\nThe "
                                      "CONTINUOUS Mode will be replaced by PULSED"),
                       0, QMessageBox::Information);
    m_original = m_edit;
    QDialog::accept();
}
