// SPDX-License-Identifier: GPL-3.0-or-later
// What the family windows need from the program: its services, the instrument type the user
// selected (it may change within the family while the program runs), and the commands of
// other sides that the windows offer. A command whose function is empty is not offered.
#pragma once

#include "common/instrument_type.h"

#include <functional>

class CQX6xDocument;
class CRep;
class CServices;
class QWidget;

struct CQX6xContext {
    CServices *services = nullptr;
    std::function<InstrumentType()> instrument;
    // "&Read instrument memory...": bursts read into `folder`.
    std::function<void(QWidget *parent, CQX6xDocument &document, CRep &folder)> readBursts;
    // "Erase memory...".
    std::function<void(QWidget *parent)> eraseBursts;
    // "Graph view": a graph window on the bursts of `folder`.
    std::function<void(CQX6xDocument &document, CRep &folder)> openGraph;
};
