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

class TestAppSession : public QObject {
    Q_OBJECT
private slots:
    void callsRunOnTheSessionThreadWhileTheUiRuns()
    {
        CInstrumentSession session;
        QThread *ranOn = nullptr;
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
        const int32_t result = session.Call([&ranOn] {
            ranOn = QThread::currentThread();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return 42;
        });
        QCOMPARE(result, 42);
        QVERIFY(ranOn != QThread::currentThread());
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        // The wait cursor is gone once the call is back.
        QVERIFY(!QApplication::overrideCursor());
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

    void longCallReportsProgressAndCanBeCancelled()
    {
        CInstrumentSession session;
        QWidget parent;
        int lastMaximum = -1;
        QTimer::singleShot(100, [&] {
            auto *dialog = parent.findChild<QProgressDialog *>();
            QVERIFY(dialog);
            lastMaximum = dialog->maximum();
            QPushButton *cancel = dialog->findChild<QPushButton *>();
            QVERIFY(cancel);
            cancel->click();
        });
        int steps = 0;
        const int32_t result = session.CallWithProgress(
            &parent, QStringLiteral("Reading"),
            [&steps](const CInstrumentSession::Progress &progress) {
                for (; steps < 1000; ++steps) {
                    if (progress.IsCancelled())
                        return -1;
                    progress.Report(steps, 1000);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                return 0;
            });
        QCOMPARE(result, -1);
        QVERIFY(steps > 0 && steps < 1000);
        QCOMPARE(lastMaximum, 1000);
    }
};

QTEST_MAIN(TestAppSession)
#include "test_app_session.moc"
