// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting to the simulated instrument: the expected model, another model of the family,
// the other kind, an unknown model, devices that cannot be opened, and disconnecting.
#include "app/about_dlg.h"
#include "app/dlg_connexion.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "common/serial_devices.h"
#include "framework/commands.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Builds a simulator that answers as the given model and starts it before returning it. The caller
// owns it through the unique_ptr, and its devicePath() is what the tests hand to the program. Each
// test declares the simulator before its Run, so the Run is destroyed first and closes the port
// while the simulated device still exists.
std::unique_ptr<qxsim::Simulator> StartSimulator(const std::string &model)
{
    qxsim::Options options;
    options.model = model;
    auto sim = std::make_unique<qxsim::Simulator>(options);
    sim->start();
    return sim;
}

// Starts the program for the given kind without the selection dialog, port 1 on device.
struct Run {
    // Writes the instrument kind and AskUser 0 to the settings, and puts the device in
    // QX50COM_PORT1, all before InitInstance so that start-up reads them. The default dialog
    // handler accepts every dialog unchanged. Tests that need to read or edit a dialog replace
    // onDialog afterwards.
    Run(int instrument, const QString &device)
    {
        store.Set(QStringLiteral("Preferences/Instrument"), instrument);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        qputenv("QX50COM_PORT1", device.toLocal8Bit());
        app.InitInstance({});
        user.onDialog = [](QDialog &dialog) { return Accept(dialog); };
    }
    // Closes the port through the session and removes QX50COM_PORT1, so a device named by one test
    // does not reach the next test's program.
    ~Run()
    {
        app.Session().Call([] { return QX50CommClose(); });
        qunsetenv("QX50COM_PORT1");
    }
    // QX50CommIsOpen is asked through the session, and only a result of exactly 1 counts as open.
    bool Open()
    {
        return app.Session().Call([] { return QX50CommIsOpen(); }) == 1;
    }

    // Members are built in declaration order and destroyed in reverse. The temporary settings and
    // the fake user therefore exist before CKelvane is constructed and outlive it.
    TempSettings store;
    FakeUser user;
    CKelvane app;
};

}  // namespace

// Each private slot is one scenario. Most build a Run on a fresh simulator, drive the connection
// through menu actions or ConnectInstrument, and then check the result code, the ids and texts of
// the messages the fake user saw, the settings written, and whether the library reports the port
// open.
class TestAppConnection : public QObject {
    Q_OBJECT
private slots:
    // Kind 0 with a QX50 simulator: connects from the menu, then tries a second connect and two
    // disconnects to check which extra messages each one adds.
    void expectedQX50ThenDisconnectTwice()
    {
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        Run run(0, device);
        CMainFrame *frame = run.app.MainFrame();

        QString portShown, deviceShown;
        // -2 marks "dialog never shown". It cannot be confused with -1, which checkedId returns
        // when no speed button is checked.
        int speedShown = -2;
        run.user.onDialog = [&](QDialog &dialog) {
            auto &connexion = dynamic_cast<CDlgConnexion &>(dialog);
            portShown = connexion.PortCombo()->currentText();
            deviceShown = connexion.DeviceCombo()->currentText();
            speedShown = connexion.Speeds()->checkedId();
            return Accept(dialog);
        };
        // Before any connect the permanent status label already reads "Not connected".
        QCOMPARE(frame->ConnectionStatus()->text(), QStringLiteral("Not connected"));
        frame->Action(ID_CONNECT)->trigger();
        QVERIFY(run.Open());
        QCOMPARE(portShown, QStringLiteral("COM1"));
        // Speed button id 2 goes with the 19200 baud that is stored and that the library reports
        // below.
        QCOMPARE(speedShown, 2);
        QCOMPARE(deviceShown, device);
        QVERIFY(run.user.messages.empty());
        QCOMPARE(run.store.Get(QStringLiteral("Comm/Port")).toInt(), 1);
        QCOMPARE(run.store.Get(QStringLiteral("Comm/BaudRate")).toInt(), 19200);
        // The device came from the environment: the user's own choice stays untouched.
        QVERIFY(!run.store.Store().contains(QStringLiteral("Comm/Device1")));
        QVERIFY(!frame->Action(ID_CONNECT)->isEnabled());
        QVERIFY(frame->Action(ID_DISCONNECT)->isEnabled());
        // The rate is read back from the library, not from the settings, so it confirms what was
        // actually applied to the open port.
        QCOMPARE(run.app.Session().Call([] { return QX50CommGetRate(); }), 19200);
        // Where the program is connected stays in sight; the news of it comes and goes.
        QTRY_COMPARE(frame->ConnectionStatus()->text(),
                     QStringLiteral("QX50 on COM1 (%1)").arg(device));
        // The transient status-bar message is compared once, right after the label has settled,
        // while it is still showing.
        QCOMPARE(frame->statusBar()->currentMessage(),
                 QStringLiteral("Connected to the QX50 on COM1 (%1).").arg(device));
        Screenshot(frame, QStringLiteral("main-qx50-connected"));

        // A second ConnectInstrument on an open port returns 1 and shows no message. Only the
        // OnConnect menu handler adds the message with id 179.
        QCOMPARE(run.app.ConnectInstrument(), 1);
        run.app.OnConnect();
        QCOMPARE(run.user.MessageIds(), std::vector<int>{179});

        run.app.OnDisconnect();
        QVERIFY(!run.Open());
        // The simulator itself reports that it has left remote mode, so disconnecting reached the
        // instrument and did not just close the port.
        QVERIFY(!sim->remote());
        QTRY_COMPARE(frame->ConnectionStatus()->text(), QStringLiteral("Not connected"));
        QCOMPARE(frame->statusBar()->currentMessage(),
                 QStringLiteral("Disconnected from the instrument."));
        Screenshot(frame, QStringLiteral("main-qx50-disconnected"));
        QCOMPARE(run.user.MessageIds(), std::vector<int>{179});
        QVERIFY(frame->Action(ID_CONNECT)->isEnabled());
        QVERIFY(!frame->Action(ID_DISCONNECT)->isEnabled());
        // A second disconnect on a closed port adds exactly one message, 190, after the earlier
        // 179.
        run.app.OnDisconnect();
        QCOMPARE(run.user.MessageIds(), (std::vector<int>{179, 190}));
    }

