// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/prop_cur_cal.h"

#include "framework/document_text.h"
#include "qx6x/ui/number_field.h"
#include "qx6x/value_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using namespace qx6x;

namespace {

// Adapts a code-to-document-text function into a CodeText that converts its result with FromDoc.
// It is used for the external ranges in OnVRefChanged.
CodeText DocText(std::string (*text)(std::uint32_t))
{
    return [text](std::uint32_t code) { return FromDoc(text(code)); };
}

// A code's text by the entry texts of a list that shows only the first of them.
CodeText ListText(const QStringList &texts)
{
    // The list is captured by value, so the lambda stays usable after the caller's list is gone. A
    // code equal to the list size or larger yields an empty QString instead of indexing out of
    // range.
    return [texts](std::uint32_t code) {
        return code < std::uint32_t(texts.size()) ? texts[int(code)] : QString();
    };
}

// Range 9 has no text in summaries; its entry needs one.
QString RangeName(std::uint32_t range)
{
    // Every other range takes its text from RangeText.
    return range == 9 ? QStringLiteral("200 uOhm") : FromDoc(RangeText(range));
}

// The entry of the stored code when the list shows the stored setting it belongs to, else the
// entry nearest to the code that the new setting offers.
void ShowStoredOrNearest(QComboBox *list, std::uint32_t code, std::uint32_t first, bool stored,
                         const CodeText &text)
{
    // Without the stored setting, the index is code minus first, clamped into the list. For code 2
    // and first 4 the index is -2, clamped to 0; for code 8, first 4 and three entries it is 4,
    // clamped to 2. The subtraction is done in int64 so a code below first cannot wrap around as
    // an unsigned value.
    if (stored)
        ShowCode(list, code, text);
    else
        list->setCurrentIndex(int(std::clamp<std::int64_t>(std::int64_t(code) - first, 0,
                                                           std::max(list->count() - 1, 0))));
}

}  // namespace

// Builds the current, range and reference widgets, shows the stored codes, and then lets
// OnCurrentChanged fill the range list before any signal is connected.
CPropCurCalQX6X::CPropCurCalQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent)
    : CConfigPage(configuration, instrument, parent)
{
    auto *currentGroup = new QGroupBox(tr("Current"), this);
    m_current = Combo(currentGroup, 1208, Texts(CurrentText, 8));
    m_mode = Combo(currentGroup, 1210, Texts(ModeText, 4));
    // The group's title names the first list; the others say what they choose.
    m_current->setAccessibleName(tr("Current"));
    m_mode->setAccessibleName(tr("Current mode"));
    auto *currentLayout = new QVBoxLayout(currentGroup);
    currentLayout->addWidget(m_current);
    currentLayout->addWidget(m_mode);

    auto *rangeGroup = new QGroupBox(tr("Range"), this);
    m_range = Named(new QComboBox(rangeGroup), 1209);
    m_auto = Named(new QCheckBox(tr("Auto"), rangeGroup), 1175);
    m_range->setAccessibleName(tr("Range"));
    auto *rangeLayout = new QVBoxLayout(rangeGroup);
    rangeLayout->addWidget(m_range);
    rangeLayout->addWidget(m_auto);

    m_vRefLabel = new QLabel(tr("Reference voltage:"), this);
    m_vRef = Combo(this, 1234, Texts(VRefText, 2));
    m_rRefLabel = new QLabel(tr("Reference resistance:"), this);
    m_rRef = NumberEdit(this, 1235);
    // Only the first three unit names are offered here. ListText over the full UnitNames list
    // still gives a text for any stored unit code.
    m_rRefUnit = Combo(this, 1237, UnitNames().mid(0, 3));
    m_vRefLabel->setBuddy(m_vRef);
    m_rRefLabel->setBuddy(m_rRef);
    m_rRefUnit->setAccessibleName(tr("Unit of the reference resistance"));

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
    // Only an autoRange of exactly 1 counts as checked.
    m_auto->setChecked(m_config.autoRange == 1);
    // The reference widgets start disabled; OnCurrentChanged enables them only for the external
    // current.
    SetReferenceEnabled(false);
    ShowNumber(m_rRef, m_config.rRef);
    ShowCode(m_rRefUnit, m_config.rRefUnit, ListText(UnitNames()));
    // Called directly because the connect comes after it. This fills the range list and applies
    // the model's current substitution for the stored setting.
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
    // The stored current is passed to ShownCode as its second argument.
    const std::uint32_t chosen = ShownCode(m_current, m_config.current);
    std::uint32_t c = chosen;
    // The models lack one current each: the list moves to the nearest one they have.
    const bool no10uA = m_instrument == kQX61 || m_instrument == kQX61R15 ||
                        m_instrument == kQX62 || m_instrument == kQX62R15;
    const bool no10A = m_instrument == kQX63 || m_instrument == kQX64;
    // For example, on kQX61 code 0 becomes 1, and on kQX63 code 6 becomes 5; any other model keeps
    // its choice.
    if (c == 0 && no10uA)
        c = 1;
    else if (c == 6 && no10A)
        c = 5;
    if (c != chosen) {
        // Blocks currentIndexChanged so that showing the substitute does not re-enter this slot.
        const QSignalBlocker block(m_current);
        ShowCode(m_current, c, NoText);
    }
    // Index-change signals of the range list stay blocked while it is cleared and refilled.
    const QSignalBlocker block(m_range);
    m_range->clear();
    // A current code c offers ranges c to c + 2, cut off at 9. For example, c = 1 offers 1, 2 and
    // 3, and c = 8 offers only 8 and 9.
    if (c != kExternalCurrent) {
        SetReferenceEnabled(false);
        m_mode->setEnabled(true);
        // Ranges 0 to 9 exist; a current beyond the table offers the stored range alone.
        for (std::uint32_t r = c; r < c + 3 && r < 10; ++r)
            m_range->addItem(RangeName(r), QVariant::fromValue(r));
        // An unchanged current shows the stored range. After a switch, the nearest range is chosen
        // instead: stored range 4 with new current 1 gives 4 − 1 = 3, clamped to index 2, which is
        // range 3.
        ShowStoredOrNearest(m_range, m_config.range, c, c == m_config.current, RangeName);
    } else {
        // With the external current, the mode is forced to its first entry and locked. The range
        // list is then filled from the reference voltage.
        SetReferenceEnabled(true);
        m_mode->setCurrentIndex(0);
        m_mode->setEnabled(false);
        OnVRefChanged();
    }
}

