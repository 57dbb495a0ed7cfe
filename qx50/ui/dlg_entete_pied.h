// SPDX-License-Identifier: GPL-3.0-or-later
// CDlgEntetePied: the three sections of the printed header or footer, with buttons that put
// the field codes (page, pages, date, time, file, object) where the caret is.
#pragma once

#include "framework/dialog.h"
#include "qx50/print_layout.h"

#include <array>

class QTextEdit;
class QToolButton;

class CDlgEntetePied : public CDialog {
    Q_OBJECT
public:
    enum Band { Heading, Footer };

    explicit CDlgEntetePied(Band band, QWidget *parent = nullptr);
    void UpdateData(bool save) override;

    QTextEdit *Section(int s) const { return m_edits[s]; }
    QToolButton *FieldButton(int f) const { return m_fields[f]; }

    // Left, centre, right; UTF-8.
    PrintBand m_sections;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QTextEdit *, 3> m_edits{};
    std::array<QToolButton *, 6> m_fields{};
    QTextEdit *m_last = nullptr;
};
