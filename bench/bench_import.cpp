// SPDX-License-Identifier: GPL-3.0-or-later
// A whole instrument memory, 99 objects of 99 tests, read at 19200 baud from the paced
// simulator twice: through the link library alone (the floor the program can reach), then
// through the program's whole import: the read (session thread, progress dialog following it
// at the screen's rate, Cancel polled), the document built from it and its window shown and
// painted, up to the save-as dialog the new document asks for. Both are reported against the
// wire time of their bytes; the program's share is the difference. A heartbeat timer on the
// user-interface thread measures the longest time it did not answer during the import, and
// during the part after the dialog's last report: building the document and its window.
#include "framework/doc_manager.h"
#include "framework/instrument_session.h"
#include "framework/modal.h"
#include "framework/services.h"
#include "full_memory.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"
#include "qx50com.h"
#include "qxsim/simulator.h"
#include "ui_heartbeat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBaud = 19200;
constexpr double kLimit = 1.10;       // program's import time / wire time
constexpr double kShareLimit = 0.02;  // (program - library) / wire
constexpr qint64 kStallLimitMs = 16;  // longest user-interface silence: one frame

double WireSeconds(const qxsim::Simulator &sim)
{
    return static_cast<double>(sim.received().size() + sim.sent().size()) * 10.0 / kBaud;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// What the import asks of the program: the session, and no main window.
class BenchServices : public CServices {
public:
    explicit BenchServices(CInstrumentSession &session) : m_session(session) {}
    CInstrumentSession &Session() override { return m_session; }
    CMainFrame *MainFrame() override { return nullptr; }
    CDocManager &DocManager() override { return m_documents; }
    QPrinter &Printer() override { return m_printer; }

private:
    CInstrumentSession &m_session;
    CDocManager m_documents{QStringLiteral("ZARN Applications"), QStringLiteral("bench_import")};
    QPrinter m_printer;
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

    CInstrumentSession session;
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

    // The program's import, as "Read memories..." runs it once the objects are chosen.
    MemoryChoice choice;
    for (int n = 1; n <= objects; ++n) {
        choice.tests[n] = QX50_MAX_TESTS;
        choice.selected[n] = 1;
    }
    BenchServices services(session);
    CQX50Document document(services);
    // The save-as dialog the new document asks for comes after the import: it is answered at once.
    SetModalDriver([](QDialog &) { return int(QDialog::Rejected); });
    // The dialog's last report comes as the read returns: what follows is the building.
    qint64 dialogSilence = 0;
    QElapsedTimer sinceLastReport;
    QObject::connect(&session, &CInstrumentSession::ProgressChanged, [&] {
        dialogSilence = heartbeat.LongestMs();
        sinceLastReport.start();
    });
    // What the machine's own load does to the heartbeat while the program is only waiting.
    const qint64 librarySilence = heartbeat.LongestMs();
    sim.clearReceived();
    start = std::chrono::steady_clock::now();
    heartbeat.Restart();
    const bool read = document.ReadFromMemory(choice);
    CQX50Frame frame(&document);
    frame.resize(1000, 700);
    frame.show();
    frame.grab();
    heartbeat.Beat();
    heartbeat.Stop();
    const qint64 building = sinceLastReport.isValid() ? sinceLastReport.elapsed() : 0;
    const qint64 longestSilence = heartbeat.LongestMs();
    const double program = Seconds(std::chrono::steady_clock::now() - start);
    const double programWire = WireSeconds(sim);
    session.Call([] { return QX50CommClose(); });
    std::size_t tests = 0;
    for (const CDut &o : document.Doc().GetObjects())
        tests += o.GetTests().size();
    if (!read || tests != std::size_t(objects) * QX50_MAX_TESTS) {
        std::fprintf(stderr, "bench_import: import failed (%zu tests)\n", tests);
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
    std::printf("longest user-interface silence: %lld ms during the import, %lld ms during the "
                "library's read "
                "(limit %lld ms, or the machine's own)\n",
                static_cast<long long>(longestSilence), static_cast<long long>(librarySilence),
                static_cast<long long>(kStallLimitMs));
    std::printf("  of which: %lld ms up to the dialog's last report; after it, %lld ms to build "
                "the document and paint its window\n",
                static_cast<long long>(dialogSilence), static_cast<long long>(building));
    // A loaded machine keeps the heartbeat waiting even while the program only waits for the
    // line; the import must add no silence of its own beyond that.
    const bool ok = programRatio <= kLimit && share <= kShareLimit &&
                    longestSilence <= std::max(kStallLimitMs, librarySilence);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
