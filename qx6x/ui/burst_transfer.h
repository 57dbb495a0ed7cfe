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

// How the command saves the document it fills: `save` runs the document's Save command (Save
// As when it has no file yet) and answers true once the document is on disk as it stands;
// `hasFile` tells whether it already has a file.
struct DocumentSaving {
    std::function<bool()> save;
    bool hasFile = false;
};

// "&Read instrument memory...": lists the bursts, lets the user choose bursts and an action,
// reads them into `folder` ("Burst <index>", made unique in the folder), marks the document
// modified and updates its views. Bursts read are erased from the instrument only once the
// document holding them is saved: at once when it has a file, otherwise after the user agreed
// to save it. Declining, a failed save, a failed read or Cancel erases nothing.
void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDoc &doc, CRep &folder, const DocumentSaving &saving);

// The same on a family window's document, whose Save command saves it.
void ReadInstrumentMemory(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                          CQX6xDocument &document, CRep &folder);

// "Erase memory...": after the warning (No by default), the whole burst memory.
void EraseInstrumentMemory(QWidget *parent, CInstrumentSession &session);

// The reading itself, with the progress dialog: burst i of n and the measurements read;
// `counts` are the catalogue's counts of `indexes`, for the progress bar.
BurstsRead ReadBurstsWithProgress(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                                  const std::vector<int> &indexes,
                                  const std::vector<std::int64_t> &counts);
