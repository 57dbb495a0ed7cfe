// SPDX-License-Identifier: GPL-3.0-or-later
// The link library's messages in the language of the locale, or of --language when given: the
// texts of a silent and of a refusing instrument, word for word as the library's catalogue has
// them in each of its five languages.
#include "../support/cli_run.h"

#include "qxsim/faults.h"
#include "qxsim/simulator.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

struct LibraryTexts {
    std::string silent;   // no instrument identified itself when the port was opened
    std::string refused;  // instrument error 8, the keyboard is in use
};

const std::map<std::string, LibraryTexts> kTexts{
    {"fr", {"Pas de réponse de l'instrument.", "L'appareil est en mode \"clavier actif\"."}},
    {"en", {"Impossible communication.", "The device is in \"keyboard active\" mode."}},
    {"es", {"Comunicación imposible.", "El aparato está en método \"teclado activo\"."}},
    {"de", {"Unmögliche Mitteilung.", "Das Gerät ist in Methode \"aktive Tastatur\"."}},
    {"it", {"comunicazione impossibile.", "I deviceis \"nel modo attivo della tastiera\"."}},
};

struct Case {
    const char *environment;
    const char *option;
    const char *language;
    bool silent;  // also ask a silent instrument (a slow case: the library waits for it)
};

// Names each case after what it sets, not after the bytes of its pointers.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << (*c.environment ? c.environment : "no locale") << (*c.option ? " " : "") << c.option
        << " speaks " << c.language;
}

const Case kCases[] = {
    {"LANG=de_DE.UTF-8", "", "de", true},
    {"LANG=fr_FR", "", "fr", true},
    {"LANG=es_ES", "", "es", true},
    {"LANG=it_IT", "", "it", true},
    {"LANG=C", "", "en", true},
    {"", "", "en", false},
    {"LANG=C.UTF-8", "", "en", false},
    {"LANG=pt_BR.UTF-8", "", "en", false},
    // POSIX order: LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
    {"LC_ALL=it_IT.UTF-8 LC_MESSAGES=es_ES LANG=de_DE.UTF-8", "", "it", false},
    {"LC_MESSAGES=es_ES.UTF-8 LANG=fr_FR", "", "es", false},
    {"LC_ALL= LANG=fr_FR.UTF-8", "", "fr", false},
    {"LC_ALL=C LANG=de_DE.UTF-8", "", "en", false},
    // The option wins over the locale.
    {"LANG=de_DE.UTF-8", "--language fr", "fr", true},
    {"LANG=C", "--language de", "de", false},
    {"LANG=fr_FR", "--language en", "en", false},
    {"LANG=C", "--language es", "es", false},
    {"LANG=C", "--language it", "it", true},
};

class CliLanguage : public ::testing::TestWithParam<Case> {};

TEST_P(CliLanguage, LibraryTextsSpeakTheChosenLanguage)
{
    const Case &c = GetParam();
    const LibraryTexts &expected = kTexts.at(c.language);
    const auto run = [&c](qxsim::Simulator &sim, const std::string &command) {
        return runCliIn(c.environment, std::string(c.option) + " --device '" + sim.devicePath() +
                                           "' " + command + " </dev/null");
    };

    if (c.silent) {
        qxsim::Simulator silent(qxsim::Options{});
        silent.start();
        silent.addFault(qxsim::fault::silence("", 0));
        const CliResult quiet = run(silent, "identify");
        EXPECT_EQ(quiet.status, 1);
        EXPECT_NE(quiet.err.find(expected.silent), std::string::npos) << quiet.err;
    }

    qxsim::Simulator refusing(qxsim::Options{});
    refusing.start();
    refusing.addFault(qxsim::fault::error("LOC_PROG", 8));
    const CliResult refused = run(refusing, "program set lock LOCK");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(expected.refused), std::string::npos) << refused.err;
}

INSTANTIATE_TEST_SUITE_P(Locales, CliLanguage, ::testing::ValuesIn(kCases));

TEST(CliLanguageOption, OnlyTheFiveLanguagesAreAccepted)
{
    const CliResult r = runCli("--language pt identify");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--language"), std::string::npos) << r.err;
}

}  // namespace
