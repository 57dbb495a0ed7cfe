// SPDX-License-Identifier: GPL-3.0-or-later
// The family windows' instrument commands for configurations: reading what the instrument
// holds into a folder, and sending one configuration. The driver runs on the instrument
// session's thread under the wait cursor; a failure is shown in a warning box.
#pragma once

#include "common/instrument_type.h"

class CInstrumentSession;
class CQX6x;
class CQX6xDoc;
class CRep;
class QWidget;

// "Read programming from the instrument...": the working set-up of a single-memory type, or
// memories 1 to 6 in turn, stopping at the first failure. What was read before a failure is
// added to `folder` all the same, with the naming of new configurations; the document is then
// marked modified and its views updated. Returns how many configurations were added.
int ReadProgramming(QWidget *parent, CInstrumentSession &session, InstrumentType type,
                    CQX6xDoc &doc, CRep &folder);

// "Send programming to the instrument...": once the user has confirmed, the configuration
// becomes the instrument's working set-up. True when it was sent.
bool SendProgramming(QWidget *parent, CInstrumentSession &session, const CQX6x &configuration);
