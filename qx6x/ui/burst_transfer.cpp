// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/burst_transfer.h"

#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/status_message.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/ui/dlg_sel_bursts.h"
#include "qx6x/ui/failure_box.h"
#include "qx6x/ui/qx6x_document.h"

#include <QApplication>
#include <QPointer>
#include <numeric>

namespace {

// The progress bar counts thousandths of the measurements to read, so that a memory of
// any size fits its range.
constexpr int kProgressSteps = 1000;

// Erases the bursts `indexes`; the number erased.
int EraseSelection(QWidget *parent, CInstrumentSession &session, const std::vector<int> &indexes)
{
    // The count comes from what EraseBursts reports, not from the size of `indexes`. A partial
    // erase still returns how many went before the failure is shown.
    BurstsErased erased;
    session.Call([&] {
        erased = EraseBursts(indexes);
        return 0;
    });
    if (!erased.failure.empty())
        ShowFailure(parent, erased.failure);
    return static_cast<int>(erased.erased.size());
}

// Asks once whether to save the document holding the bursts just read. True once it is saved.
bool SaveRead(QWidget *parent, const DocumentAccess &access)
{
    // Any answer but Yes, closing the box included, returns false without saving.
    if (MessageBoxText(parent, QString::fromUtf8(kSaveTheDocument), 0, QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    return access.save();
}

}  // namespace

BurstsRead ReadBurstsWithProgress(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                                  const std::vector<int> &indexes,
                                  const std::vector<std::int64_t> &counts)
{
    // Clamped to at least 1 so that the division below never divides by zero when the catalogue
    // counts sum to 0.
    const std::int64_t total =
        std::max<std::int64_t>(1, std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
    BurstsRead read;
    session.CallWithProgress(
        parent, QApplication::translate("CQX6xDoc", "Reading the bursts..."),
        [&](const CInstrumentSession::Progress &progress) {
            int current = 0;
            std::int64_t before = 0;  // measurements of the bursts read before this one
            // `before` adds the catalogue count of the previous burst each time the burst number
            // changes. Example: counts {200, 800}, total 1000. At burst 2 with 300 measurements
            // read, (200 + 300) × 1000 / 1000 gives 500 of 1000 steps.
            read = ReadBursts(
                type, indexes,
                [&](const BurstReadProgress &at) {
                    if (at.burst != current) {
                        if (current != 0)
                            before += counts.at(static_cast<std::size_t>(current - 1));
                        current = at.burst;
                    }
                    progress.Report(
                        static_cast<int>((before + at.measurements) * kProgressSteps / total),
                        kProgressSteps,
                        QApplication::translate("CQX6xDoc",
                                                "Reading burst %1 of %2 (Burst %3)\n%4 of %5 "
                                                "measurements read")
                            .arg(at.burst)
                            .arg(at.bursts)
                            .arg(at.index)
                            .arg(at.measurements)
                            .arg(at.count));
                },
                [&progress] { return progress.IsCancelled(); });
            return 0;
        });
    return read;
}

void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDoc &doc, CRep &folder, const DocumentAccess &access)
{
    if (!session.IsOpen())
        return;
    BurstCatalogue catalogue;
    std::string failure;
    // A failure while listing is shown, but a catalogue listed in part is still offered for
    // choosing.
    session.Call([&] {
        CBurstMemory memory(type);
        memory.ListCatalogue(catalogue);
        failure = memory.FailureText();
        return 0;
    });
    if (!failure.empty())
        ShowFailure(parent, failure);
    if (catalogue.size() == 0) {
        MessageBoxText(parent, QString::fromUtf8(kBurstsMemoryEmpty), 0, QMessageBox::Information);
        return;
    }

    CDlgSelBursts dialog(catalogue, parent);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const std::vector<int> selection(dialog.m_selection.begin(), dialog.m_selection.end());
    if (selection.empty())
        return;
    if (dialog.m_action == CDlgSelBursts::EraseOnly) {
        const int erased = EraseSelection(parent, session, selection);
        ShowStatusMessage(
            parent,
            erased == 1
                ? QApplication::translate("CQX6xDoc", "1 burst erased from the instrument")
                : QApplication::translate("CQX6xDoc", "%1 bursts erased from the instrument")
                      .arg(erased));
        return;
    }

    std::vector<std::int64_t> counts;
    for (const int index : selection)
        counts.push_back(std::stoll(catalogue.counts.at(static_cast<std::size_t>(index))));
    BurstsRead read = ReadBurstsWithProgress(parent, session, type, selection, counts);
    // The read may take long, and the window may close the document or delete the folder
    // meanwhile. When `holds` answers no, `read` is dropped here with its bursts, and no erase is
    // attempted. A missing `holds` is taken as the document still being there.
    if (access.holds && !access.holds()) {
        MessageBoxText(parent,
                       QApplication::translate("CQX6xDoc",
                                               "The document was closed during the reading: the "
                                               "bursts read are not kept, and no burst has been "
                                               "erased from the instrument memory."),
                       0, QMessageBox::Warning);
        return;
    }
    // Computed while `read` still owns the bursts, since they are moved into the folder just
    // below.
    const std::vector<ShortBurst> shortBursts = ShortBursts(read, selection, catalogue);
    const int readCount = static_cast<int>(read.bursts.size());
    const bool anyRead = readCount > 0;
    // A read that neither was cancelled nor completed gets no status line. Its failure box follows
    // instead.
    if (read.cancelled)
        ShowStatusMessage(
            parent, QApplication::translate("CQX6xDoc", "%1 of %2 bursts read; reading cancelled")
                        .arg(readCount)
                        .arg(selection.size()));
    else if (read.Complete())
        ShowStatusMessage(
            parent, readCount == 1
                        ? QApplication::translate("CQX6xDoc", "1 burst read")
                        : QApplication::translate("CQX6xDoc", "%1 bursts read").arg(readCount));
    // Add names each burst uniquely within the folder, with its configuration or burst naming.
    for (auto &burst : read.bursts)
        folder.Add(std::move(burst));
    if (anyRead)
        doc.SetModifiedFlag();
    doc.UpdateAllViews();
    if (!read.failure.empty()) {
        QString text = QString::fromUtf8(read.failure);
        // The session closed the port: the device itself went away, not just a reply.
        if (!session.IsOpen())
            text += u'\n' +
                    QApplication::translate(
                        "CQX6xDoc",
                        "The device went away: its cable or USB adapter was unplugged. %1 of %2 "
                        "bursts read are kept in the document, and none was erased. Plug the "
                        "instrument in again and connect with Instrument > Connect.")
                        .arg(readCount)
                        .arg(selection.size());
        MessageBoxText(parent, text, 0, QMessageBox::Warning);
    }

    // The erase guards run in this order: a cancel only informs; nothing read ends the command
    // before the save question; the save question comes even when not erasing; then an incomplete
    // read, a short burst or an unsaved document each stop the erase.
    const bool erasing = dialog.m_action == CDlgSelBursts::ReadAndErase;
    if (erasing && read.cancelled)
        MessageBoxText(parent,
                       QApplication::translate("CQX6xDoc",
                                               "The reading was cancelled: no burst has been "
                                               "erased from the instrument memory."),
                       0, QMessageBox::Information);
    if (!anyRead)
        return;
    const bool saved = SaveRead(parent, access);
    if (!erasing || !read.Complete())
        return;
    if (!shortBursts.empty()) {
        ShowFailure(parent, ShortBurstsText(shortBursts));
        return;
    }
    if (!saved) {
        MessageBoxText(parent,
                       QApplication::translate(
                           "CQX6xDoc",
                           "The document holding the bursts read is not saved, so no burst has "
                           "been erased from the instrument memory.\nSave the document, then "
                           "erase the bursts."),
                       0, QMessageBox::Warning);
        return;
    }
    // Reached only for ReadAndErase with every burst read in full and the document saved. The
    // erase is of the selection as chosen, not of the bursts kept.
    const int erased = EraseSelection(parent, session, selection);
    ShowStatusMessage(
        parent,
        readCount == 1 && erased == 1
            ? QApplication::translate("CQX6xDoc", "1 burst read and erased from the instrument")
            : QApplication::translate("CQX6xDoc", "%1 bursts read, %2 erased from the instrument")
                  .arg(readCount)
                  .arg(erased));
}

void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDocument &document, CRep &folder)
{
    // The QPointer becomes null if the window's document is destroyed during the read. `holds`
    // then answers false before `document` is touched. `save` is only called after `holds`
    // answered true.
    const QPointer<CQX6xDocument> alive(&document);
    DocumentAccess access;
    access.save = [parent, &document] { return document.DoFileSave(parent); };
    // The folder must still be in the document as well: one deleted during the read would leave
    // the bursts without a place.
    access.holds = [alive, &folder] { return alive && alive->Doc().Contains(&folder); };
    ReadInstrumentMemory(parent, session, type, document.Doc(), folder, access);
}

void EraseInstrumentMemory(QWidget *parent, CInstrumentSession &session)
{
    if (!session.IsOpen())
        return;
    // The last argument makes No the default button, so Enter erases nothing.
    if (MessageBoxText(parent, QString::fromUtf8(kEraseMemoryWarning), 0, QMessageBox::Warning,
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    std::string failure;
    session.Call([&failure] {
        CBurstMemory memory(kUndefined);
        memory.EraseMemoryChecked();
        failure = memory.FailureText();
        return 0;
    });
    // An empty failure text is the only sign of success. A failed erase is shown as a failure
    // instead of the status line.
    if (!failure.empty())
        ShowFailure(parent, failure);
    else
        ShowStatusMessage(
            parent, QApplication::translate("CQX6xDoc", "The instrument's burst memory is erased"));
}
