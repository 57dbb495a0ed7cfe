// SPDX-License-Identifier: GPL-3.0-or-later
// The family windows' instrument commands for bursts: "&Read instrument memory..." and
// "Erase memory...". Every instrument call runs on the session's thread; a long read shows
// a progress dialog with Cancel, the rest the wait cursor. A failure is shown in a warning box.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/burst_reading.h"

#include <cstdint>
#include <functional>
#include <vector>

class CInstrumentSession;
class CQX6xDoc;
class CQX6xDocument;
class CRep;
class QWidget;

// The document the command fills, as the window holding it sees it: `save` runs its Save
// command (Save As when it has no file yet) and answers true once it is on disk as it stands;
// `holds` answers whether the document and the folder are still there once the read returns.
struct DocumentAccess {
    std::function<bool()> save;
    std::function<bool()> holds;
};

// "&Read instrument memory...": lists the bursts, lets the user choose bursts and an action,
// reads them into `folder` ("Burst <index>", made unique in the folder), marks the document
// modified and updates its views, then asks once whether to save it. Bursts read are erased
// from the instrument only once the user agreed to save the document holding them, it is saved,
// and every burst came with at least the measurements its catalogue entry listed. Declining, a
// failed save, a failed or short read or Cancel erases nothing.
void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDoc &doc, CRep &folder, const DocumentAccess &saving);

// The same on a family window's document, whose Save command saves it.
void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDocument &document, CRep &folder);

// "Erase memory...": after the warning (No by default), the whole burst memory; a memory that
// still lists bursts afterwards is a failure, shown as such.
void EraseInstrumentMemory(QWidget *parent, CInstrumentSession &session);

// The reading itself, with the progress dialog: burst i of n and the measurements read;
// `counts` are the catalogue's counts of `indexes`, for the progress bar.
BurstsRead ReadBurstsWithProgress(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                                  const std::vector<int> &indexes,
                                  const std::vector<std::int64_t> &counts);
