// SPDX-License-Identifier: GPL-3.0-or-later
// The memory import as the program runs it: on the instrument session thread, behind a
// progress dialog that names the object and test being read and offers Cancel.
#pragma once

#include "qx50/memory_import.h"

#include <vector>

class CInstrumentSession;
class QWidget;

struct MemoryRead {
    MemoryImport import;
    // The document's objects made of import.objects, ready to be taken over.
    std::vector<CDut> objects;
};

// Runs the import and makes the document's objects of what it read, both on the session thread
// with the dialog still up, so that the user-interface thread only takes them over. A Cancel
// that comes once the last record is read still counts. After a Cancel the instrument is back
// in local operation.
MemoryRead ReadMemoryWithProgress(CInstrumentSession &session, QWidget *parent,
                                  const ObjectTable &listed, const ObjectTable &selected);
