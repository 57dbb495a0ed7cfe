// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_meas.h"

#include "framework/instrument_session.h"
#include "framework/modal.h"
#include "qx50/programming.h"
#include "qx50com.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

namespace {

// This is the number of timer ticks per reading. With the 100 ms timer, 10 ticks give one reading
// a second.
constexpr int kTicksPerReading = 10;

}  // namespace

// The range comes from the instrument's programming record. If that read fails, no radio is set
// and nothing is reprogrammed, but the timer still starts.
CDlgMeas::CDlgMeas(CInstrumentSession &session, QWidget *parent)
    : CInstrumentDialog(session, parent), m_measurement(new QLineEdit),
      m_range(new CRadioGroup(QStringLiteral("range"),
                              {tr("5 mOhm"), tr("25 mOhm"), tr("250 mOhm"), tr("2 500 mOhm"),
                               tr("25 Ohm"), tr("250 Ohm"), tr("2 500 Ohm")},
                              this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("CDlgMeas"));
    setWindowTitle(tr("Measurement"));
    m_measurement->setObjectName(QStringLiteral("measurement"));
    m_measurement->setReadOnly(true);
    m_measurement->setMinimumWidth(200);
    QFont big = m_measurement->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_measurement->setFont(big);

    auto *label = new QLabel(tr("&Measurement value:"));
    label->setBuddy(m_measurement);
    auto *ranges = new QGroupBox(tr("Range"));
    auto *rangeLayout = new QVBoxLayout(ranges);
    for (QAbstractButton *b : m_range->buttons())
        rangeLayout->addWidget(b);
    auto *close = new QPushButton(tr("Close"));
    close->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(m_measurement);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(ranges);
    right->addWidget(close);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_range, &QButtonGroup::idClicked, this, &CDlgMeas::OnRange);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_timer, &QTimer::timeout, this, &CDlgMeas::OnTimer);

    std::array<std::uint8_t, kProgrammingRecordSize> record{};
    if (Call([&record] { return QX50GetProgrammation(record.data()); }) == 0) {
        // Bits 4 to 6 of the first byte give the range code, 1 to 7 for radio index 0 to 6, and 0
        // is taken as 7. For example, 0x35 gives code 3 and index 2.
        int code = (record[0] >> 4) & 0x07;
        if (code < 1)
            code = 7;
        m_range->SetIndex(code - 1);
        // The code just read is sent back through the same call OnRange makes. The instrument
        // therefore measures in that call's mode from the first reading.
        Call([code] { return QX50SetProgGeneral(1, code); });
    }
    m_timer->start(100);
}

void CDlgMeas::UpdateData(bool save)
{
    if (save)
        m_strMeasurement = m_measurement->text();
    else
        m_measurement->setText(m_strMeasurement);
}

void CDlgMeas::done(int result)
{
    // The timer is stopped before the dialog closes, so no tick reads from the instrument once it
    // is done.
    m_timer->stop();
    CInstrumentDialog::done(result);
}

void CDlgMeas::OnRange(int index)
{
    // Radio index 0 to 6 becomes range code 1 to 7.
    const int code = index + 1;
    Call([code] { return QX50SetProgGeneral(1, code); });
}

void CDlgMeas::OnTimer()
{
    // A tick that comes while a reading is still on its way waits for the next one.
    if (InCall() || Closed() || --m_nCountdown > 0)
        return;
    char text[49] = {};
    Call([&text] {
        QX50GetStrMesure(text, static_cast<int32_t>(sizeof text), 0);
        return int32_t{0};
    });
    // Because the window stays live during the call, the dialog can be closed before the text
    // arrives; the text is then dropped.
    if (Closed())
        return;
    m_strMeasurement = QString::fromUtf8(text);
    UpdateData(false);
    m_nCountdown = kTicksPerReading;
}

void RunMeasurementDialog(CInstrumentSession &session, QWidget *parent)
{
    CDlgMeas dialog(session, parent);
    RunModal(dialog);
}
