// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgCompteurEtalonnage: how many times each range of the QX50 was adjusted, and "Reset", which
// sets the instrument back to its factory state (counters, programming, memories).
#pragma once

#include "qx50/adjustment.h"
#include "qx50/ui/instrument_dialog.h"

#include <array>

class QLineEdit;
class QPushButton;

class CDlgCompteurEtalonnage : public CInstrumentDialog {
    Q_OBJECT
public:
    explicit CDlgCompteurEtalonnage(CInstrumentSession &session, QWidget *parent = nullptr);

    void UpdateData(bool save) override;
    void OnReset();

    // By range index, as the adjustment report holds them; -1 while unknown.
    std::array<int, kAdjustmentRanges> m_nCounters;

private:
    void ReadCounters();

    std::array<QLineEdit *, kAdjustmentRanges> m_fields;
    QPushButton *m_reset;
};
