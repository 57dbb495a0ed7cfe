// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_commands_table.h"

#include "framework/commands.h"
#include "qx6x/ui/qx6x_frame.h"

const std::vector<QX6xCommandText> &QX6xContextMenuEntries()
{
    static const std::vector<QX6xCommandText> entries{
        {CQX6xFrame::ID_RENAME, "Rename...", "Rename the selected element"},
        {0, nullptr, nullptr},
        {ID_EDIT_CUT, "&Cut\tCtrl+X", "Cut the selection and put it on the clipboard"},
        {ID_EDIT_COPY, "Co&py\tCtrl+C", "Copy the selection and put it on the clipboard"},
        {ID_EDIT_PASTE, "P&aste\tCtrl+V",
         "Insert the clipboard's elements into the current folder"},
        {CQX6xFrame::ID_EDIT_DELETE, "&Delete", "Delete the selection"},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_NEW_FOLDER, "New folder", "Add a new folder to the current folder"},
        {CQX6xFrame::ID_NEW_CONFIGURATION, "&New configuration",
         "Add a new configuration to the current folder"},
        {CQX6xFrame::ID_EDIT_CONFIGURATION, "Edit configuration...",
         "Edit the settings of the selected configuration"},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_SEND_PROGRAMMING, "Send programming to the instrument...",
         "Send configurations to the instrument"},
        {CQX6xFrame::ID_READ_PROGRAMMING, "Read programming from the instrument...",
         "Read the instrument's configurations into the current folder"},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_READ_BURSTS, "&Read instrument memory...",
         "Read the bursts recorded in the instrument into the current folder"},
        {CQX6xFrame::ID_ERASE_BURSTS, "Erase memory...",
         "Erase the bursts recorded in the instrument"},
        {0, nullptr, nullptr},
        {CQX6xFrame::ID_GRAPH_VIEW, "Graph view", "Plot the bursts of the current folder"},
    };
    return entries;
}

const QX6xCommandText *FindQX6xCommand(int id)
{
    for (const QX6xCommandText &entry : QX6xContextMenuEntries())
        if (entry.id == id && id != 0)
            return &entry;
    return nullptr;
}
