// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgProgrammation: the measuring set-up stored in the QX50, read when the dialog is built and
// sent on "&Send" (as often as the user likes); "Close" leaves without sending.
//
// Send checks every field first and sends nothing unless all are valid, so a refused field
// never leaves the instrument half programmed. When the set-up cannot be read, the dialog is not
// offered at all: its empty fields are not the instrument's.
#pragma once

#include "qx50/programming.h"
#include "qx50/ui/instrument_dialog.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class CDlgProgrammation : public CInstrumentDialog {
    Q_OBJECT
public:
    // Reads the instrument's set-up and lock, then puts it back to local operation.
    explicit CDlgProgrammation(CInstrumentSession &session, QWidget *parent = nullptr);

    // False when the set-up could not be read (the library's text has been shown).
    bool IsRead() const { return m_read; }

    void UpdateData(bool save) override;
    void OnSend();
    // The three "On" boxes enable or disable the controls that depend on them.
    void UpdateGroups();

    ProgrammingValues m_values;

private:
    struct ThresholdControls {
        QCheckBox *on;
        QLineEdit *value;
        CRadioGroup *unit;
        CRadioGroup *way;
        CRadioGroup *beeper;
        std::vector<QWidget *> group;
    };

    bool ReadInstrument();
    QWidget *MakeThreshold(int n, ThresholdControls &controls);
    QWidget *MakeTemperature();
    void ShowRefusal(const ProgrammingRefusal &refusal);

    bool m_read = false;
    CRadioGroup *m_measurementType;
    CRadioGroup *m_range;
    std::array<ThresholdControls, 2> m_thresholds;
    QCheckBox *m_temperatureDisplay;
    QLineEdit *m_referenceTemperature;
    CRadioGroup *m_temperatureUnit;
    CRadioGroup *m_ambientSource;
    QLineEdit *m_ambientTemperature;
    CRadioGroup *m_metal;
    QLineEdit *m_alpha;
    std::vector<QWidget *> m_temperatureGroup;
    QCheckBox *m_lock;
    QPushButton *m_send;
    QPushButton *m_close;
};

// The dialog as "Program QX50..." opens it; nothing when the set-up cannot be read.
void RunProgrammingDialog(CInstrumentSession &session, QWidget *parent);
