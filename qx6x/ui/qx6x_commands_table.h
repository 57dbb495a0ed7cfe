// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and status-bar hints of the family windows' commands, shared by the main window's
// menus and the views' context menus.
#pragma once

#include <QString>
#include <vector>

struct QX6xCommandText {
    int id;  // 0: a separator
    const char *text;
    const char *statusTip;
};

// The entries of the tree's context menu (132), in order; the list's (131) are the same
// without "Rename...".
const std::vector<QX6xCommandText> &QX6xContextMenuEntries();
const QX6xCommandText *FindQX6xCommand(int id);
