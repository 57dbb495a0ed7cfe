// SPDX-License-Identifier: GPL-3.0-or-later
// The layout the user gave the windows, kept in the program's settings (section "Layout") from
// one run to the next: main window, splitters, list columns and sorting, the file dialogs' folder.
#pragma once

#include <QString>
#include <QVariant>

class QHeaderView;

namespace layout {

// Where the layout is kept; until the program says so nothing is read or written, so that
// windows made on their own (in tests, say) neither find nor leave anything.
void SetStore(const QString &company, const QString &application);

QVariant Read(const QString &key);
void Write(const QString &key, const QVariant &value);

// Keeps the widths of the header's columns under key.
void StoreColumnWidths(const QString &key, const QHeaderView &header);
// Gives the columns the widths kept under key, when they were kept for as many columns, all but
// the last (which takes the room left); false when there were none to give.
bool RestoreColumnWidths(const QString &key, QHeaderView &header);

// The folder the file dialogs open in: the last one a file was chosen in, at first the user's
// documents folder (never the program's working directory).
QString LastFolder();
// Notes the folder of path, a file just chosen.
void RememberFolder(const QString &path);

}  // namespace layout
