// SPDX-License-Identifier: GPL-3.0-or-later
// CConfigQX6X: the property sheet of a configuration, five pages. The pages edit a copy; only
// OK, once every page's fields have been read and found valid, stores the copy into the
// configuration, so that Cancel leaves it exactly as it was.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/qx6x.h"
#include "qx6x/ui/prop_alar.h"
#include "qx6x/ui/prop_cur_cal.h"
#include "qx6x/ui/prop_divers.h"
#include "qx6x/ui/prop_mem.h"
#include "qx6x/ui/prop_temp.h"

#include <QDialog>

class QTabWidget;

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
