// SPDX-License-Identifier: GPL-3.0-or-later
// The "Measurement cycle / Memory" page: the count of measurements (or no limit), the three
// delays of the cycle and the memory recording.
#pragma once

#include "qx6x/ui/config_page.h"

class QCheckBox;
class QLineEdit;

class CPropMemQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropMemQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;

    QLineEdit *m_count, *m_startDelay, *m_settlingTime, *m_measDelay;
    QCheckBox *m_noLimit, *m_memory;
};
