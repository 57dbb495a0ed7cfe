// SPDX-License-Identifier: GPL-3.0-or-later
// The "Temperature" page: the compensation or heating measurement, the ambient temperature
// measured (with its period) or fixed, the metal's coefficient and the Rt memory.
#pragma once

#include "qx6x/ui/config_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CPropTempQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropTempQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;

    QComboBox *m_tempMeas, *m_source, *m_metal, *m_rtIndex;
    QLineEdit *m_value, *m_alpha;
    QLabel *m_valueLabel, *m_valueUnit, *m_sourceLabel, *m_metalLabel, *m_rtLabel, *m_alphaUnit;

private:
    void OnSourceChanged();
    void OnTempMeasChanged();
    void OnMetalChanged();

    std::uint32_t m_shownSource = 0;  // the source whose field the value edit shows
};