    // Kind 7 against a QX62-R15: connects without any question, then checks the main title and the
    // two about boxes.
    void familyModelWithItsPPAndTheAboutBoxes()
    {
        auto sim = StartSimulator("QX62-R15");
        Run run(7, QString::fromStdString(sim->devicePath()));
        QCOMPARE(run.app.ConnectInstrument(), 0);
        QVERIFY(run.user.messages.empty());
        // Accepting the variant does not change the kind the run started with.
        QCOMPARE(run.app.m_nInstrument, 7);
        // The R15 variant is accepted on its PP number alone.
        const auto commands = sim->commands();
        // The simulator's log of received commands shows that identification took exactly one PP?
        // and one *IDN?.
        QVERIFY(std::count(commands.begin(), commands.end(), "PP?") == 1);
        QCOMPARE(std::count(commands.begin(), commands.end(), "*IDN?"), 1);
        CMainFrame *frame = run.app.MainFrame();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Kelvane for QX6x"));
        Screenshot(frame, QStringLiteral("main-qx6x-connected"));

        QString versionLine, copyrightLine, libraryLine;
        run.user.onDialog = [&](QDialog &dialog) {
            auto &about = dynamic_cast<CAboutDlg &>(dialog);
            versionLine = about.VersionLine();
            copyrightLine = about.CopyrightLine();
            libraryLine = about.LibraryLine();
            Screenshot(&about, QStringLiteral("about"));
            // The instrument's about box is opened from inside the handler of the program's about
            // box. Its message is recorded by the fake user before the outer dialog is accepted.
            for (QPushButton *button : about.findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("About the instrument..."))
                    button->click();
            return Accept(dialog);
        };
        frame->Action(ID_APP_ABOUT)->trigger();
        // The expected version line is assembled from the same version macros the program is built
        // with, so it follows version bumps. The build number is always 0.
        QCOMPARE(versionLine, QStringLiteral("Version %1 (%2,%3,%4,0)")
                                  .arg(QStringLiteral(KELVANE_VERSION_TEXT))
                                  .arg(KELVANE_VERSION_MAJOR)
                                  .arg(KELVANE_VERSION_MINOR)
                                  .arg(KELVANE_VERSION_PATCH));
        QVERIFY2(copyrightLine.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(copyrightLine));
        QVERIFY2(libraryLine.contains(QStringLiteral(" Version B.03 (2,3,0,0)")),
                 qPrintable(libraryLine));
        QCOMPARE(run.user.MessageIds(), std::vector<int>{382});
        const ShownMessage &identity = run.user.messages.front();
        QCOMPARE(identity.caption, QStringLiteral("About the instrument"));
        QCOMPARE(identity.icon, QMessageBox::Information);
        // The identity text comes from the simulator's *IDN? answer, laid out one "Name :  value"
        // line per field between newlines.
        QCOMPARE(identity.text,
                 QStringLiteral(
                     "\nManufacturer :  ZARN \nModel :  QX62-R15 \nSerial Number :  62-0815 \n"
                     "Version :  C.03 \n"));
    }

