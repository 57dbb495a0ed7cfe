// SPDX-License-Identifier: GPL-3.0-or-later
// The "Limits" page: the two limits, each a value and a hysteresis with their units and a low
// or high level, enabled by the page's "On".
#pragma once

#include "qx6x/ui/config_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class CPropAlarQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropAlarQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;

    struct Limit {
        QGroupBox *group;
        QLineEdit *value, *hyst;
        QComboBox *unit, *hystUnit;
        QRadioButton *low, *high;
    };
    QCheckBox *m_on;
    Limit m_limits[2];

private:
    void UpdateEnabling();
};
