// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument session: calls run on its own thread while the user interface keeps
// running, the library's hooks reach the user-interface thread, long calls can be cancelled.
#include "app_fixture.h"
#include "framework/instrument_session.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

// True once flag is set; false after a minute, far beyond any machine's load.
bool WaitUntil(const std::atomic<bool> &flag)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!flag && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

// Notes that the program was asked to quit.
class QuitSeen : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
    std::atomic<bool> seen{false};
};

}  // namespace

class TestAppSession : public QObject {
    Q_OBJECT
private slots:
    // The call can only end once the user-interface thread has run an event of its own.
    void callsRunOnTheSessionThreadWhileTheUiRuns()
    {
        CInstrumentSession session;
        QThread *ranOn = nullptr;
        std::atomic<bool> uiRan{false};
        QTimer::singleShot(0, [&uiRan] { uiRan = true; });
        const int32_t result = session.Call([&] {
            ranOn = QThread::currentThread();
            return WaitUntil(uiRan) ? 42 : -1;
        });
        QCOMPARE(result, 42);
        QVERIFY(ranOn != QThread::currentThread());
        // The wait cursor is gone once the call is back.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The window closed during a call (the program asked to quit) ends every event loop at
    // once; the call's wait goes on until the call is done, and gives its result.
    void quittingDuringACallWaitsForTheCall()
    {
        CInstrumentSession session;
        QuitSeen quit;
        qApp->installEventFilter(&quit);
        int32_t result = -1;
        bool doneWhenReturned = false;
        std::atomic<bool> done{false};
        QTimer::singleShot(0, [&] {
            result = session.Call([&] {
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                const bool seen = WaitUntil(quit.seen);
                done = true;
                return seen ? 42 : -1;
            });
            doneWhenReturned = done;
        });
        QCoreApplication::exec();
        qApp->removeEventFilter(&quit);
        QCOMPARE(result, 42);
        QVERIFY(doneWhenReturned);
    }

    // The port is closed on the session thread when the session goes, not left to the
    // library's static destructors at the end of the process.
    void theSessionClosesThePortWhenItGoes()
    {
        qxsim::Simulator sim(qxsim::Options{});
        sim.start();
        {
            CInstrumentSession session;
            const QByteArray device = QByteArray::fromStdString(sim.devicePath());
            QCOMPARE(session.Call([&device] {
                QX50CommSetPortDevice(3, device.constData());
                return QX50CommOpen(3, 19200, 'n', 8, 1, 'n');
            }),
                     0);
            QVERIFY(session.IsOpen());
        }
        QCOMPARE(QX50CommIsOpen(), 0);
        QX50CommSetPortDevice(3, nullptr);
    }

    void oneCallAtATime()
    {
        CInstrumentSession session;
        std::atomic<int> running{0};
        std::atomic<int> overlap{0};
        const auto slow = [&] {
            if (++running > 1)
                ++overlap;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            --running;
            return 0;
        };
        // A second call started from the event loop while the first one waits.
        QTimer::singleShot(10, [&] { session.Call(slow); });
        session.Call(slow);
        QTRY_COMPARE(running.load(), 0);
        QCOMPARE(overlap.load(), 0);
    }

    void portStateFollowsTheLibrary()
    {
        qxsim::Simulator sim(qxsim::Options{});
        sim.start();
        CInstrumentSession session;
        QSignalSpy changes(&session, &CInstrumentSession::PortStateChanged);
        const QByteArray device = QByteArray::fromStdString(sim.devicePath());
        QCOMPARE(session.Call([&device] {
            QX50CommSetPortDevice(2, device.constData());
            return QX50CommOpen(2, 19200, 'n', 8, 1, 'n');
        }),
                 0);
        QVERIFY(session.IsOpen());
        // The library holds its busy cursor while it closes; it is carried to the UI thread
        // and released again.
        QCOMPARE(session.Call([] { return QX50CommClose(); }), 0);
        QVERIFY(!session.IsOpen());
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::overrideCursor());
        session.Call([] { return QX50CommSetPortDevice(2, nullptr); });
    }

    // Cancel is pressed once the dialog has shown progress; the call runs until it sees it.
    void longCallReportsProgressAndCanBeCancelled()
    {
        CInstrumentSession session;
        QWidget parent;
        int lastMaximum = -1;
        connect(&session, &CInstrumentSession::ProgressChanged, &parent, [&](int done, int) {
            auto *dialog = parent.findChild<QProgressDialog *>();
            if (!dialog || done < 1 || dialog->wasCanceled())
                return;
            lastMaximum = dialog->maximum();
            dialog->findChild<QPushButton *>()->click();
        });
        int steps = 0;
        const int32_t result = session.CallWithProgress(
            &parent, QStringLiteral("Reading"),
            [&steps](const CInstrumentSession::Progress &progress) {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                for (; std::chrono::steady_clock::now() < deadline; ++steps) {
                    if (progress.IsCancelled())
                        return -1;
                    progress.Report(std::min(steps, 1), 1000);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return 0;
            });
        QCOMPARE(result, -1);
        QVERIFY(steps > 1);
        QCOMPARE(lastMaximum, 1000);
    }

    // A call reporting far faster than the screen refreshes: the dialog takes the reports at the
    // screen's rate, and the last one it takes is the call's latest.
    void progressReachesTheDialogAtTheScreensRate()
    {
        CInstrumentSession session;
        QWidget parent;
        constexpr int kReports = 3000;
        int updates = 0;
        int totalSeen = 0;
        QString lastLabel;
        std::atomic<bool> lastShown{false};
        connect(&session, &CInstrumentSession::ProgressChanged, &parent, [&](int done, int total) {
            ++updates;
            totalSeen = total;
            if (auto *dialog = parent.findChild<QProgressDialog *>())
                lastLabel = dialog->labelText();
            if (done == kReports)
                lastShown = true;
        });
        session.CallWithProgress(
            &parent, QStringLiteral("Reading"), [&](const CInstrumentSession::Progress &progress) {
                for (int i = 1; i <= kReports; ++i) {
                    progress.Report(i, kReports, QStringLiteral("step %1").arg(i));
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                return WaitUntil(lastShown) ? 0 : -1;
            });
        QVERIFY(lastShown);
        QVERIFY2(updates < kReports / 10, qPrintable(QString::number(updates)));
        QCOMPARE(totalSeen, kReports);
        QCOMPARE(lastLabel, QStringLiteral("step %1").arg(kReports));
    }
};

QTEST_MAIN(TestAppSession)
#include "test_app_session.moc"
