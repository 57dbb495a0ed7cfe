// SPDX-License-Identifier: GPL-3.0-or-later
// CConfigQX6X: the property sheet of a configuration, five pages. The pages edit a copy; only
// OK, once every page's fields have been read and found valid, stores the copy into the
// configuration, so that Cancel leaves it exactly as it was.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/qx6x.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// One page: it shows the fields of the copy and stores them back into it.
class CConfigPage : public QWidget {
    Q_OBJECT
public:
    CConfigPage(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr)
        : QWidget(parent), m_config(configuration), m_instrument(instrument)
    {
    }
    // False, with the message for the user and the control to correct, when a field holds a
    // value it cannot take; nothing is stored then.
    virtual bool Store(QString &error, QWidget *&field) = 0;

protected:
    CQX6x &m_config;
    InstrumentType m_instrument;
};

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

class CPropMemQX6X : public CConfigPage {
    Q_OBJECT
public:
    CPropMemQX6X(CQX6x &configuration, InstrumentType instrument, QWidget *parent = nullptr);
    bool Store(QString &error, QWidget *&field) override;

    QLineEdit *m_count, *m_startDelay, *m_settlingTime, *m_measDelay;
    QCheckBox *m_noLimit, *m_memory;
};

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

class CConfigQX6X : public QDialog {
    Q_OBJECT
public:
    enum { PageCount = 5 };

    // The sheet on `configuration`, showing page `startPage` (0 to 4) first.
    CConfigQX6X(CQX6x &configuration, InstrumentType instrument, int startPage = 0,
                QWidget *parent = nullptr);

    void accept() override;

    QTabWidget *Tabs() const { return m_tabs; }
    CPropCurCalQX6X *CurrentPage() const { return m_curCal; }
    CPropMemQX6X *MemoryPage() const { return m_mem; }
    CPropAlarQX6X *LimitsPage() const { return m_alar; }
    CPropTempQX6X *TemperaturePage() const { return m_temp; }
    CPropDiversQX6X *MiscellaneousPage() const { return m_divers; }

private:
    CQX6x &m_original;
    CQX6x m_edit;
    QTabWidget *m_tabs;
    CPropCurCalQX6X *m_curCal;
    CPropMemQX6X *m_mem;
    CPropAlarQX6X *m_alar;
    CPropTempQX6X *m_temp;
    CPropDiversQX6X *m_divers;
};
