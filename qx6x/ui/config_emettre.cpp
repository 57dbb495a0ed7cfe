// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/config_emettre.h"

#include "common/codepage.h"
#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/status_message.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CConfigEmettreQX62_QX64::CConfigEmettreQX62_QX64(CRep &folder, const std::vector<CQX6x *> &presets,
                                                 QWidget *parent)
    : CDialog(parent), m_folder(folder)
{
    setObjectName(QStringLiteral("CConfigEmettreQX62_QX64"));
    setWindowTitle(tr("Emettre les configurations à l'instrument"));
    // Presets beyond the memories are ignored, and slots without a preset stay null from the
    // m_slots initializer.
    for (std::size_t k = 0; k < presets.size() && k < m_slots.size(); ++k)
        m_slots[k] = presets[k];

    auto *form = new QFormLayout;
    for (int k = 0; k < kConfigurationMemories; ++k) {
        auto *list = new QComboBox(this);
        // Each memory's list is named by its own control id, 1273 + k.
        list->setObjectName(QString::number(1273 + k));
        list->setMinimumWidth(220);
        // The empty entry leaves the memory as it is.
        list->addItem(QString(), QVariant::fromValue(quintptr(0)));
        // Only the folder's CQX6x elements are offered; each entry's data is the configuration's
        // address, the same value m_slots holds, which is how UpdateData matches slots and
        // entries.
        for (std::size_t i = 0; i < m_folder.GetCount(); ++i)
            if (auto *configuration = dynamic_cast<CQX6x *>(m_folder.GetAt(i)))
                list->addItem(QString::fromStdString(Cp1252ToUtf8(configuration->name)),
                              QVariant::fromValue(reinterpret_cast<quintptr>(configuration)));
        m_lists[std::size_t(k)] = list;
        form->addRow(tr("Configuration n°%1 :").arg(k + 1), list);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Shows the presets: each list starts on its slot's configuration.
    UpdateData(false);
}

void CConfigEmettreQX62_QX64::UpdateData(bool save)
{
    for (std::size_t k = 0; k < m_slots.size(); ++k) {
        QComboBox *list = m_lists[k];
        // Saving turns the selected entry's address back into a pointer, so the empty entry gives
        // a null slot, which SendProgrammingToSlots skips.
        if (save) {
            m_slots[k] = reinterpret_cast<CQX6x *>(list->currentData().value<quintptr>());
        } else {
            const int index =
                list->findData(QVariant::fromValue(reinterpret_cast<quintptr>(m_slots[k])));
            // A slot whose configuration is not listed (findData gives -1) falls back to index 0,
            // the empty entry.
            list->setCurrentIndex(std::max(index, 0));
        }
    }
}

int SendProgrammingToSlots(QWidget *parent, CInstrumentSession &session,
                           const CConfigEmettreQX62_QX64::SlotArray &memories)
{
    int stored = 0;
    QString last;
    for (int k = 0; k < kConfigurationMemories; ++k) {
        if (!memories[std::size_t(k)])
            continue;
        // The link is given a copy rather than the folder's configuration.
        CQX6x sent(*memories[std::size_t(k)]);
        CQX6xLink link(&sent);
        // The memory is passed zero-based, while messages show k + 1: slot 0 goes to "memory 1". A
        // result of 1 counts as stored; any other value is a failure.
        const int ok = session.Call([&link, k] { return link.SaveToSlot(k); });
        if (ok == 1) {
            ++stored;
            last = QApplication::translate("CQX6xDoc", "Configuration '%1' sent to memory %2")
                       .arg(QString::fromStdString(Cp1252ToUtf8(sent.name)))
                       .arg(k + 1);
        } else {
            // A failed slot only shows its warning; the loop goes on with the next slot.
            MessageBoxText(parent, QString::fromStdString(link.FailureText()), 0,
                           QMessageBox::Warning);
        }
    }
    // One stored slot is named in the status bar, several are counted, and none leaves the status
    // bar as it was.
    if (stored == 1)
        ShowStatusMessage(parent, last);
    else if (stored > 1)
        ShowStatusMessage(
            parent, QApplication::translate("CQX6xDoc",
                                            "%1 configurations sent to the instrument's memories")
                        .arg(stored));
    return stored;
}
