// SPDX-License-Identifier: GPL-3.0-or-later
// The "Miscellaneous" page: the relative measurement and its R0, the analog limitation and
// output, the Ohm/km display and the special function.
#pragma once

#include "qx6x/ui/config_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class CPropDiversQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropDiversQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;

    QComboBox *m_relMode, *m_r0Source, *m_r0Unit, *m_clamp, *m_anaHighUnit, *m_anaLowUnit,
        *m_special;
    QLineEdit *m_r0, *m_anaHigh, *m_anaLow, *m_cableLength, *m_strands;
    QGroupBox *m_r0Group;
    QCheckBox *m_perKm;
    QLabel *m_cableLabel, *m_cableUnit, *m_strandsLabel;

private:
    void UpdateRelative();
    void UpdatePerKm();
};
