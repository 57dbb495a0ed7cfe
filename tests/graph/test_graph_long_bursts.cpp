// SPDX-License-Identifier: GPL-3.0-or-later
// A burst far longer than the chart is wide is held as what a drawing of all its points shows:
// the chart must look the same, scale the same and give the cursors the same measurements as
// with every point held.
#include "graph/burst_curve.h"
#include "graph/burst_extremes.h"
#include "graph/burst_list.h"
#include "graph/plot_colours.h"
#include "graph_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <qcustomplot.h>

namespace {

constexpr int kCount = 200003;
constexpr double kDelay = 0.01;
constexpr int kSpike = 123457;
constexpr int kDip = 77777;

// A slow swing with noise, one spike, one dip, and measurements that are not numbers: a run in
// the middle, wide enough to leave a gap in the line, one near the start and the last one.
std::unique_ptr<CBurst> LongBurst()
{
    auto burst = MakeBurst("long", 1, kDelay);
    std::vector<double> values(kCount);
    for (int k = 0; k < kCount; ++k)
        values[k] = 1 + 0.1 * std::sin(k * 0.0007) + 0.01 * ((k * 7919) % 101) / 101.0;
    values[kSpike] = 5;
    values[kDip] = -3;
    for (int k = 150000; k < 152000; ++k)
        values[k] = std::nan("");
    values[5] = std::nan("");
    values[kCount - 1] = HUGE_VAL;
    burst->SetMeasurements(values, std::vector<std::uint8_t>(kCount, 1),
                           std::vector<std::uint8_t>(kCount, 4));
    return burst;
}

std::vector<std::unique_ptr<CBurst>> Bursts()
{
    std::vector<std::unique_ptr<CBurst>> bursts;
    bursts.push_back(LongBurst());
    return bursts;
}

QImage Drawn(QCustomPlot &chart)
{
    return chart.toPixmap(900, 500).toImage();
}

QString Number(double value)
{
    return QString::fromStdString(DoubleToText(value, 6));
}

// The view's chart with a second curve that holds every point of the long burst, drawn as the
// view draws its own; either is shown in place of the other.
struct WholeCurve {
    WholeCurve(CGraphView &view, const CBurst &burst) : sampled(view.Plot(0))
    {
        QCustomPlot &chart = *view.Chart();
        whole = chart.addGraph(chart.xAxis, sampled->valueAxis());
        whole->setPen(sampled->pen());
        whole->setAntialiased(false);
        whole->setAntialiasedScatters(false);
        whole->setLineStyle(sampled->lineStyle());
        whole->setScatterStyle(sampled->scatterStyle());
        whole->data()->set(PlotPoints(burst).points, true);
        whole->setVisible(false);
    }
    void Show(bool all)
    {
        whole->setVisible(all);
        sampled->setVisible(!all);
    }

    QCPGraph *sampled;
    QCPGraph *whole = nullptr;
};

struct Difference {
    // Pixels of the curve's colour in the whole drawing, and pixels that differ.
    int curve = 0;
    int differing = 0;
    // Pixel columns where one drawing has the curve and the other has not.
    int columnsMissing = 0;
};

Difference Compare(const QImage &whole, const QImage &sampled)
{
    Difference difference;
    const QRgb colour = PlotColour(0).rgb();
    for (int x = 0; x < whole.width(); ++x) {
        bool inWhole = false;
        bool inSampled = false;
        for (int y = 0; y < whole.height(); ++y) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = sampled.pixel(x, y);
            difference.curve += a == colour;
            difference.differing += a != b;
            inWhole = inWhole || a == colour;
            inSampled = inSampled || b == colour;
        }
        difference.columnsMissing += inWhole != inSampled;
    }
    return difference;
}

const CBurst &FirstBurst(const GraphRun &run)
{
    return *static_cast<const CBurst *>(run.folder->GetAt(0));
}

