// The user's decimal separator comes from the locale of the session, while the C library's
// number formatting stays with the point.
#include "app/kelvane.h"
#include "app_fixture.h"
#include "common/number_text.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>

class TestAppLocale : public QObject {
    Q_OBJECT
private slots:
    void separatorFromTheUserLocale()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        std::setlocale(LC_NUMERIC, "C.utf8");
        CKelvane app;
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)), QStringLiteral("C"));
        QVERIFY(app.InitInstance({}));
        QCOMPARE(g_strDecimalSep, std::string(","));
        QCOMPARE(GetDecimalSeparator(), ',');
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 1.25);
        QCOMPARE(QString::fromLatin1(text), QStringLiteral("1.25"));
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
