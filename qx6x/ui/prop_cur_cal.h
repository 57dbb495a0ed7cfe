// SPDX-License-Identifier: GPL-3.0-or-later
// The "Current / Range" page: the current and its mode, the range the current offers (or,
// with the external current, the range of the reference voltage) and the reference resistance.
#pragma once

#include "qx6x/ui/config_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CPropCurCalQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropCurCalQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;
    // True when the last store replaced the continuous mode of the 10 A current by pulsed.
    bool PulsedInstead() const { return m_pulsedInstead; }

    QComboBox *m_current, *m_mode, *m_range, *m_vRef, *m_rRefUnit;
    QCheckBox *m_auto;
    QLineEdit *m_rRef;
    QLabel *m_vRefLabel, *m_rRefLabel;

private:
    void OnCurrentChanged();
    void OnVRefChanged();
    void SetReferenceEnabled(bool on);

    bool m_pulsedInstead = false;
};
