// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgParamImp: the print options, which objects and which of the nine optional columns to
// print, and the way to the header and footer editor.
#pragma once

#include "framework/dialog.h"
#include "qx50/print_layout.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

class CDlgParamImp : public CDialog {
    Q_OBJECT
public:
    explicit CDlgParamImp(QWidget *parent = nullptr);
    void UpdateData(bool save) override;

    QRadioButton *SelectedObjectButton() const { return m_selected; }
    QRadioButton *AllObjectsButton() const { return m_all; }
    QCheckBox *ColumnBox(CTest::Column column) const { return m_columnBoxes[column]; }
    QCheckBox *AllColumnsBox() const { return m_allColumns; }
    QCheckBox *StatisticsBox() const { return m_statistics; }
    QPushButton *HeaderButton() const { return m_header; }
    QPushButton *FooterButton() const { return m_footer; }

    // The nine column flags, the scope and the six header and footer texts.
    QX50PrintSettings m_settings;

private:
    void EditBand(bool header);

    QRadioButton *m_selected;
    QRadioButton *m_all;
    std::array<QCheckBox *, 9> m_columnBoxes{};
    QCheckBox *m_allColumns;
    QCheckBox *m_statistics;
    QPushButton *m_header;
    QPushButton *m_footer;
};