void Press(CGraphView &view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(view.Chart(), static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

class TestGraphLongBursts : public QObject {
    Q_OBJECT
private slots:
    void drawnAndScaledAsWithEveryPoint()
    {
        GraphRun run(Bursts());
        CGraphView &view = *run.view;
        QCustomPlot &chart = *view.Chart();
        QVERIFY(run.view->SkippedNotice().contains(QLatin1String("2002 measurements")));
        WholeCurve curves(view, FirstBurst(run));
        QPushButton *globalView = view.findChild<QPushButton *>(QStringLiteral("globalView"));

        // The global view: every extreme and both ends of the burst set the ranges.
        curves.Show(true);
        globalView->click();
        const QCPRange wholeX = chart.xAxis->range();
        const QCPRange wholeY = view.ScaleAxis(1)->range();
        const QImage wholeImage = Drawn(chart);
        curves.Show(false);
        globalView->click();
        QCOMPARE(chart.xAxis->range(), wholeX);
        QCOMPARE(view.ScaleAxis(1)->range(), wholeY);
        QCOMPARE(wholeX.upper, (kCount - 2) * kDelay);
        QVERIFY(wholeY.contains(5) && wholeY.contains(-3));
        const QImage sampledImage = Drawn(chart);
        Screenshot(sampledImage, QStringLiteral("long-burst-sampled"));
        Screenshot(wholeImage, QStringLiteral("long-burst-whole"));
        QVERIFY(sampledImage == wholeImage);
        // A few points per pixel column are held, not the burst.
        QVERIFY2(curves.sampled->data()->size() < 4 * 900,
                 qPrintable(QString::number(curves.sampled->data()->size())));

        // Zoomed and panned to stretches of a few to many measurements per pixel, across the
        // spike, the dip and the measurements that are not numbers, and as markers (which the
        // chart thins out itself: the same for this burst, not for every burst).
        const struct {
            double lower, upper;
            bool markers;
            // The vertical scale zoomed in, or left fitted.
            QCPRange values;
        } views[] = {
            {700, 900, false, {}},   {1234, 1235.3, false, {}},     {1499.7, 1500.3, false, {}},
            {1400, 1600, false, {}}, {777.5, 777.9, false, {}},     {0, 2000.01, false, {}},
            {0.01, 4.2, false, {}},  {1990.5, 2100, false, {}},     {700, 900, true, {}},
            {0, 2000.01, true, {}},  {700, 900, true, {0.95, 1.05}}};
        for (const auto &shown : views) {
            view.findChild<QCheckBox *>(QStringLiteral("connectPoints"))
                ->setChecked(!shown.markers);
            curves.whole->setLineStyle(curves.sampled->lineStyle());
            curves.whole->setScatterStyle(curves.sampled->scatterStyle());
            chart.xAxis->setRange(shown.lower, shown.upper);
            if (shown.values != QCPRange())
                view.ScaleAxis(1)->setRange(shown.values);
            curves.Show(true);
            const QImage all = Drawn(chart);
            curves.Show(false);
            const QImage sampled = Drawn(chart);
            const QString name = QStringLiteral("%1 to %2").arg(shown.lower).arg(shown.upper);
            if (shown.values == QCPRange()) {
                QVERIFY2(sampled == all, qPrintable(name));
                continue;
            }
            // Zoomed in, the chart thins the markers by what it shows of each column, which
            // only the whole burst tells exactly: a few markers differ, none is missing.
            Screenshot(all, QStringLiteral("long-burst-markers-zoomed-whole"));
            Screenshot(sampled, QStringLiteral("long-burst-markers-zoomed-sampled"));
            const Difference difference = Compare(all, sampled);
            QVERIFY2(difference.differing * 20 < difference.curve,
                     qPrintable(name + QStringLiteral(": %1 of %2 pixels differ")
                                           .arg(difference.differing)
                                           .arg(difference.curve)));
            QVERIFY2(difference.columnsMissing == 0, qPrintable(name));
        }
    }

    void zoomedToAFewMeasurementsEveryPointIsHeld()
    {
        GraphRun run(Bursts());
        CGraphView &view = *run.view;
        QCustomPlot &chart = *view.Chart();
        const QCPGraph &curve = *view.Plot(0);
        const QVector<QCPGraphData> all = PlotPoints(FirstBurst(run)).points;
        QCPGraphDataContainer whole;
        whole.set(all, true);
        // A stretch with a measurement that is not a number, and one at the end of the burst.
        for (const QCPRange &range :
             {QCPRange(0.015, 0.075), QCPRange(kSpike * kDelay - 0.025, kSpike * kDelay + 0.021),
              QCPRange(2000, 2001)}) {
            chart.xAxis->setRange(range);
            Drawn(chart);
            // What the chart reads of all the points: those in the range and one on either side.
            const auto begin = whole.findBegin(range.lower);
            const auto end = whole.findEnd(range.upper);
            QCOMPARE(curve.data()->size(), static_cast<int>(end - begin));
            int i = 0;
            for (auto it = begin; it != end; ++it, ++i) {
                QCOMPARE(curve.data()->at(i)->key, it->key);
                QCOMPARE(curve.data()->at(i)->value, it->value);
            }
        }
    }

    void cursorsStepThroughTheMeasurementsAfterAZoom()
    {
        GraphRun run(Bursts());
        CGraphView &view = *run.view;
        const CBurst &burst = FirstBurst(run);
        QCustomPlot &chart = *view.Chart();
        auto at = [&](int cursor, int k) {
            return view.CursorX(cursor) == Number(burst.TimeAt(k)) &&
                   view.CursorY(cursor) == Number(burst.DisplayValueAt(k));
        };
        view.findChild<QCheckBox *>(QStringLiteral("cursor1"))->setChecked(true);
        view.findChild<QCheckBox *>(QStringLiteral("cursor2"))->setChecked(true);
        // Locked on the curve: on its first and its last measurement that is a number.
        QVERIFY2(at(1, 0), qPrintable(view.CursorX(1)));
        QVERIFY2(at(2, kCount - 2), qPrintable(view.CursorX(2) + u' ' + view.CursorY(2)));

        // Zoomed around the spike, the curve holds a few points; the cursor still reads them.
        chart.xAxis->setRange(kSpike * kDelay - 2, kSpike * kDelay + 0.004);
        Drawn(chart);
        view.findChild<QRadioButton *>(QStringLiteral("cursor1Locked"))->click();
        Press(view, Qt::Key_End);
        QVERIFY2(at(1, kSpike), qPrintable(view.CursorX(1) + u' ' + view.CursorY(1)));
        QCOMPARE(view.CursorY(1), QStringLiteral("5"));
        Press(view, Qt::Key_Left, Qt::ControlModifier);
        QVERIFY(at(1, kSpike - 10));
        Press(view, Qt::Key_Right);
        QVERIFY(at(1, kSpike - 9));

        // Home, then step over the measurement that is not a number.
        Press(view, Qt::Key_Home);
        QVERIFY(at(1, 0));
        for (int k = 0; k < 5; ++k)
            Press(view, Qt::Key_Right);
        QVERIFY2(at(1, 6), qPrintable(view.CursorX(1)));
        Press(view, Qt::Key_Left);
        QVERIFY(at(1, 4));

        // Dragged to a place on the zoomed chart: on the measurement nearest to it.
        chart.xAxis->setRange(1000, 1000.5);
        chart.replot();
        const double x = chart.xAxis->coordToPixel(1000.2);
        const QPointF grip = view.Plot(0)->valueAxis()->axisRect()->center();
        view.findChild<QRadioButton *>(QStringLiteral("cursor2Locked"))->click();
        Press(view, Qt::Key_End);
        QVERIFY(at(2, 100050));
        const QPointF from(chart.xAxis->coordToPixel(1000.5), grip.y());
        QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        QMouseEvent move(QEvent::MouseMove, QPointF(x, grip.y()),
                         chart.mapToGlobal(QPointF(x, grip.y())), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(int(x), int(grip.y())));
        QVERIFY2(at(2, 100020), qPrintable(view.CursorX(2)));
        Screenshot(&view, QStringLiteral("long-burst-cursors"));
    }

    void theExtremesOfAnyStretchAreThoseOfItsMeasurements()
    {
        // Coarse values, so that extremes repeat and the first of them must be the one found;
        // long enough for three levels of runs.
        auto burst = MakeBurst("coarse", 1, 1);
        const int count = 300000;
        std::vector<double> values(count);
        for (int k = 0; k < count; ++k)
            values[k] =
                static_cast<double>(k * 7919LL % 1009 / 100) + (k % 5000 == 17 ? std::nan("") : 0);
        burst->SetMeasurements(values, std::vector<std::uint8_t>(count, 1),
                               std::vector<std::uint8_t>(count, 0));
        const BurstMeasurements measurements(*burst);
        const BurstExtremes extremes(measurements);
        QCOMPARE(extremes.Skipped(), std::size_t{60});

        std::vector<std::pair<int, int>> stretches{
            {0, count}, {0, 64}, {63, 65},           {64, 4096},      {1, 4097}, {4095, 262145},
            {17, 18},   {0, 0},  {count - 1, count}, {262144, count}, {5, 3}};
        std::uint32_t seed = 12345;
        auto next = [&seed](int below) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
        };
        for (int i = 0; i < 150; ++i) {
            const int first = next(count);
            stretches.emplace_back(first, first + 1 + next(i % 3 == 0 ? count - first : 9000));
        }
        for (const auto &[first, end] : stretches) {
            int lowest = -1;
            int highest = -1;
            for (int k = first; k < std::min(end, count); ++k) {
                if (!measurements.HasPoint(k))
                    continue;
                if (lowest < 0 || values[k] < values[lowest])
                    lowest = k;
                if (highest < 0 || values[k] > values[highest])
                    highest = k;
            }
            const BurstExtremes::Extremes found = extremes.Of(first, end);
            const QByteArray where = QByteArray::number(first) + " to " + QByteArray::number(end);
            QVERIFY2(found.lowest == lowest && found.highest == highest, where.constData());
        }
    }

    void aClosedFolderIsNotReadWhenDrawn()
    {
        GraphRun run(Bursts());
        QCustomPlot &chart = *run.view->Chart();
        Drawn(chart);
        run.doc.RemoveElements({run.folder});
        run.doc.UpdateAllViews();
        QCOMPARE(run.closeRequests, 1);
        // The window goes a moment later; until then it may still be drawn, at any range.
        chart.xAxis->setRange(10, 20);
        QVERIFY(!Drawn(chart).isNull());
        QVERIFY(run.view->CursorX(1).isEmpty());
    }
};

QTEST_MAIN(TestGraphLongBursts)
#include "test_graph_long_bursts.moc"
