// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgMeas: live readings of the QX50 after an adjustment, one a second, on a range the user
// picks; opened by "Quit and control".
//
// Readings are paced by a timer on this thread, each one a call on the session, so the window
// stays live between them.
#pragma once

#include "qx50/ui/instrument_dialog.h"

class QLineEdit;
class QTimer;

class CDlgMeas : public CInstrumentDialog {
    Q_OBJECT
public:
    // Selects the range the instrument is programmed on and measures non-inductively on it.
    explicit CDlgMeas(CInstrumentSession &session, QWidget *parent = nullptr);

    void UpdateData(bool save) override;
    void done(int result) override;

    // A click on the radio of range code index + 1.
    void OnRange(int index);
    // One tick of the reading timer (every 100 ms).
    void OnTimer();
    QTimer *Timer() const { return m_timer; }

    QString m_strMeasurement;

private:
    QLineEdit *m_measurement;
    CRadioGroup *m_range;
    QTimer *m_timer;
    int m_nCountdown = 1;
};

void RunMeasurementDialog(CInstrumentSession &session, QWidget *parent);
