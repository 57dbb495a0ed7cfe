// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of coded fields in the configuration pages. Every entry carries the code it stands
// for, and a code that a list has no entry for (a reference in micro-ohms, range 200 uOhm at
// 1 A, a value from a damaged file) is offered as one more entry: the page shows what the
// configuration holds and stores it back unchanged unless the user picks another entry.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;

// The text of a code's entry; empty for a code that has none.
using CodeText = std::function<QString(std::uint32_t)>;

// Appends one entry per text, standing for the codes first, first + 1, ...
void AddCodes(QComboBox *combo, const QStringList &texts, std::uint32_t first = 0);

// Selects the entry of `code`, appending one when the list has none.
void ShowCode(QComboBox *combo, std::uint32_t code, const CodeText &text);

// The code of the selected entry, or `none` when nothing is selected.
std::uint32_t ShownCode(const QComboBox *combo, std::uint32_t none);
