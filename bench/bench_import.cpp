// SPDX-License-Identifier: GPL-3.0-or-later
// A whole instrument memory, 99 objects of 99 tests, read at 19200 baud from the paced
// simulator twice: through the link library alone (the floor the program can reach), then
// through the program as a user runs it: "Read memories...", "Read all objects", the read behind
// the progress dialog, the new document's window shown and painted, up to the save-as dialog
// the new document asks for. Both reads are reported against the wire time of their bytes; the
// program's share is the difference. A heartbeat on the user-interface thread measures the
// longest time it did not answer: during the transfer, then from the dialog's last report until
// the new window has been painted.
#include "app/composition.h"
#include "app/kelvane.h"
#include "framework/commands.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "full_memory.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"
#include "qx50com.h"
#include "qxsim/simulator.h"
#include "ui_heartbeat.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBaud = 19200;
constexpr double kLimit = 1.10;       // program's import time / wire time
constexpr double kShareLimit = 0.02;  // (program - library) / wire
constexpr qint64 kStallLimitMs = 16;  // longest user-interface silence: one frame
constexpr qint64 kWindowLimitMs = 33; // the new window's first paint: two frames

double WireSeconds(const qxsim::Simulator &sim)
{
    return static_cast<double>(sim.received().size() + sim.sent().size()) * 10.0 / kBaud;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Notes when the main window has painted a QX50 window for the first time: the import's end as
// the user sees it.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget &mainWindow, std::function<void()> painted)
        : m_mainWindow(mainWindow), m_painted(std::move(painted))
    {
        m_mainWindow.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_mainWindow || event->type() != QEvent::UpdateRequest || m_done)
            return false;
        const auto *area = m_mainWindow.findChild<QMdiArea *>();
        const bool shown = area && !area->subWindowList().isEmpty() &&
                           qobject_cast<CQX50Frame *>(area->subWindowList().constLast());
        if (!shown)
            return false;
        // The paint runs here, so that what follows it is measured after it.
        m_done = true;
        m_mainWindow.removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        m_painted();
        return true;
    }

