// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgEtalonnage: the adjustment of one range of the QX50 at a time.
//
// The user connects a resistor of known value (on the PT100 input: applies a known temperature),
// types the true value and launches a series of five measurements, one a second; the series can
// be stopped early. "Save adjust point" sends the true value and the average to the instrument,
// which computes its new correction; the PT100 input takes two points, held here until the
// second one is saved. The maker sees the correction computed here before sending, the EEPROM
// values and the adjustment counters; a user ("Client") sees none of them.
//
// The series is paced by a timer on this thread and every measurement is a call on the session,
// so the window stays live between measurements and "Stop" is taken at once.
#pragma once

#include "qx50/adjustment.h"
#include "qx50/ui/instrument_dialog.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class CDlgEtalonnage : public CInstrumentDialog {
    Q_OBJECT
public:
    // mode "Client": user mode; any other text (the maker's name): maker mode.
    CDlgEtalonnage(CInstrumentSession &session, const QString &mode, QWidget *parent = nullptr);

    void UpdateData(bool save) override;
    void done(int result) override;

    void OnRange(int index);
    void OnLaunch();
    void OnStop();
    void OnSave();
    void OnCalculation();
    void OnCounter();
    void OnQuitAndControl();
    // One tick of the series' timer (every 100 ms).
    void OnTimer();
    QTimer *Timer() const { return m_timer; }

    // Read by the "Adjustment..." command once the dialog is closed.
    int m_bQuitAndControl = 0;
    int m_nRange = 7;
    int m_nMeasurements = 0;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool IsMaker() const { return m_strMode != QStringLiteral("Client"); }
    void ReadReport(bool clearErrors);
    void ShowEepromValues();
    // Back to an empty point on the chosen range; a held PT100 first point is dropped.
    void ResetPoint();
    // After a failed measurement: the series is dropped and the range can be changed again.
    void ResetSeries();
    void ClearSeries();
    void SetRangesEnabled(bool enabled);
    bool TakeMeasurement();
    // False when the point is refused before anything is sent (the reason has been shown).
    bool SavePoint();
    void ShowAdjustmentResult(int32_t code, int32_t pass, const QStringList &points);
    // Refused point values: the message saying which one and what to do.
    void ShowFault(AdjustmentFault fault);

    QString m_strMode;
    QTimer *m_timer;
    bool m_bMeasuring = false;
    int m_nCountdown = 0;
    float m_fSum = 0;
    // The PT100 point held until the second one is saved, with its texts as the user saw them.
    std::optional<AdjustmentPoint> m_first;
    QString m_strFirstTrue;
    QString m_strFirstMeasured;
    std::optional<AdjustmentReportCopy> m_report;
    bool m_bUnsaved = false;

    CRadioGroup *m_range;
    QLineEdit *m_serialNumber;
    QLineEdit *m_date;
    QLineEdit *m_trueValue;
    QPushButton *m_launch;
    QPushButton *m_stop;
    QLineEdit *m_count;
    QListWidget *m_list;
    QLineEdit *m_average;
    QLineEdit *m_measurementsAverage;
    QPushButton *m_save;
    QPushButton *m_quit;
    QPushButton *m_quitAndControl;
    QWidget *m_makerSection;
    QLineEdit *m_newGain;
    QLineEdit *m_eepromGain;
    QLineEdit *m_newOffset;
    QLineEdit *m_eepromOffset;
    QPushButton *m_calculation;
    QPushButton *m_counter;
};

// The dialog as "Adjustment..." opens it; true when it was left with "Quit and control".
bool RunAdjustmentDialog(CInstrumentSession &session, QWidget *parent, bool maker);
