// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/dlg_compteur_etalonnage.h"

#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "qx50com.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgCompteurEtalonnage::CDlgCompteurEtalonnage(CInstrumentSession &session, QWidget *parent)
    : CInstrumentDialog(session, parent), m_reset(new QPushButton(tr("Reset")))
{
    setObjectName(QStringLiteral("CDlgCompteurEtalonnage"));
    setWindowTitle(tr("Adjustment counters"));
    // -1 marks a counter as unknown, so UpdateData shows an empty field rather than a count that
    // was never read.
    m_nCounters.fill(-1);

    const QString labels[kAdjustmentRanges] = {tr("PT100"),    tr("5 mOhm"),    tr("25 mOhm"),
                                               tr("250 mOhm"), tr("2500 mOhm"), tr("25 Ohm"),
                                               tr("250 Ohm"),  tr("2500 Ohm")};
    auto *form = new QFormLayout;
    // The resistance ranges in their order, the probe input last.
    for (int i : {1, 2, 3, 4, 5, 6, 7, kPt100Range}) {
        auto *field = new QLineEdit;
        field->setObjectName(QStringLiteral("counter%1").arg(i));
        field->setReadOnly(true);
        field->setMaximumWidth(60);
        field->setAlignment(Qt::AlignRight);
        m_fields[static_cast<std::size_t>(i)] = field;
        form->addRow(labels[i] + QStringLiteral(" :"), field);
    }
    auto *close = new QPushButton(tr("Close"));
    m_reset->setObjectName(QStringLiteral("reset"));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {close, m_reset}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // With a fixed size, the dialog always takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_reset, &QPushButton::clicked, this, &CDlgCompteurEtalonnage::OnReset);
    // The dialog opens with the instrument's counters already shown, or with the link error if the
    // read fails.
    ReadCounters();
}

void CDlgCompteurEtalonnage::UpdateData(bool save)
{
    if (save)
        return;
    // On load, a counter of -1 shows an empty field. On save nothing is read back, because the
    // fields are read-only.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(m_nCounters[i] < 0 ? QString() : QString::number(m_nCounters[i]));
}

void CDlgCompteurEtalonnage::ReadCounters()
{
    std::array<std::uint8_t, kAdjustmentReportSize> bytes{};
    // Closed() must be checked before any member is touched, because the dialog can be closed
    // while the call is under way.
    const int32_t code = Call([&bytes] { return QX50GetRapport(bytes.data()); });
    if (Closed())
        return;
    if (code != 0) {
        // After a failed read, every counter goes back to -1, so counts from an earlier read are
        // not shown as current.
        m_nCounters.fill(-1);
        ShowLinkError(code);
    } else {
        const AdjustmentReportCopy report = AdjustmentReportFromBytes(bytes);
        for (std::size_t i = 0; i < m_nCounters.size(); ++i)
            m_nCounters[i] = report.counters[i];
    }
    UpdateData(false);
}

void CDlgCompteurEtalonnage::OnReset()
{
    // Yes erases the instrument's memories: Return must not answer it.
    if (MessageBoxId(this, UiString::ResetCounters, QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The result of the reinitialisation is not checked. Cancel on the next question closes the
    // dialog; OK rereads the counters.
    Call([] { return QX50Reinit(); });
    if (Closed())
        return;
    if (MessageBoxId(this, UiString::SwitchLinkOn, QMessageBox::Question,
                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        reject();
        return;
    }
    ReadCounters();
}