void CPropCurCalQX6X::OnVRefChanged()
{
    // This slot stays connected for every current, so it acts only when the external current is
    // shown.
    if (ShownCode(m_current, m_config.current) != kExternalCurrent)
        return;
    const std::uint32_t v = ShownCode(m_vRef, m_config.vRef);
    const QSignalBlocker block(m_range);
    m_range->clear();
    // Reference voltage v offers external ranges v to v + 2, cut off at 3.
    for (std::uint32_t r = v; r < v + 3 && r < 4; ++r)
        m_range->addItem(FromDoc(ExtRangeText(r)), QVariant::fromValue(r));
    // The stored external range counts only when the stored current is external and the shown
    // reference voltage equals the stored one.
    ShowStoredOrNearest(m_range, m_config.extRange, v,
                        m_config.current == kExternalCurrent && v == m_config.vRef,
                        DocText(ExtRangeText));
}

bool CPropCurCalQX6X::Store(QString &error, QWidget *&field)
{
    // The lower bound std::numeric_limits<double>::min() is the smallest positive normal double,
    // so 0 and negative resistances are rejected. If this fails, nothing in m_config changes.
    double rRef = m_config.rRef;
    CNumberFields fields(error, field);
    fields.Read(m_rRef, tr("Reference resistance:"), std::numeric_limits<double>::min(), kUnbounded,
                rRef);
    if (!fields.Ok())
        return false;
    const std::uint32_t current = ShownCode(m_current, m_config.current);
    // The one range list holds either kind of range, so it is written back only to the field that
    // matches the chosen current. The other field keeps its stored value.
    if (current != kExternalCurrent)
        m_config.range = ShownCode(m_range, m_config.range);
    else
        m_config.extRange = ShownCode(m_range, m_config.extRange);
    m_config.current = current;
    m_config.mode = ShownCode(m_mode, m_config.mode);
    // Current code 6 with mode code 0 is stored with mode 1 instead, and the substitution is kept
    // for PulsedInstead. The flag is reset on every successful store.
    m_pulsedInstead = current == 6 && m_config.mode == 0;
    if (m_pulsedInstead)
        m_config.mode = 1;
    StoreCheck(m_config.autoRange, m_config.autoRange == 1, m_auto->isChecked());
    // The reference settings are written even when their widgets are disabled.
    m_config.vRef = ShownCode(m_vRef, m_config.vRef);
    m_config.rRef = rRef;
    m_config.rRefUnit = ShownCode(m_rRefUnit, m_config.rRefUnit);
    return true;
}
