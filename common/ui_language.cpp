// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui_language.h"

#include <array>
#include <cctype>

namespace {

// The array's order is the library's own, so each entry's libraryIndex equals its position, and
// kEnglishLibraryIndex (1) can index this array directly to reach English.
constexpr std::array kLanguages{UiLanguage{"fr", 0}, UiLanguage{"en", 1}, UiLanguage{"es", 2},
                                UiLanguage{"de", 3}, UiLanguage{"it", 4}};

}  // namespace

std::span<const UiLanguage> UiLanguages()
{
    return kLanguages;
}

std::optional<UiLanguage> LanguageOfLocale(std::string_view locale)
{
    // "C", "POSIX" and their variants ("C.UTF-8", "C@x") are caught first: the letter scan would
    // give "c", which matches no entry.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@"))
        return kLanguages[kEnglishLibraryIndex];
    std::string language;
    // Keeps only the leading letters, lowercased: "de_CH@euro" gives "de" and "EN.utf8" gives
    // "en". A locale that starts with a non-letter gives an empty code, which matches nothing.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const UiLanguage &candidate : kLanguages)
        if (candidate.code == language)
            return candidate;
    return std::nullopt;
}

UiLanguage LanguageOfEnvironment(const std::function<const char *(const char *)> &getenv)
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = getenv(name);
        // The first set variable decides alone. An LC_ALL naming an unknown language gives English
        // at once, without looking at LANG.
        if (value && *value)
            return LanguageOfLocale(value).value_or(kLanguages[kEnglishLibraryIndex]);
    }
    return kLanguages[kEnglishLibraryIndex];
}
