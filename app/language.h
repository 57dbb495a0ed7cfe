// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the one chosen in the options, else the system's. It is
// fixed at start: the translations are installed before the first window exists.
#pragma once

#include <QString>
#include <QStringList>

namespace language {

// The choices of the options dialog, in its order; stored as "Language" of "Preferences".
enum Choice : int { System = 0, English, French, German, Spanish, Italian, ChoiceCount };

// The stored choice; System for none or for a value that names no choice.
Choice StoredChoice();
void StoreChoice(Choice choice);

// The language code ("en", "fr"...) of a choice. System takes the first of `uiLanguages`
// (QLocale's list, most wanted first) that is one of the five, else English.
QString CodeOfChoice(Choice choice, const QStringList &uiLanguages);

// Installs the program's translation of `code` and Qt's own (standard buttons and dialogs),
// where they exist; English needs none.
void Install(const QString &code);

// The code installed last; "en" before any.
QString Current();

// The language index of the link library's texts (QX50ComGetTextError) for `code`.
int LibraryIndex(const QString &code);

}  // namespace language
