// SPDX-License-Identifier: GPL-3.0-or-later
// CConfigEmettreQX62_QX64: which configurations of a folder go into the six configuration
// memories of the instrument; and the send that stores them there.
#pragma once

#include "framework/dialog.h"
#include "qx6x/qx6x_link.h"

#include <array>
#include <vector>

class CInstrumentSession;
class CQX6x;
class CRep;
class QComboBox;

class CConfigEmettreQX62_QX64 : public CDialog {
    Q_OBJECT
public:
    using SlotArray = std::array<CQX6x *, kConfigurationMemories>;

    // Slot k starts with presets[k] (none beyond the presets given).
    CConfigEmettreQX62_QX64(CRep &folder, const std::vector<CQX6x *> &presets,
                            QWidget *parent = nullptr);

    void UpdateData(bool save) override;
    // Slot k's configuration, null for none.
    const SlotArray &Slots() const { return m_slots; }
    QComboBox *SlotList(int slot) const { return m_lists[std::size_t(slot)]; }

private:
    CRep &m_folder;
    SlotArray m_slots{};
    std::array<QComboBox *, kConfigurationMemories> m_lists{};
};

// Sends each slot's configuration and saves it into memory slot + 1, slot by slot on the
// instrument session (under its wait cursor). A slot that fails is shown in a warning box and
// the next one is still sent. Returns how many slots were stored.
int SendProgrammingToSlots(QWidget *parent, CInstrumentSession &session,
                           const CConfigEmettreQX62_QX64::SlotArray &memories);
