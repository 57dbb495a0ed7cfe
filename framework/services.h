// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows, documents and dialogs of every instrument side need from the program.
//
// The program provides it once at start-up and hands it to each side's registration; a side
// keeps it and passes it to the documents and windows it makes, so that no part of the program
// reaches into another through a global.
#pragma once

class CDocManager;
class CInstrumentSession;
class CMainFrame;
class QPrinter;

class CServices {
public:
    virtual ~CServices() = default;

    // The one session with the instrument.
    virtual CInstrumentSession &Session() = 0;
    // The main window; null before it has been made (the templates are registered first).
    virtual CMainFrame *MainFrame() = 0;
    virtual CDocManager &DocManager() = 0;
    // The printer of the run, as "Print Setup..." left it; every window prints on it.
    virtual QPrinter &Printer() = 0;
};
