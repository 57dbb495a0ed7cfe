// SPDX-License-Identifier: GPL-3.0-or-later
// The family window on documents of 1,000 and 10,000 elements (folders of configurations and
// bursts of 1,000 measurements): opening the window on the file, showing a burst's
// measurements, and pasting 1,000 elements, each against loading the same file without a
// window in the same run. Every step must grow no faster than the elements it shows: from
// 1,000 to 10,000 elements its time may grow at most 12 times.
#include "qx6x/burst.h"
#include "qx6x/clipboard.h"
#include "qx6x/qx6x.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"
#include "qx6x/ui/qx6x_list_view.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A folder counts as one element, so each folder makes 1 + 89 + 10 = 100: 1,000 elements give 10
// folders and 10,000 give 100.
constexpr int kPerFolder = 100;  // a folder, 89 configurations and 10 bursts
constexpr int kMeasurements = 1000;
constexpr int kPasted = 1000;
constexpr int kRounds = 3;
constexpr double kGrowthLimit = 12.0;

// Setup runs outside the clock before every round; the smallest of the kRounds timings is kept, so
// one slow round does not count.
double BestSeconds(const std::function<void()> &setup, const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        setup();
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::unique_ptr<CBurst> Burst(int n)
{
    auto burst = std::make_unique<CBurst>();
    std::vector<double> values(kMeasurements);
    std::vector<std::uint8_t> units(kMeasurements, 2), decimals(kMeasurements, 4);
    for (int i = 0; i < kMeasurements; ++i)
        values[std::size_t(i)] = 0.001 * (1 + (i * 7919 + n) % 1000);
    burst->SetMeasurements(std::move(values), std::move(units), std::move(decimals));
    return burst;
}

void Fill(CQX6xDoc &doc, int elements)
{
    for (int f = 0; f < elements / kPerFolder; ++f) {
        auto folder = std::make_unique<CRep>();
        // The configurations come first and the bursts last, so the last child of every folder is
        // a burst, which the burst selection below relies on.
        for (int i = 0; i < kPerFolder - 11; ++i)
            folder->Add(std::make_unique<CQX6x>());
        for (int b = 0; b < 10; ++b)
            folder->Add(Burst(f * 10 + b));
        doc.Root().Add(std::move(folder));
    }
}

struct Times {
    double load, open, showBurst, paste;
};

Times Measure(int elements, const QString &dir)
{
    const std::string path = (dir + QStringLiteral("/family%1.qx6").arg(elements)).toStdString();
    std::string error;
    {
        CQX6xDoc doc;
        Fill(doc, elements);
        if (!doc.Save(path, error)) {
            std::fprintf(stderr, "bench_family_window: %s\n", error.c_str());
            std::exit(1);
        }
    }
    CQX6xContext context;
    context.instrument = [] { return kQX62; };
    auto shared = std::make_shared<const CQX6xContext>(context);

    Times t{};
    // Loading without a window is the reference that every printed "x load" figure is divided by.
    t.load = BestSeconds([] {},
                         [&] {
                             CQX6xDoc loaded;
                             loaded.Load(path, error);
                         });

    std::unique_ptr<CQX6xDocument> document;
    std::unique_ptr<CQX6xFrame> frame;
    // The frame was built on document.get(), so it is destroyed before the document it points into
    // is replaced.
    auto reset = [&] {
        frame.reset();
        document = std::make_unique<CQX6xDocument>();
    };
    t.open = BestSeconds(reset, [&] {
        QString why;
        document->OnOpenDocument(QString::fromStdString(path), why);
        frame = std::make_unique<CQX6xFrame>(document.get(), shared);
    });

    // After the last round the document and frame from that open stay alive and are used for the
    // remaining steps.
    CRep &root = document->Doc().Root();
    // The cast holds because Fill puts only folders at the root; the last folder's last child is a
    // burst.
    auto *last = static_cast<CRep *>(root.GetAt(root.GetCount() - 1));
    CObjQX6x *burst = last->GetAt(last->GetCount() - 1);
    // Selecting the root first means each timed round actually changes the selection to the burst
    // instead of reselecting it.
    t.showBurst = BestSeconds([&] { frame->Tree()->SelectElement(&root); },
                              [&] { frame->Tree()->SelectElement(burst); });

    std::vector<std::unique_ptr<CQX6x>> configurations;
    std::vector<const CObjQX6x *> copied;
    for (int i = 0; i < kPasted; ++i)
        copied.push_back(configurations.emplace_back(std::make_unique<CQX6x>()).get());
    // The elements are encoded once, outside the clock, so only Paste is timed.
    const std::string payload = EncodeClipboardElements(copied);
    t.paste = BestSeconds([&] { frame->Tree()->SelectElement(last); },
                          [&] {
                              if (!document->Doc().Paste(payload, *last, error)) {
                                  std::fprintf(stderr, "bench_family_window: %s\n", error.c_str());
                                  std::exit(1);
                              }
                          });
    // The frame goes before the document it shows, while that document is still alive.
    frame.reset();
    return t;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the windows be built and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const Times small = Measure(1000, dir.path());
    const Times large = Measure(10000, dir.path());

    bool over = false;
    auto report = [&](const char *what, double a, double b, double loadA, double loadB) {
        // With ten times the elements a limit of 12 allows a little above linear growth: 20 ms at
        // 1,000 and 230 ms at 10,000 give 11.5 and pass.
        const double growth = b / a;
        // Once any step goes over the limit, over stays true, so the exit code reports it after
        // every line has been printed.
        over = over || growth > kGrowthLimit;
        std::printf("  %-12s %9.2f ms (%5.2f x load) %9.2f ms (%5.2f x load)  growth %5.2f "
                    "(limit %.0f)\n",
                    what, a * 1e3, a / loadA, b * 1e3, b / loadB, growth, kGrowthLimit);
    };
    std::printf("family window, %d and %d elements\n", 1000, 10000);
    std::printf("  %-12s %9.2f ms                  %9.2f ms\n", "load", small.load * 1e3,
                large.load * 1e3);
    report("open", small.open, large.open, small.load, large.load);
    report("show burst", small.showBurst, large.showBurst, small.load, large.load);
    report("paste 1000", small.paste, large.paste, small.load, large.load);
    if (over) {
        std::fprintf(stderr, "bench_family_window: over the limit\n");
        return 1;
    }
    return 0;
}
