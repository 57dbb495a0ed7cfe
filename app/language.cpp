// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include "app/settings.h"
#include "common/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>
#include <vector>

namespace language {

namespace {

// Indexed by Choice. The System slot holds an empty code that is never read, because CodeOfChoice
// resolves System through the user-interface languages instead.
constexpr std::array<const char *, ChoiceCount> kCodes{"", "en", "fr", "de", "es", "it"};

QString &CurrentCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

}  // namespace

Choice StoredChoice()
{
    const int stored = settings::ReadInt(settings::kPreferences, settings::kLanguage, System);
    // Any value outside English..Italian reads as System, for example 9 or -1, so kCodes is never
    // indexed out of range.
    return stored > System && stored < ChoiceCount ? static_cast<Choice>(stored) : System;
}

void StoreChoice(Choice choice)
{
    settings::WriteInt(settings::kPreferences, settings::kLanguage, choice);
}

QString CodeOfChoice(Choice choice, const QStringList &uiLanguages)
{
    if (choice > System && choice < ChoiceCount)
        return QString::fromLatin1(kCodes[choice]);
    for (const QString &wanted : uiLanguages) {
        // "de-CH" and "de_CH" alike: the language is what comes before the region.
        const QString code = QLocale(wanted).name().section(u'_', 0, 0);
        const auto found = LanguageOfLocale(code.toStdString());
        // A language is accepted only when the entry found carries this very code, so a lookup
        // that answers with another language is passed over.
        if (found && QLatin1String(found->code.data(), found->code.size()) == code)
            return code;
    }
    return QStringLiteral("en");
}

void Install(const QString &code)
{
    // Installed for the life of the program, as its windows look texts up until the end.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    // Translators from an earlier call are removed first, so texts of the previous language cannot
    // still answer lookups.
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    CurrentCode() = code;
    // English installs no translator; the earlier ones are already gone, so the untranslated texts
    // show.
    if (code == QLatin1String("en"))
        return;
    const std::pair<QString, QString> sources[] = {
        {QStringLiteral("kelvane_") + code, QStringLiteral(":/i18n")},
        {QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
    for (const auto &[name, folder] : sources) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load or install is dropped on its own, so the program's
        // translation can be kept without Qt's, or the reverse.
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
}

QString Current()
{
    return CurrentCode();
}

int LibraryIndex(const QString &code)
{
    const auto found = LanguageOfLocale(code.toStdString());
    // An unknown code falls back to the English index of the library's texts.
    return found ? found->libraryIndex : kEnglishLibraryIndex;
}

}  // namespace language