    // Kind 2 against a QX64. The one queued answer, No, is used up by message 366, and the
    // connection then fails.
    void otherFamilyModelIsRefused()
    {
        auto sim = StartSimulator("QX64");
        Run run(2, QString::fromStdString(sim->devicePath()));
        run.user.answers = {QMessageBox::No};
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QCOMPARE(run.user.MessageIds(), std::vector<int>{366});
        QVERIFY(run.user.messages.front().text.contains(
            QStringLiteral("Expected type: \"QX62\"\nFound type: \"QX64\"")));
        QVERIFY(!run.Open());
        // A model of the same kind holds for this run only.
        QCOMPARE(run.app.m_nInstrument, 4);
        QCOMPARE(run.store.Get(QStringLiteral("Preferences/Instrument")).toInt(), 2);
    }

    // Kind 2 against a QX50: Yes to message 366 and No to the following 363 rewrite the stored
    // preferences, yet the running program keeps kind 2 and is not asked to exit.
    void qx50WhileInFamilyModeTakesEffectAtNextStart()
    {
        auto sim = StartSimulator("QX50");
        Run run(2, QString::fromStdString(sim->devicePath()));
        QSignalSpy exits(&run.app, &CKelvane::ExitRequested);
        run.user.answers = {QMessageBox::Yes, QMessageBox::No};
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QCOMPARE(run.user.MessageIds(), (std::vector<int>{366, 363}));
        QVERIFY(!run.Open());
        QCOMPARE(run.app.m_nInstrument, 2);
        // The next start is set up for kind 0, with AskUser turned back on.
        QCOMPARE(run.store.Get(QStringLiteral("Preferences/Instrument")).toInt(), 0);
        QCOMPARE(run.store.Get(QStringLiteral("Preferences/AskUser")).toInt(), 1);
        QCOMPARE(exits.count(), 0);
        QVERIFY(!run.app.MainFrame()->Action(ID_DISCONNECT)->isEnabled());
    }

    // Kind 0 with a simulator that identifies itself as MX-9 with PP 1234. Message 365 names the
    // expected type and the reference found, and the No answer leaves the port closed and the kind
    // at 0.
    void unknownModelMustBeConfirmed()
    {
        auto sim = StartSimulator("QX50");
        qxsim::Identity identity = sim->identity();
        identity.model = "MX-9";
        identity.pp = 1234;
        sim->setIdentity(identity);
        Run run(0, QString::fromStdString(sim->devicePath()));
        run.user.answers = {QMessageBox::No};
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QCOMPARE(run.user.MessageIds(), std::vector<int>{365});
        QVERIFY(run.user.messages.front().text.contains(
            QStringLiteral("Expected type: \"QX50\"\nConnected instrument reference: \"MX-9\"")));
        QVERIFY(!run.Open());
        QCOMPARE(run.app.m_nInstrument, 0);
    }

