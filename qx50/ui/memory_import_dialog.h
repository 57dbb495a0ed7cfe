// SPDX-License-Identifier: GPL-3.0-or-later
// The memory import as the program runs it: on the instrument session thread, behind a
// progress dialog that names the object and test being read and offers Cancel.
#pragma once

#include "qx50/memory_import.h"

class CInstrumentSession;
class QWidget;

// Runs the import; after a Cancel the instrument is back in local operation.
MemoryImport ReadMemoryWithProgress(CInstrumentSession &session, QWidget *parent,
                                    const ObjectTable &listed, const ObjectTable &selected);
