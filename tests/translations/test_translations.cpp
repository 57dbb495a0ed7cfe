// SPDX-License-Identifier: GPL-3.0-or-later
// The translation sources are in step with the program's texts and complete: lupdate, run by
// translations/update.sh on a scratch copy of the sources, finds no new text and drops none,
// and no translation is left unfinished.
#include "tests/support/ts_file.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Each language is checked through its file, named kelvane_<language>.ts.
const char *const kLanguages[] = {"fr", "de", "es", "it"};

class Translations : public ::testing::Test {
protected:
    // Runs once for all tests of the suite. update.sh rewrites the .ts files, so it is run on a
    // copy in a scratch folder and the source tree stays as it was.
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/kelvane-translations-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch = pattern;
        const fs::path source(KELVANE_SOURCE_DIR);
        // The folders update.sh reads, and the translations it writes.
        for (const char *folder :
             {"app", "framework", "graph", "qx50", "qx6x", "common", "print", "translations"})
            fs::copy(source / folder, scratch / folder, fs::copy_options::recursive);
        QProcess update;
        auto environment = QProcessEnvironment::systemEnvironment();
        // Passes the configured lupdate to update.sh through the LUPDATE variable.
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(KELVANE_LUPDATE));
        update.setProcessEnvironment(environment);
        update.start(QStringLiteral("sh"),
                     {QString::fromStdString((scratch / "translations" / "update.sh").string())});
        // Waits up to 300000 ms, that is five minutes; a script still running then fails the
        // suite.
        ASSERT_TRUE(update.waitForFinished(300000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { fs::remove_all(scratch); }

    static std::vector<TsMessage> Read(const fs::path &path)
    {
        QString error;
        auto messages = ReadTsFile(QString::fromStdString(path.string()), error);
        // A file that cannot be read fails the test, but whatever messages were gathered are still
        // returned, so the comparison goes on.
        EXPECT_TRUE(error.isEmpty()) << path << ": " << error.toStdString();
        return messages;
    }

    // Static, so that the suite set-up, its tear-down and the test share the one scratch folder.
    static inline fs::path scratch;
};

std::string Describe(const TsMessage &m)
{
    return "  " + m.context.toStdString() + ": \"" + m.source.toStdString() + "\"\n";
}

// Messages are matched by Key: added means present only after the update, vanished means present
// only in the file in the tree, and unfinished is checked only on updated messages that both files
// have.
TEST_F(Translations, EveryTextIsTranslatedAndNoneIsLeftOver)
{
    for (const char *language : kLanguages) {
        const std::string name = std::string("kelvane_") + language + ".ts";
        const auto landed = Read(fs::path(KELVANE_SOURCE_DIR) / "translations" / name);
        const auto updated = Read(scratch / "translations" / name);
        std::set<QString> landedKeys, updatedKeys;
        for (const TsMessage &m : landed)
            landedKeys.insert(m.Key());
        for (const TsMessage &m : updated)
            updatedKeys.insert(m.Key());
        std::string added, vanished, unfinished;
        for (const TsMessage &m : updated) {
            // An empty translation counts as unfinished even when its type says otherwise.
            if (!landedKeys.count(m.Key()))
                added += Describe(m);
            else if (!m.finished || m.translation.isEmpty())
                unfinished += Describe(m);
        }
        for (const TsMessage &m : landed)
            if (!updatedKeys.count(m.Key()))
                vanished += Describe(m);
        EXPECT_EQ(added, "") << name << ": texts of the program not in it yet "
                             << "(run translations/update.sh):\n"
                             << added;
        EXPECT_EQ(vanished, "") << name << ": texts the program no longer has:\n" << vanished;
        EXPECT_EQ(unfinished, "") << name << ": unfinished translations:\n" << unfinished;
    }
}

}  // namespace
