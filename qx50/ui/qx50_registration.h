// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of the single-channel side: its document template, the memory dialog
// and the document made from the dialog's choice.
#pragma once

#include <optional>

class CInstrumentSession;
class CQX50Document;
class CServices;
class QWidget;
struct MemoryChoice;

// Adds the QX50 document template to the program; its documents and windows use services.
void RegisterQX50DocumentTemplate(CServices &services);

// The memory dialog in reading mode: the objects the user chose, nothing when cancelled.
std::optional<MemoryChoice> ChooseMemoryObjects(CInstrumentSession &session, QWidget *parent);
// The memory dialog in erasing mode.
void EraseMemoryObjects(CInstrumentSession &session, QWidget *parent);
// A new QX50 document in a new window, read from the objects chosen; null when nothing is kept.
CQX50Document *NewQX50DocumentFromMemory(CServices &services, const MemoryChoice &choice);
