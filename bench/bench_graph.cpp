// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window with 30 bursts of 10,000 points, against a bare QCustomPlot holding the same
// curves, all in the same run: a full replot (limit 1.2 times the bare one), the time from the
// command to the first painted window (limit 1.2 times the bare chart's first paint), and one
// cursor drag event with its read-outs, difference and statistics (limit half a bare replot).
#include "graph/graph_view.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <qcustomplot.h>
#include <vector>

namespace {

constexpr int kBursts = 30;
constexpr int kPoints = 10000;
constexpr double kReplotLimit = 1.2;
constexpr double kFirstPaintLimit = 1.2;
// A cursor drag, statistics between the cursors included, against one bare replot.
constexpr double kDragLimit = 0.5;
const QSize kWindow(1200, 800);

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double MedianSeconds(int runs, const std::function<void()> &body)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    return Median(times);
}

// A slowly drifting, noisy measurement, different for every burst.
std::unique_ptr<CBurst> Burst(int b)
{
    auto burst = std::make_unique<CBurst>();
    burst->name = "Burst " + std::to_string(b);
    burst->measDelay = 0.1;
    std::vector<double> values(kPoints);
    for (int k = 0; k < kPoints; ++k)
        values[k] = 1 + b * 0.1 + 0.02 * std::sin(k * 0.01 + b) + 0.005 * std::sin(k * 1.7 * b);
    burst->SetMeasurements(values, std::vector<std::uint8_t>(kPoints, 1),
                           std::vector<std::uint8_t>(kPoints, 4));
    return burst;
}

// Waits for the first paint of `widget` and gives the seconds since `timer` started.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            static_cast<QWidget *>(watched)->removeEventFilter(this);
            // The paint itself counts: let it run, then stop the clock.
            QMetaObject::invokeMethod(
                this, [this] { seconds = timer.nsecsElapsed() / 1e9; }, Qt::QueuedConnection);
        }
        return false;
    }
    double Wait()
    {
        while (seconds < 0)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return seconds;
    }

    QElapsedTimer timer;
    bool painted = false;
    double seconds = -1;
};

std::unique_ptr<QCustomPlot> BarePlot(const CRep &folder, QSize size)
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(size);
    int b = 0;
    for (const CBurst *burst = folder.NextBurst(nullptr); burst; burst = folder.NextBurst(burst)) {
        QVector<double> keys(burst->Count());
        QVector<double> values(burst->Count());
        for (int k = 0; k < burst->Count(); ++k) {
            keys[k] = burst->TimeAt(k);
            values[k] = burst->DisplayValueAt(k);
        }
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(Qt::darkRed));
        graph->setAntialiased(false);
        graph->setData(keys, values, true);
        ++b;
    }
    plot->rescaleAxes(true);
    return plot;
}

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CQX6xDoc doc;
    CRep *folder = doc.NewFolder(doc.Root());
    for (int b = 0; b < kBursts; ++b)
        folder->Add(Burst(b));
    const int runs = 15;

    // From the command to the first painted window, in turns so that both see the same machine;
    // a window takes tens of milliseconds, so enough of them for a median that a busy machine
    // does not sway.
    std::vector<double> viewFirst;
    std::vector<double> bareFirst;
    for (int i = 0; i < runs; ++i) {
        {
            FirstPaint paint;
            paint.timer.start();
            CGraphView view;
            view.Chart()->installEventFilter(&paint);
            view.resize(kWindow);
            view.SetBurstSource(doc, folder);
            view.show();
            viewFirst.push_back(paint.Wait());
        }
        {
            FirstPaint paint;
            paint.timer.start();
            std::unique_ptr<QCustomPlot> bare = BarePlot(*folder, kWindow);
            bare->installEventFilter(&paint);
            bare->show();
            bareFirst.push_back(paint.Wait());
        }
    }

    CGraphView view;
    view.resize(kWindow);
    view.SetBurstSource(doc, folder);
    view.show();
    view.findChild<QCheckBox *>(QStringLiteral("cursor1"))->setChecked(true);
    view.findChild<QCheckBox *>(QStringLiteral("cursor2"))->setChecked(true);
    QApplication::processEvents();
    QCustomPlot *chart = view.Chart();
    std::unique_ptr<QCustomPlot> bare = BarePlot(*folder, chart->size());
    bare->show();
    QApplication::processEvents();

    double viewReplot = 0;
    double bareReplot = 0;
    std::vector<double> viewTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < runs; ++i) {
        viewTimes.push_back(
            MedianSeconds(1, [&] { chart->replot(QCustomPlot::rpImmediateRefresh); }));
        bareTimes.push_back(
            MedianSeconds(1, [&] { bare->replot(QCustomPlot::rpImmediateRefresh); }));
    }
    viewReplot = Median(viewTimes);
    bareReplot = Median(bareTimes);

    // Cursor 2 stands on the right end: take hold of it and drag it to and fro.
    const QPointF grip = chart->graph(0)->dataPixelPosition(kPoints - 1);
    QMouseEvent press(QEvent::MouseButtonPress, grip, chart->mapToGlobal(grip), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &press);
    int step = 0;
    const double drag = MedianSeconds(runs * 4, [&] {
        const QPointF to(chart->axisRect()->left() + 20 + (step++ % 40) * 15, grip.y());
        QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        // The event is handled once the window shows the cursor's new place.
        QApplication::processEvents();
    });
    QMouseEvent release(QEvent::MouseButtonRelease, grip, chart->mapToGlobal(grip), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &release);

    const double replotRatio = viewReplot / bareReplot;
    const double firstRatio = Median(viewFirst) / Median(bareFirst);
    std::printf("Graph of %d bursts x %d points, chart %d x %d pixels\n", kBursts, kPoints,
                chart->width(), chart->height());
    std::printf("  bare QCustomPlot replot        %9.2f ms (reference)\n", bareReplot * 1e3);
    std::printf("  graph view full replot         %9.2f ms  ratio %5.2f (limit %.1f) %s\n",
                viewReplot * 1e3, replotRatio, kReplotLimit,
                replotRatio <= kReplotLimit ? "ok" : "OVER THE LIMIT");
    std::printf("  bare QCustomPlot first paint   %9.2f ms (reference)\n", Median(bareFirst) * 1e3);
    std::printf("  command to first painted view  %9.2f ms  ratio %5.2f (limit %.1f) %s\n",
                Median(viewFirst) * 1e3, firstRatio, kFirstPaintLimit,
                firstRatio <= kFirstPaintLimit ? "ok" : "OVER THE LIMIT");
    const double dragRatio = drag / bareReplot;
    std::printf("  one cursor drag event          %9.2f ms  ratio %5.2f (limit %.1f) %s\n",
                drag * 1e3, dragRatio, kDragLimit,
                dragRatio <= kDragLimit ? "ok" : "OVER THE LIMIT");
    std::printf("  cursor 2 at X=%s\n", qPrintable(view.CursorX(2)));
    return replotRatio <= kReplotLimit && firstRatio <= kFirstPaintLimit && dragRatio <= kDragLimit
               ? 0
               : 1;
}
