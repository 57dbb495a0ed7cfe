// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_commands_table.h"

#include "framework/commands.h"
#include "qx6x/ui/qx6x_frame.h"

// Built once on first use and shared by the main window's menus and the frames' context menus.
// QT_TRANSLATE_NOOP only marks the English texts for translation under "CQX6xFrame" and stores
// them untranslated; the callers translate them when they build an action. The text after a tab is
// the shortcut, and {0, nullptr, nullptr} marks a separator.
const std::vector<QX6xCommandText> &QX6xContextMenuEntries()
{
    static const std::vector<QX6xCommandText> entries{
        {CQX6xFrame::ID_RENAME, QT_TRANSLATE_NOOP("CQX6xFrame", "Rename..."),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Rename the selected element")},
        {0, nullptr, nullptr},
        {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CQX6xFrame", "&Cut\tCtrl+X"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Cut the selection and put it on the clipboard")},
        {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CQX6xFrame", "Co&py\tCtrl+C"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Copy the selection and put it on the clipboard")},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CQX6xFrame", "P&aste\tCtrl+V"),
         QT_TRANSLATE_NOOP("CQX6xFrame",
                           "Insert the clipboard's elements into the current folder")},
        {CQX6xFrame::ID_EDIT_DELETE, QT_TRANSLATE_NOOP("CQX6xFrame", "&Delete"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Delete the selection")},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_NEW_FOLDER, QT_TRANSLATE_NOOP("CQX6xFrame", "New folder"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Add a new folder to the current folder")},
        {CQX6xFrame::ID_NEW_CONFIGURATION, QT_TRANSLATE_NOOP("CQX6xFrame", "&New configuration"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Add a new configuration to the current folder")},
        {CQX6xFrame::ID_EDIT_CONFIGURATION,
         QT_TRANSLATE_NOOP("CQX6xFrame", "Edit configuration..."),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Edit the settings of the selected configuration")},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_SEND_PROGRAMMING,
         QT_TRANSLATE_NOOP("CQX6xFrame", "Send programming to the instrument..."),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Send configurations to the instrument")},
        {CQX6xFrame::ID_READ_PROGRAMMING,
         QT_TRANSLATE_NOOP("CQX6xFrame", "Read programming from the instrument..."),
         QT_TRANSLATE_NOOP("CQX6xFrame",
                           "Read the instrument's configurations into the current folder")},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_READ_BURSTS, QT_TRANSLATE_NOOP("CQX6xFrame", "&Read instrument memory..."),
         QT_TRANSLATE_NOOP("CQX6xFrame",
                           "Read the bursts recorded in the instrument into the current folder")},
        {CQX6xFrame::ID_ERASE_BURSTS, QT_TRANSLATE_NOOP("CQX6xFrame", "Erase memory..."),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Erase the bursts recorded in the instrument")},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_GRAPH_VIEW, QT_TRANSLATE_NOOP("CQX6xFrame", "Graph view"),
         QT_TRANSLATE_NOOP("CQX6xFrame", "Plot the bursts of the current folder")},
    };
    // The vector is a function-local static, so the reference and pointers into it stay valid for
    // the whole run.
    return entries;
}

// A linear search that returns the first entry with this id; 0 never matches, so a separator is
// never returned. An id without an entry, such as Close, gives nullptr.
const QX6xCommandText *FindQX6xCommand(int id)
{
    for (const QX6xCommandText &entry : QX6xContextMenuEntries())
        if (entry.id == id && id != 0)
            return &entry;
    return nullptr;
}
