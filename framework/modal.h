// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a dialog modally. Tests install a driver that fills in the dialog and answers it.
#pragma once

#include <QDialog>
#include <functional>

using ModalDriver = std::function<int(QDialog &)>;

// An empty driver restores the real modal loop.
void SetModalDriver(ModalDriver driver);
int RunModal(QDialog &dialog);