private:
    QWidget &m_mainWindow;
    std::function<void()> m_painted;
    bool m_done = false;
};

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int objects = argc > 1 ? std::atoi(argv[1]) : QX50_MAX_OBJECTS;
    if (objects < 1 || objects > QX50_MAX_OBJECTS) {
        std::fprintf(stderr, "usage: bench_import [OBJECTS 1..99]\n");
        return 2;
    }
    qxsim::Options options;
    options.pace = true;
    qxsim::Simulator sim(options);
    sim.setMemory(FullMemory(objects));
    sim.start();

    // The program in QX50 mode, with settings of its own and nobody at the keyboard: the start's
    // new-document choice is declined, as any message would be.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    {
        QSettings store(QStringLiteral("ZARN Applications"), QStringLiteral("Kelvane"));
        store.setValue(QStringLiteral("Preferences/Instrument"), 0);
        store.setValue(QStringLiteral("Preferences/AskUser"), 0);
    }
    int messages = 0;
    SetMessageBoxHandler([&messages](const ShownMessage &) {
        ++messages;
        return QMessageBox::No;
    });
    SetModalDriver([](QDialog &) { return int(QDialog::Rejected); });
    CKelvane app;
    ComposeProgram(app);
    app.InitInstance({});
    CInstrumentSession &session = app.Session();
    const std::string device = sim.devicePath();
    if (const int32_t rc = session.Call([&device] {
            QX50CommSetPortDevice(1, device.c_str());
            return QX50CommOpen(1, kBaud, 'n', 8, 1, 'n');
        });
        rc != 0) {
        std::fprintf(stderr, "bench_import: cannot open the simulator (%d)\n", rc);
        return 1;
    }

    // The heartbeat runs through both reads, so that both share the same background load.
    UiHeartbeat heartbeat;

    // The library alone, on the session thread, the way a plain loop over the objects reads.
    sim.clearReceived();
    auto start = std::chrono::steady_clock::now();
    const int32_t libraryResult = session.Call([objects] {
        std::vector<uint8_t> records(QX50_MAX_TESTS * QX50_TEST_RECORD_SIZE);
        for (int object = 1; object <= objects; ++object) {
            int32_t count = 0;
            if (const int32_t rc =
                    QX50GetObjetAllTestsEx(records.data(), object, QX50_MAX_TESTS, &count);
                rc != 0)
                return rc;
        }
        return int32_t(0);
    });
    const double library = Seconds(std::chrono::steady_clock::now() - start);
    const double libraryWire = WireSeconds(sim);
    if (libraryResult != 0) {
        std::fprintf(stderr, "bench_import: library read failed (%d)\n", libraryResult);
        return 1;
    }
    // What the machine's own load does to the heartbeat while the program is only waiting.
    const qint64 librarySilence = heartbeat.LongestMs();

    // The program's import, as the user runs it. The dialog's last report comes as the read
    // returns: what follows is the new window. Reports come on the user-interface thread: each
    // one is a beat, and the silence after the last one is the window's.
    qint64 transferSilence = 0;
    QElapsedTimer sinceLastReport;
    QObject::connect(&session, &CInstrumentSession::ProgressChanged, [&] {
        heartbeat.Beat();
        transferSilence = std::max(transferSilence, heartbeat.LongestMs());
        heartbeat.Restart();
        sinceLastReport.start();
    });
    qint64 windowSilence = -1;
    qint64 windowMs = 0;
    QElapsedTimer sincePaint;
    FirstPaintWatch watch(*app.MainFrame(), [&] {
        heartbeat.Beat();
        windowSilence = heartbeat.LongestMs();
        windowMs = sinceLastReport.isValid() ? sinceLastReport.elapsed() : 0;
        sincePaint.start();
    });
    bool asked = false;
    qint64 saveAsMs = -1;
    SetModalDriver([&](QDialog &dialog) {
        if (auto *memory = qobject_cast<CDlgLectureMemoire *>(&dialog)) {
            // Seen as the user sees it, before "Read all objects".
            memory->show();
            QApplication::processEvents();
            memory->OnReadAll();
            sim.clearReceived();
            start = std::chrono::steady_clock::now();
            heartbeat.Restart();
            return memory->result();
        }
        if (qobject_cast<QFileDialog *>(&dialog)) {
            saveAsMs = sincePaint.isValid() ? sincePaint.elapsed() : -1;
            asked = true;
        }
        return int(QDialog::Rejected);
    });
    app.MainFrame()->Action(ID_READ_MEMORIES)->trigger();
    while (!asked || windowSilence < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double program = Seconds(std::chrono::steady_clock::now() - start);
    heartbeat.Stop();
    const double programWire = WireSeconds(sim);
    session.Call([] { return QX50CommClose(); });

    std::size_t tests = 0;
    const auto *area = app.MainFrame()->findChild<QMdiArea *>();
    const auto *frame =
        area && !area->subWindowList().isEmpty()
            ? qobject_cast<const CQX50Frame *>(area->subWindowList().constLast())
            : nullptr;
    if (frame)
        for (const CDut &o : frame->Document()->Doc().GetObjects())
            tests += o.GetTests().size();
    if (tests != std::size_t(objects) * QX50_MAX_TESTS || messages != 0) {
        std::fprintf(stderr, "bench_import: import failed (%zu tests, %d messages)\n", tests,
                     messages);
        return 1;
    }

    const double libraryRatio = library / libraryWire;
    const double programRatio = program / programWire;
    const double share = (program - library) / programWire;
    std::printf("objects %d, tests %zu at %d baud\n", objects, tests, kBaud);
    std::printf("library alone   %8.2f s, wire %8.2f s, ratio %.4f\n", library, libraryWire,
                libraryRatio);
    std::printf("program import  %8.2f s, wire %8.2f s, ratio %.4f (limit %.2f)\n", program,
                programWire, programRatio, kLimit);
    std::printf("program's share over the library: %+.4f of the wire time (limit %.2f)\n", share,
                kShareLimit);
    std::printf("longest user-interface silence during the transfer: %lld ms (limit %lld ms, "
                "or the machine's own: %lld ms during the library's read)\n",
                static_cast<long long>(transferSilence), static_cast<long long>(kStallLimitMs),
                static_cast<long long>(librarySilence));
    std::printf("the new window painted %lld ms after the transfer; longest silence until then "
                "%lld ms (limit %lld ms)\n",
                static_cast<long long>(windowMs), static_cast<long long>(windowSilence),
                static_cast<long long>(kWindowLimitMs));
    if (saveAsMs >= 0)
        std::printf("the save-as dialog came %lld ms after the window's first paint\n",
                    static_cast<long long>(saveAsMs));
    else
        std::printf("the save-as dialog came before the window's first paint\n");
    // A loaded machine keeps the heartbeat waiting even while the program only waits for the
    // line; the transfer must add no silence of its own beyond that. The new window is made and
    // painted in one go once the transfer is over: within two frames.
    const bool ok = programRatio <= kLimit && share <= kShareLimit &&
                    transferSilence <= std::max(kStallLimitMs, librarySilence) &&
                    windowSilence <= kWindowLimitMs;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
