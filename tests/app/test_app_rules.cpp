// SPDX-License-Identifier: GPL-3.0-or-later
// Instrument kinds, access codes, port texts and the reading of hand-edited settings.
#include "app/access_code.h"
#include "app/dlg_connexion.h"
#include "common/instrument_identity.h"
#include "app/settings.h"
#include "app_fixture.h"

// Table-driven checks: each _data slot lists inputs with the expected outcome, and its matching
// slot runs them row by row with no application or window.
class TestAppRules : public QObject {
    Q_OBJECT
private slots:
    void instrumentNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("family");
        QTest::newRow("0") << 0 << "QX50" << false;
        QTest::newRow("1") << 1 << "QX61" << true;
        QTest::newRow("4") << 4 << "QX64" << true;
        // Types 5, 8 and -1 all read "Undefined". Of the named kinds listed, only 0 is outside the
        // family.
        QTest::newRow("5") << 5 << "Undefined" << false;
        QTest::newRow("6") << 6 << "QX61-R15" << true;
        QTest::newRow("7") << 7 << "QX62-R15" << true;
        QTest::newRow("8") << 8 << "Undefined" << false;
        QTest::newRow("-1") << -1 << "Undefined" << false;
    }
    void instrumentNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, family);
        QCOMPARE(QString::fromLatin1(GetInstrumentName(type)), name);
        QCOMPARE(IsQX6xType(type), family);
    }

    void instrumentFromIdentity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("pp");
        QTest::addColumn<int>("expected");
        QTest::newRow("qx50 by name") << "QX50" << 0 << 0;
        // The pp number outranks the model text: 45150000 gives 0 even though the text names a
        // family instrument.
        QTest::newRow("qx50 by pp, whatever the name") << "QX64" << 45150000 << 0;
        // The model may sit anywhere inside a longer identity text.
        QTest::newRow("qx62 inside a longer text") << "ZARN QX62 B" << 0 << 2;
        // An -R15 text alone does not give an R15 kind: with pp 12345 the text's QX61 gives 1.
        // Only the pp values 45164 and 45165 give 6 and 7.
        QTest::newRow("r15 text without its pp is a qx61") << "QX61-R15" << 12345 << 1;
        QTest::newRow("r15 by pp") << "QX61" << 45164 << 6;
        QTest::newRow("qx62-r15 by pp") << "" << 45165 << 7;
        // The match is case-sensitive: "qx63" gives 5, the same result as an unknown model.
        QTest::newRow("case matters") << "qx63" << 0 << 5;
        QTest::newRow("unknown") << "MX-9" << 0 << 5;
    }
    void instrumentFromIdentity()
    {
        QFETCH(QString, model);
        QFETCH(int, pp);
        QFETCH(int, expected);
        QCOMPARE(InstrumentFromIdentity(model.toStdString(), pp), expected);
    }

    void accessCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code1");
        QTest::addColumn<int>("code2");
        QTest::newRow("code 1") << "8024" << 1 << 0;
        QTest::newRow("code 2") << "3691" << 0 << 1;
        // A code must match the text exactly, length and blanks included; a shorter, longer or
        // blank-prefixed text matches neither code.
        QTest::newRow("initial blank") << " " << 0 << 0;
        QTest::newRow("short") << "802" << 0 << 0;
        QTest::newRow("blank before") << " 802" << 0 << 0;
        QTest::newRow("longer") << "80240" << 0 << 0;
    }
    void accessCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, code1);
        QFETCH(int, code2);
        QCOMPARE(CheckAccessCode1(text.toStdString()), code1);
        QCOMPARE(CheckAccessCode2(text.toStdString()), code2);
    }

    void portTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        // Only COM1 to COM8, in capitals and without blanks, give their number; everything else,
        // COM9 and COM10 included, gives 0.
        QTest::newRow("COM1") << "COM1" << 1;
        QTest::newRow("COM8") << "COM8" << 8;
        QTest::newRow("COM9") << "COM9" << 0;
        QTest::newRow("COM0") << "COM0" << 0;
        QTest::newRow("lower case") << "com3" << 0;
        QTest::newRow("COM10") << "COM10" << 0;
        QTest::newRow("blank") << "COM 3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void portTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        QCOMPARE(CDlgConnexion::PortFromText(text), port);
    }

    void handEditedSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("number") << QVariant(9600) << 9600;
        // Blanks around a decimal number are accepted. Any other text, hexadecimal, an empty text,
        // an absent key, or a value outside the 32-bit range gives the default of 19200 passed to
        // ReadInt.
        QTest::newRow("number as text") << QVariant(" 4800 ") << 4800;
        QTest::newRow("negative") << QVariant("-2") << -2;
        QTest::newRow("text") << QVariant("fast") << 19200;
        QTest::newRow("huge") << QVariant("99999999999999999999") << 19200;
        // 2147483648 is one past the largest 32-bit int, so it falls back to the default rather
        // than wrapping.
        QTest::newRow("just past 32 bits") << QVariant("2147483648") << 19200;
        QTest::newRow("hexadecimal") << QVariant("0x2580") << 19200;
        QTest::newRow("empty") << QVariant("") << 19200;
        QTest::newRow("missing") << QVariant() << 19200;
    }
    void handEditedSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        TempSettings store;
        // A missing row writes nothing, so the key is absent from the store rather than holding an
        // invalid value.
        if (stored.isValid())
            store.Set(QStringLiteral("Comm/BaudRate"), stored);
        QCOMPARE(settings::ReadInt(settings::kComm, settings::kBaudRate, 19200), read);
    }

    void settingsLiveUnderCompanyAndApplication()
    {
        TempSettings store;
        // The values are written through the settings functions and read back raw from the
        // temporary store: instrument under "Preferences/Instrument", and the device of port 2
        // under "Comm/Device2".
        settings::WriteInt(settings::kPreferences, settings::kInstrument, 3);
        settings::WritePortDevice(2, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(store.Get(QStringLiteral("Preferences/Instrument")).toInt(), 3);
        QCOMPARE(store.Get(QStringLiteral("Comm/Device2")).toString(),
                 QStringLiteral("/dev/ttyUSB1"));
        QVERIFY(store.Store().fileName().contains(QStringLiteral("ZARN Applications")));
    }
};

QTEST_MAIN(TestAppRules)
#include "test_app_rules.moc"
