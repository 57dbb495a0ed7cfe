// SPDX-License-Identifier: GPL-3.0-or-later
// `kelvane --plot FILE.qx6 FOLDER_PATH -o OUT.png|OUT.svg|OUT.pdf [--size WIDTHxHEIGHT]`: the
// graph of one folder written as a picture without any window, for reports and scripts. Every
// burst of the folder is shown on scale 1, in the global view.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// True when the command line asks for a plot (the program then runs no window at all).
bool IsPlotCommand(const QStringList &arguments);

// Runs the command; `arguments` are those after the program's name. Needs a QApplication.
// Returns the exit status: 0 when the picture was written, 2 for a command line that cannot be
// understood, 1 for any other failure. `message` says what went wrong and what to do, or, after
// a success, which measurements could not be plotted (empty when all were).
int RunPlotCommand(const QStringList &arguments, QString &message);

// "800x600" -> 800 x 600; an empty size for a text that is not two positive whole numbers
// (at most 20000 each).
QSize ParsePlotSize(const QString &text);
