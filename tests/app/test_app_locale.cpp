// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator comes from the locale of the session, and the program leaves the
// process locale as the toolkit set it: the number texts do not depend on it.
#include "app/kelvane.h"
#include "app_fixture.h"
#include "common/number_text.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <string>

class TestAppLocale : public QObject {
    Q_OBJECT
private slots:
    void separatorFromTheUserLocale()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        QCOMPARE(g_strDecimalSep, std::string(","));
        QCOMPARE(GetDecimalSeparator(), ',');
        QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
        QCOMPARE(FormatWidth8(0.5, false), std::string("0,5     "));
    }
};

int main(int argc, char *argv[])
{
    // A German session: the separator is the comma.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication application(argc, argv);
    TestAppLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_locale.moc"
