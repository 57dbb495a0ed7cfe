// SPDX-License-Identifier: GPL-3.0-or-later
// The five languages the link library speaks, and which of them a user's locale asks for.
// English is what the program falls back on: it is the language of its own texts.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct UiLanguage {
    std::string_view code;  // ISO 639-1, as in kelvane_<code>.qm and --language
    int libraryIndex;       // the language argument of QX50ComGetTextError
};

// In the library's own order: French, English, Spanish, German, Italian.
std::span<const UiLanguage> UiLanguages();
inline constexpr int kEnglishLibraryIndex = 1;

// The language of a code ("de") or a POSIX locale name ("de_DE.UTF-8", "de_CH@euro"); none for
// a language the library does not speak. "C" and "POSIX" are English.
std::optional<UiLanguage> LanguageOfLocale(std::string_view locale);

// The language of the messages as POSIX decides it: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty names the locale; English when none is, or when that locale's
// language is not one of the five.
UiLanguage LanguageOfEnvironment(const std::function<const char *(const char *)> &getenv);
