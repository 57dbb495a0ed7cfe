// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of bursts to read or erase: one checked row per burst of the instrument's
// catalogue, and what to do with the bursts checked.
#pragma once

#include "framework/dialog.h"
#include "qx6x/burst_reading.h"

#include <cstdint>
#include <vector>

class QButtonGroup;
class QTreeWidget;

class CDlgSelBursts : public CDialog {
    Q_OBJECT
public:
    enum Action : int { ReadOnly = 0, ReadAndErase = 1, EraseOnly = 2 };

    explicit CDlgSelBursts(const BurstCatalogue &catalogue, QWidget *parent = nullptr);

    void UpdateData(bool save) override;

    QTreeWidget *List() const { return m_list; }
    QButtonGroup *Actions() const { return m_actions; }

    // The action, as the index of its button.
    int m_action = ReadOnly;
    // The catalogue indexes of the checked rows, in row order, once confirmed.
    std::vector<std::uint16_t> m_selection;

private:
    QTreeWidget *m_list;
    QButtonGroup *m_actions;
};