    // Each row gives a way the device cannot be opened, the system's text for the errno the open
    // should fail with, and a fragment of the advice the message must add.
    void devicesThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("advice");
        QTest::newRow("missing") << "missing" << QString::fromLocal8Bit(strerror(ENOENT))
                                 << "does not exist";
        QTest::newRow("busy") << "busy" << QString::fromLocal8Bit(strerror(EBUSY))
                              << "is using this device";
        QTest::newRow("forbidden")
            << "forbidden" << QString::fromLocal8Bit(strerror(EACCES)) << "\"dialout\"";
        QTest::newRow("not serial")
            << "not serial" << QString::fromLocal8Bit(strerror(ENOTTY)) << "not a serial device";
    }
    // The device defaults to a path that does not exist, which gives the "missing" row its ENOENT.
    // The other rows replace it before the Run is built.
    void devicesThatCannotBeOpened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QFETCH(QString, advice);
        std::unique_ptr<qxsim::Simulator> sim;
        QString device = QStringLiteral("/nonexistent/ttyQX");
        int holder = -1;
        QTemporaryDir folder;
        if (kind == QLatin1String("forbidden")) {
            // The superuser bypasses permission bits, so the EACCES case cannot be produced and
            // the row is skipped.
            if (geteuid() == 0)
                QSKIP("the superuser may open any device");
            device = folder.filePath(QStringLiteral("ttyForbidden"));
            QFile file(device);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is created and then stripped of every permission bit. It is closed when the
            // QFile leaves this block, before the program tries it.
            file.setPermissions(QFileDevice::Permissions());
        }
        if (kind == QLatin1String("not serial")) {
            // A regular file opens, but it is no terminal, so the serial setup fails with ENOTTY.
            device = folder.filePath(QStringLiteral("notes.txt"));
            QFile file(device);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (kind == QLatin1String("busy")) {
            sim = StartSimulator("QX50");
            device = QString::fromStdString(sim->devicePath());
            // The test opens the simulated device itself and takes an exclusive, non-blocking
            // flock on it. The program's own open then meets a device held by someone else and
            // must fail with EBUSY.
            holder = ::open(sim->devicePath().c_str(), O_RDWR | O_NOCTTY);
            QVERIFY(holder >= 0);
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        Run run(0, device);
        run.store.Set(QStringLiteral("Comm/Port"), 1);
        QCOMPARE(run.app.ConnectInstrument(), -1);
        // The holder is released before the checks, since a failing QCOMPARE returns early from
        // the slot.
        if (holder >= 0)
            ::close(holder);
        QCOMPARE(run.user.MessageIds(), std::vector<int>{0});
        const QString text = run.user.messages.front().text;
        // The message must contain "device: cause" exactly, followed somewhere by the row's
        // advice, with a warning icon and message id 0.
        QVERIFY2(text.contains(device + QStringLiteral(": ") + cause), qPrintable(text));
        QVERIFY2(text.contains(advice), qPrintable(text));
        QCOMPARE(run.user.messages.front().icon, QMessageBox::Warning);
        QVERIFY(!run.Open());
        // A failed open must neither store the device as the user's choice nor leave Connect
        // disabled.
        QVERIFY(!run.store.Store().contains(QStringLiteral("Comm/Device1")));
        QVERIFY(run.app.MainFrame()->Action(ID_CONNECT)->isEnabled());
    }

    // A device that does not open is not kept as the user's choice; one that opens is.
    void onlyADeviceThatOpenedIsRemembered()
    {
        // The environment names the working simulator, while the dialog types a missing device
        // over it.
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        Run run(0, device);
        QString chosen = QStringLiteral("/nonexistent/ttyKV0");
        run.user.onDialog = [&chosen](QDialog &dialog) {
            auto &connexion = dynamic_cast<CDlgConnexion &>(dialog);
            connexion.PortCombo()->setEditText(QStringLiteral("COM1"));
            connexion.DeviceCombo()->setEditText(chosen);
            return Accept(dialog);
        };
        // The typed device fails to open, and its path appears in the message. Nothing is stored,
        // and the library's device for port 1 is still the one from the environment.
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QVERIFY2(run.user.messages.front().text.contains(chosen),
                 qPrintable(run.user.messages.front().text));
        QVERIFY(!run.store.Store().contains(QStringLiteral("Comm/Device1")));
        QCOMPARE(run.app.Session().PortDevice(1), device);

        // For the second attempt the environment is emptied, so only the dialog's choice can
        // supply the device that opens, and that choice is stored.
        chosen = device;
        qunsetenv("QX50COM_PORT1");
        QCOMPARE(run.app.ConnectInstrument(), 0);
        QCOMPARE(run.store.Get(QStringLiteral("Comm/Device1")).toString(), device);
        // The device set for port 1 stays in the library for the rest of the process, so it is
        // cleared here along with closing the port.
        run.app.Session().Call([] {
            QX50CommClose();
            return QX50CommSetPortDevice(1, nullptr);
        });
    }

    // Values that only hand-editing the settings can produce. Port 12 lies outside COM1..COM8, and
    // 1200 baud is none of the instrument's three rates.
    void handEditedLineSettingsSayWhatToDo_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("advice");
        QTest::newRow("port outside COM1..COM8") << 12 << 19200 << "Choose one of COM1 to COM8";
        QTest::newRow("no rate of the instrument")
            << 1 << 1200 << "Choose 4800, 9600 or 19200 baud";
    }
    // The stored port and rate are overwritten after start-up, and ConnectInstrument must refuse
    // with a message id 0 that carries the row's advice.
    void handEditedLineSettingsSayWhatToDo()
    {
        QFETCH(int, port);
        QFETCH(int, baud);
        QFETCH(QString, advice);
        Run run(0, QStringLiteral("/nonexistent/ttyQX"));
        run.store.Set(QStringLiteral("Comm/Port"), port);
        run.store.Set(QStringLiteral("Comm/BaudRate"), baud);
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QCOMPARE(run.user.MessageIds(), std::vector<int>{0});
        const QString text = run.user.messages.front().text;
        QVERIFY2(text.contains(advice), qPrintable(text));
        QVERIFY(!run.Open());
    }

    // The fault makes every *IDN? answer "QX50 READY", so no instrument can be recognised on a
    // port that did open.
    void instrumentAnsweringNonsense()
    {
        auto sim = StartSimulator("QX50");
        sim->addFault(qxsim::faultFromText("reply:*IDN?:QX50 READY:always"));
        Run run(0, QString::fromStdString(sim->devicePath()));
        QCOMPARE(run.app.ConnectInstrument(), -1);
        QCOMPARE(run.user.MessageIds(), std::vector<int>{0});
        QVERIFY(!run.Open());
        QVERIFY(run.app.MainFrame()->Action(ID_CONNECT)->isEnabled());
        // The buffer is 500 zero bytes and the library writes at most 500 into it. The text read
        // back with fromUtf8 therefore ends at the first zero byte.
        QByteArray expected(500, '\0');
        run.app.Session().Call([&expected] {
            return QX50ComGetTextError(QX50_ERR_NO_INSTRUMENT, expected.data(), 500, 1);
        });
        const QString text = run.user.messages.front().text;
        // The message must begin with the library's own text for QX50_ERR_NO_INSTRUMENT, and then
        // add the device and the rate as the things to check.
        QVERIFY2(text.startsWith(QString::fromUtf8(expected.constData())), qPrintable(text));
        // What to look at comes with it.
        QVERIFY2(text.contains(QString::fromStdString(sim->devicePath()) +
                               QStringLiteral(": check that the instrument")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(19200 baud)")), qPrintable(text));
        // Nothing about the kind of instrument is written for an instrument that did not say.
        QCOMPARE(run.store.Get(QStringLiteral("Preferences/AskUser")).toInt(), 0);
        QCOMPARE(run.store.Get(QStringLiteral("Preferences/Instrument")).toInt(), 0);
    }

    // Neither environment variable is set for ports 1 and 3, so the only device comes from the
    // dialog. The stored port is 3 and the stored rate is 1200.
    void chosenDeviceIsRememberedAndPortTextRules()
    {
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        Run run(0, QString());
        qunsetenv("QX50COM_PORT1");
        qunsetenv("QX50COM_PORT3");
        run.store.Set(QStringLiteral("Comm/Port"), 3);
        run.store.Set(QStringLiteral("Comm/BaudRate"), 1200);
        // As in the first test, -2 means the dialog never ran.
        int speedShown = -2;
        run.user.onDialog = [&](QDialog &dialog) {
            auto &connexion = dynamic_cast<CDlgConnexion &>(dialog);
            speedShown = connexion.Speeds()->checkedId();
            // Typed as a user does, ended by Return.
            QLineEdit *deviceEdit = connexion.DeviceCombo()->lineEdit();
            deviceEdit->selectAll();
            QTest::keyClicks(deviceEdit, device);
            QTest::keyClick(deviceEdit, Qt::Key_Return);
            // Lower case is not a port name: the stored port 3 stays.
            connexion.PortCombo()->setEditText(QStringLiteral("com1"));
            // Speed button 1 gives 9600, as the stored rate checked below shows.
            connexion.Speeds()->button(1)->click();
            return Accept(dialog);
        };
        QCOMPARE(run.app.ConnectInstrument(), 0);
        // 1200 matches none of the speed buttons, so the dialog opens with none checked and
        // checkedId gives -1.
        QCOMPARE(speedShown, -1);
        QCOMPARE(run.store.Get(QStringLiteral("Comm/Port")).toInt(), 3);
        QCOMPARE(run.store.Get(QStringLiteral("Comm/BaudRate")).toInt(), 9600);
        // The device is stored under the port that was used, 3, and the loop below checks that no
        // other Comm/Device<n> key was written.
        QCOMPARE(run.store.Get(QStringLiteral("Comm/Device3")).toString(), device);
        QString portName;
        run.app.Session().Call([&portName] {
            portName = QString::fromLatin1(QX50CommGetPort());
            return 0;
        });
        // The library opened the port under the stored number, which shows that "com1" typed in
        // lower case was ignored.
        QCOMPARE(portName, QStringLiteral("COM3"));
        for (int n : {1, 2, 4, 5, 6, 7, 8})
            QVERIFY(!run.store.Store().contains(QStringLiteral("Comm/Device%1").arg(n)));
    }

    // One rule, the library's: the device the user chose for a port comes before
    // QX50COM_PORT<n>. The dialog shows the device that is opened, and it is opened.
    void theUsersDeviceComesBeforeTheEnvironment()
    {
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        // Built by hand instead of through Run, so that Comm/Device1 is already in the store
        // before InitInstance, while the environment names a missing device.
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), 0);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Comm/Device1"), device);
        qputenv("QX50COM_PORT1", "/nonexistent/ttyQX");
        FakeUser user;
        CKelvane app;
        app.InitInstance({});
        QString deviceShown;
        user.onDialog = [&](QDialog &dialog) {
            deviceShown = dynamic_cast<CDlgConnexion &>(dialog).DeviceCombo()->currentText();
            return Accept(dialog);
        };
        // The result is kept and the port is cleaned up before any QCOMPARE. A failed check
        // returns early and would otherwise leave the library's device for port 1 set.
        const int connected = app.ConnectInstrument();
        app.Session().Call([] {
            QX50CommClose();
            return QX50CommSetPortDevice(1, nullptr);
        });
        qunsetenv("QX50COM_PORT1");
        QCOMPARE(deviceShown, device);
        QCOMPARE(connected, 0);
        QVERIFY(user.messages.empty());
    }

    // A device chosen once and gone since is offered, marked, beside the one the environment
    // names, and the environment's is chosen and opened.
    void aGoneDeviceGivesWayToTheEnvironments()
    {
        // The stored device for port 1 no longer exists, and the environment names the simulator.
        // Both are in place before start-up.
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), 0);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Comm/Port"), 1);
        store.Set(QStringLiteral("Comm/Device1"), QStringLiteral("/nonexistent/ttyGone"));
        qputenv("QX50COM_PORT1", device.toLocal8Bit());
        FakeUser user;
        CKelvane app;
        app.InitInstance({});
        QString deviceShown;
        int goneListed = -1;
        user.onDialog = [&](QDialog &dialog) {
            QComboBox *devices = dynamic_cast<CDlgConnexion &>(dialog).DeviceCombo();
            deviceShown = devices->currentText();
            // The gone device is looked for under its path with the " (not present)" suffix, and
            // findText returns -1 when it is not listed.
            goneListed = devices->findText(QStringLiteral("/nonexistent/ttyGone (not present)"));
            return Accept(dialog);
        };
        const int connected = app.ConnectInstrument();
        app.Session().Call([] {
            QX50CommClose();
            return QX50CommSetPortDevice(1, nullptr);
        });
        qunsetenv("QX50COM_PORT1");
        QCOMPARE(deviceShown, device);
        QVERIFY(goneListed >= 0);
        QCOMPARE(connected, 0);
        QVERIFY(user.messages.empty());
    }

    // The folder of stable adapter names is pointed at a temporary by-id directory. A symlink
    // named like a USB cable with serial ZA0042 stands for the simulator's device.
    void adaptersListedByStableNameAndWhenTheyComeAndGo()
    {
        QTemporaryDir udev;
        const QString byId = udev.filePath(QStringLiteral("by-id"));
        QVERIFY(QDir().mkpath(byId));
        CDlgConnexion::SetAdapterFolder(byId);
        auto sim = StartSimulator("QX50");
        auto other = StartSimulator("QX50");
        // Both names follow the "usb-<maker>_<product>_<serial>-if00-port0" pattern, and the
        // dialog labels an entry by the serial part, ZA0042 or ZB0007.
        const QString stable = byId + QStringLiteral("/usb-ZARN_QX50_Cable_ZA0042-if00-port0");
        const QString plugged = byId + QStringLiteral("/usb-ZARN_QX50_Cable_ZB0007-if00-port0");
        QVERIFY(QFile::link(QString::fromStdString(sim->devicePath()), stable));
        Run run(0, QString());
        qunsetenv("QX50COM_PORT1");

        QString label, tip, shownAfterPlug, shownAfterUnplug;
        run.user.onDialog = [&](QDialog &dialog) {
            auto &connexion = dynamic_cast<CDlgConnexion &>(dialog);
            connexion.PortCombo()->setEditText(QStringLiteral("COM1"));
            QComboBox *devices = connexion.DeviceCombo();
            // Entries carry the stable path as item data, so findData locates one by the link's
            // path and not by its label.
            const int index = devices->findData(stable);
            label = index >= 0 ? devices->itemText(index) : QString();
            tip = index >= 0 ? devices->itemData(index, Qt::ToolTipRole).toString() : QString();
            // Plugged in while the dialog is open: it shows up by itself.
            QFile::link(QString::fromStdString(other->devicePath()), plugged);
            // The second link appears while the dialog is open. Up to 10000 ms are allowed for the
            // list to pick it up without any user action.
            if (QTest::qWaitFor([&] { return devices->findData(plugged) >= 0; }, 10000))
                shownAfterPlug = plugged;
            QFile::remove(plugged);
            // After the link is removed, Refresh must drop the entry again, so shownAfterUnplug
            // stays empty.
            connexion.RefreshButton()->click();
            shownAfterUnplug = devices->findData(plugged) >= 0 ? plugged : QString();
            devices->setCurrentIndex(devices->findData(stable));
            Screenshot(&dialog, QStringLiteral("connect-dialog"));
            return Accept(dialog);
        };
        const int connected = run.app.ConnectInstrument();
        // The default folder is restored right after the dialog closes, before any check can
        // return early.
        CDlgConnexion::SetAdapterFolder(QString::fromLatin1(kSerialById));
        // The choice lives on in the library for the rest of the process: the next tests
        // start from the default.
        run.app.Session().Call([] {
            QX50CommClose();
            return QX50CommSetPortDevice(1, nullptr);
        });
        QCOMPARE(connected, 0);
        // mid(5) drops the leading "/dev/" from the device path. A device such as /dev/pts/4 gives
        // the label "serial no. ZA0042 (pts/4)".
        QCOMPARE(label, QStringLiteral("serial no. ZA0042 (%1)")
                            .arg(QString::fromStdString(sim->devicePath()).mid(5)));
        QCOMPARE(tip, stable);
        QCOMPARE(shownAfterPlug, plugged);
        QCOMPARE(shownAfterUnplug, QString());
        // The stable name is what is kept, not the device number of the day.
        QCOMPARE(run.store.Get(QStringLiteral("Comm/Device1")).toString(), stable);
    }

    // Here the adapter folder is the temporary directory itself, and the stable link is passed as
    // the environment's device for port 1.
    void unpluggedAdapterDisconnectsAndReconnectsOnTheSamePort()
    {
        QTemporaryDir udev;
        const QString stable =
            udev.filePath(QStringLiteral("usb-ZARN_QX50_Cable_ZA0042-if00-port0"));
        CDlgConnexion::SetAdapterFolder(udev.path());
        auto sim = StartSimulator("QX50");
        QVERIFY(QFile::link(QString::fromStdString(sim->devicePath()), stable));
        Run run(0, stable);
        CMainFrame *frame = run.app.MainFrame();
        frame->Action(ID_CONNECT)->trigger();
        QVERIFY(run.Open());

        QSignalSpy states(&run.app.Session(), &CInstrumentSession::PortStateChanged);
        // Once the simulated device disappears, the next command fails with QX50_ERR_SYSTEM, the
        // port is found closed, and the session emits PortStateChanged exactly once, with false.
        sim->vanish();
        QCOMPARE(run.app.Session().Call([] { return QX50Output("MEAS?"); }),
                 int32_t{QX50_ERR_SYSTEM});
        QVERIFY(!run.Open());
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.front().front().toBool(), false);
        // The instrument's commands go with the connection (those of the QX50 windows as well,
        // which this program has not registered).
        QVERIFY(frame->Action(ID_CONNECT)->isEnabled());
        QVERIFY(!frame->Action(ID_DISCONNECT)->isEnabled());
        // The session's text for that error tells the user to plug the adapter back in and
        // connect.
        const QString text = run.app.Session().ErrorText(QX50_ERR_SYSTEM);
        QVERIFY2(text.contains(QStringLiteral("Plug it in again and connect")), qPrintable(text));

        // Plugged in again, the adapter gets another device number behind the same stable name;
        // the same port opens it.
        auto replugged = StartSimulator("QX50");
        // The old link is replaced by one with the same name pointing at a new simulator, as a
        // replugged adapter gets a new device behind its stable name.
        QVERIFY(QFile::remove(stable));
        QVERIFY(QFile::link(QString::fromStdString(replugged->devicePath()), stable));
        frame->Action(ID_CONNECT)->trigger();
        QVERIFY(run.Open());
        QVERIFY(run.user.messages.empty());
        // Reads the name of the port the library has open, through the session, for example
        // "COM1".
        const auto openedPort = [&run] {
            QString name;
            run.app.Session().Call([&name] {
                name = QString::fromLatin1(QX50CommGetPort());
                return 0;
            });
            return name;
        };
        QCOMPARE(openedPort(), QStringLiteral("COM1"));
        QVERIFY(frame->Action(ID_DISCONNECT)->isEnabled());
        QVERIFY(!frame->Action(ID_CONNECT)->isEnabled());

        // Back under a stable name that reads differently (the maker's text from another
        // driver): the serial number finds it for the same port.
        replugged->vanish();
        QCOMPARE(run.app.Session().Call([] { return QX50Output("MEAS?"); }),
                 int32_t{QX50_ERR_SYSTEM});
        QVERIFY(!run.Open());
        auto renamed = StartSimulator("QX50");
        QVERIFY(QFile::remove(stable));
        // Same serial ZA0042, different maker text. The connect must find the device through the
        // serial, and PortDevice(1) must then return the renamed path.
        const QString renamedPath =
            udev.filePath(QStringLiteral("usb-ZARN_Instruments_Cable_ZA0042-if00-port0"));
        QVERIFY(QFile::link(QString::fromStdString(renamed->devicePath()), renamedPath));
        frame->Action(ID_CONNECT)->trigger();
        CDlgConnexion::SetAdapterFolder(QString::fromLatin1(kSerialById));
        // Results are captured, and the library state and adapter folder are reset, before the
        // checks run, so that a failure cannot leak them into later tests.
        const bool open = run.Open();
        const QString port = openedPort();
        const QString device = run.app.Session().PortDevice(1);
        run.app.Session().Call([] {
            QX50CommClose();
            return QX50CommSetPortDevice(1, nullptr);
        });
        QVERIFY(open);
        QCOMPARE(device, renamedPath);
        QCOMPARE(port, QStringLiteral("COM1"));
        QVERIFY(run.user.messages.empty());
    }

    void busyDeviceNamesTheProgramHoldingIt()
    {
        // The test writes a lock file into /var/lock and is skipped where that directory is not
        // writable and searchable.
        if (access("/var/lock", W_OK | X_OK) != 0)
            QSKIP("/var/lock cannot be written here");
        auto sim = StartSimulator("QX50");
        const QString device = QString::fromStdString(sim->devicePath());
        QProcess holder;
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
        // Waits up to 10000 ms until /proc/<pid>/comm reads "sleep". Right after the fork it can
        // still show the test program's name, and the program is expected to report "sleep".
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile comm(QStringLiteral("/proc/%1/comm").arg(holder.processId()));
                return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep";
            },
            10000));
        // As other serial programs lock the slave of a pseudo-terminal: "LCK..pts_N".
        QFile lock(QStringLiteral("/var/lock/LCK..") + device.mid(5).replace(u'/', u'_'));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The pid is written right-aligned in a field of 10 characters followed by a newline. For
        // a device /dev/pts/3 the file is /var/lock/LCK..pts_3.
        lock.write(QStringLiteral("%1\n").arg(holder.processId(), 10).toLatin1());
        lock.close();
        Run run(0, device);
        QCOMPARE(run.app.ConnectInstrument(), -1);
        // The pid is read before kill, and the lock and process are removed before the checks, so
        // a failure leaves neither behind.
        const qint64 pid = holder.processId();
        lock.remove();
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(run.user.MessageIds(), std::vector<int>{0});
        const QString text = run.user.messages.front().text;
        QVERIFY2(text.contains(QStringLiteral("The program \"sleep\" (process %1) is using this "
                                              "device")
                                   .arg(pid)),
                 qPrintable(text));
    }

    // After a good connect the simulator queues instrument error 13, and a handler records on
    // which thread the error box is shown.
    void instrumentErrorBoxComesFromTheUiThread()
    {
        auto sim = StartSimulator("QX50");
        Run run(0, QString::fromStdString(sim->devicePath()));
        QCOMPARE(run.app.ConnectInstrument(), 0);
        sim->pushError(13);
        QThread *shownOn = nullptr;
        SetMessageBoxHandler([&](const ShownMessage &message) {
            shownOn = QThread::currentThread();
            run.user.messages.push_back(message);
            return QMessageBox::Ok;
        });
        // The error is checked through the session's Call. The box must still be shown on the
        // test's own thread, exactly once, as a warning with a caption.
        const int32_t error = run.app.Session().Call([] { return QX50CheckError(1); });
        QCOMPARE(error, 13);
        QCOMPARE(shownOn, QThread::currentThread());
        QCOMPARE(run.user.messages.size(), size_t{1});
        QCOMPARE(run.user.messages.front().icon, QMessageBox::Warning);
        QVERIFY(!run.user.messages.front().caption.isEmpty());
    }
};

// Creates the application object the windows need and runs each private slot of TestAppConnection
// as a test, with the data rows for the two data-driven slots.
QTEST_MAIN(TestAppConnection)
#include "test_app_connection.moc"
