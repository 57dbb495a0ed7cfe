// SPDX-License-Identifier: GPL-3.0-or-later
// The graph view driven offscreen: what the list, the axes, the controls and the cursors show
// after each thing the user does.
#include "graph/burst_list.h"
#include "graph/plot_colours.h"
#include "graph_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <qcustomplot.h>

namespace {

std::vector<std::unique_ptr<CBurst>> Bursts(int n, int count = 20)
{
    std::vector<std::unique_ptr<CBurst>> bursts;
    for (int i = 0; i < n; ++i)
        bursts.push_back(MakeBurst("B" + std::to_string(i), count, 0.5, 1, i, 0.25));
    return bursts;
}

template <typename T>
T *Child(const CGraphView &view, const char *name)
{
    T *child = view.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

void Tick(QTreeWidgetItem *item, bool on)
{
    item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void Press(CGraphView &view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(view.Chart(), static_cast<Qt::Key>(key), modifiers);
}

bool Finite(const QCPRange &range)
{
    return std::isfinite(range.lower) && std::isfinite(range.upper) && range.lower < range.upper;
}

}  // namespace

class TestGraphView : public QObject {
    Q_OBJECT

private slots:
    void everyBurstIsListedAndPlotted()
    {
        std::vector<std::unique_ptr<CBurst>> bursts = Bursts(40);
        bursts[3]->measDelay = 2;
        GraphRun run(std::move(bursts));
        CGraphView &view = *run.view;
        QCOMPARE(view.List()->topLevelItemCount(), 40);
        QCOMPARE(view.Chart()->graphCount(), 40);
        const QTreeWidgetItem *row = view.List()->topLevelItem(3);
        QCOMPARE(row->text(0), QStringLiteral("004"));
        QCOMPARE(row->text(1), QStringLiteral("B3"));
        QCOMPARE(row->text(2), QStringLiteral(" Ohm"));
        QCOMPARE(row->text(3), QStringLiteral("1"));
        QCOMPARE(row->checkState(0), Qt::Checked);
        QStringList titles;
        for (int c = 0; c < view.List()->columnCount(); ++c)
            titles << view.List()->headerItem()->text(c);
        QCOMPARE(titles, (QStringList{QStringLiteral("N°"), QStringLiteral("Burst"),
                                      QStringLiteral("Unit"), QStringLiteral("Scale.")}));

        // x = k x delay in seconds, y in the display unit.
        const QCPGraph *plot = view.Plot(3);
        QCOMPARE(plot->data()->size(), 20);
        QCOMPARE(plot->data()->at(5)->key, 10.0);
        QCOMPARE(plot->data()->at(5)->value, 3 + 5 * 0.25);
        QCOMPARE(view.Chart()->xAxis->label(), QStringLiteral("secondes"));
        // The global view holds the longest burst: 19 points of 2 s.
        QVERIFY(view.Chart()->xAxis->range().upper >= 38);

        // Colours by index modulo 15: the sixteenth burst is drawn like the first.
        QCOMPARE(view.Plot(15)->pen().color(), view.Plot(0)->pen().color());
        QCOMPARE(view.Plot(0)->pen().color(), QColor(0x80, 0x00, 0x00));
        QCOMPARE(view.Plot(14)->pen().color(), QColor(Qt::black));
        QCOMPARE(view.List()->topLevelItem(15)->icon(0).pixmap(16).toImage().pixelColor(8, 8),
                 QColor(0x80, 0x00, 0x00));
        Screenshot(&view, QStringLiteral("many-bursts"));
    }

    void displayUnitAndCaptions()
    {
        std::vector<std::unique_ptr<CBurst>> bursts;
        bursts.push_back(MakeBurst("in mOhm", 10, 1, 2, 5));
        bursts.push_back(MakeBurst("in Ohm", 10, 1, 1, 5));
        bursts.push_back(MakeBurst("also mOhm", 10, 1, 2, 7));
        bursts.push_back(MakeBurst("empty", 0, 1, 0));
        GraphRun run(std::move(bursts));
        CGraphView &view = *run.view;
        // Shown in its display unit, not in ohms.
        QCOMPARE(view.Plot(0)->data()->at(0)->value, 5.0);
        QCOMPARE(view.List()->topLevelItem(0)->text(2), QStringLiteral("mOhm"));
        // Without measurements a burst has no unit, and leaves the captions to the others.
        QCOMPARE(view.List()->topLevelItem(3)->text(2), QString());
        // Two units on scale 1: no caption.
        QCOMPARE(view.ScaleAxis(1)->label(), QString());
        QVERIFY(!view.ScaleAxis(2)->visible());

        // The burst in ohms alone on scale 2 captions both axes.
        view.List()->topLevelItem(1)->setSelected(true);
        Child<QPushButton>(view, "toScale2")->click();
        QCOMPARE(view.List()->topLevelItem(1)->text(3), QStringLiteral("2"));
        QCOMPARE(view.ScaleAxis(1)->label(), QStringLiteral("mOhm"));
        QCOMPARE(view.ScaleAxis(2)->label(), QStringLiteral("Ohm"));
        QVERIFY(view.ScaleAxis(2)->visible());
        QCOMPARE(view.Plot(1)->valueAxis(), view.ScaleAxis(2));
        QVERIFY(Child<QPushButton>(view, "Y2MinMax")->isEnabled());
        Screenshot(&view, QStringLiteral("two-scales"));

        // Unticking the only row on scale 2 hides the axis and disables its controls; the hidden
        // curve hangs on no shown axis.
        Tick(view.List()->topLevelItem(1), false);
        QVERIFY(!view.ScaleAxis(2)->visible());
        QVERIFY(!view.Plot(1)->visible());
        QVERIFY(view.Plot(1)->valueAxis() != view.ScaleAxis(1));
        QVERIFY(view.Plot(1)->valueAxis() != view.ScaleAxis(2));
        QVERIFY(!view.Plot(1)->valueAxis()->visible());
        for (const char *name : {"Y2Min", "Y2Max", "Y2MinMax", "autoY2"})
            QVERIFY2(!Child<QWidget>(view, name)->isEnabled(), name);
        QVERIFY(Child<QLineEdit>(view, "Y2Min")->text().isEmpty());
        // The cursor combo boxes list the ticked rows only.
        QComboBox *combo = Child<QComboBox>(view, "cursor1Plot");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QStringLiteral("003"));
        QCOMPARE(combo->itemData(1).toInt(), 2);

        // The autoscale of Y1 follows the shown curves only.
        QVERIFY(view.ScaleAxis(1)->range().lower <= 5 && view.ScaleAxis(1)->range().upper >= 11.5);
        QCOMPARE(Child<QLineEdit>(view, "Y1Max")->text(),
                 QString::fromStdString(DoubleToText(view.ScaleAxis(1)->range().upper, 6)));
        QVERIFY(!Child<QPushButton>(view, "autoY1")->isEnabled());
    }

    void tickingASelectedRowTicksEverySelectedRow()
    {
        GraphRun run(Bursts(5));
        CGraphView &view = *run.view;
        QTreeWidget *list = view.List();
        list->topLevelItem(1)->setSelected(true);
        list->topLevelItem(3)->setSelected(true);
        Tick(list->topLevelItem(3), false);
        QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(list->topLevelItem(3)->checkState(0), Qt::Unchecked);
        QCOMPARE(list->topLevelItem(2)->checkState(0), Qt::Checked);
        QVERIFY(!view.Plot(1)->visible());

        // A click on the box of a selected row keeps the selection and ticks both again.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect box = view.List()->CheckIndicatorRect(list->topLevelItem(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(list->selectedItems().size(), 2);
        QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
        QCOMPARE(list->topLevelItem(3)->checkState(0), Qt::Checked);
        QVERIFY(view.Plot(3)->visible());

        // An unselected row changes alone.
        Tick(list->topLevelItem(0), false);
        QCOMPARE(list->topLevelItem(1)->checkState(0), Qt::Checked);
    }

    void cursorsAndTheirDifference()
    {
        GraphRun run(Bursts(2));
        CGraphView &view = *run.view;
        QVERIFY(view.CursorX(1).isEmpty());
        Child<QCheckBox>(view, "cursor1")->setChecked(true);
        Child<QCheckBox>(view, "cursor2")->setChecked(true);
        // Locked on the first curve: cursor 1 on its first point, cursor 2 on its last.
        QCOMPARE(view.CursorX(1), QStringLiteral("0"));
        QCOMPARE(view.CursorY(1), QStringLiteral("0"));
        QCOMPARE(view.CursorX(2), QStringLiteral("9.5"));
        QCOMPARE(view.CursorY(2), QStringLiteral("4.75"));
        QCOMPARE(view.DeltaX(), QStringLiteral("9.5"));
        QCOMPARE(view.DeltaY(), QStringLiteral("4.75"));

        // Cursor 2 left of cursor 1: dX reads with its minus sign.
        Child<QRadioButton>(view, "cursor2Locked")->click();
        Press(view, Qt::Key_Home);
        Child<QRadioButton>(view, "cursor1Locked")->click();
        Press(view, Qt::Key_End);
        Press(view, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(view.CursorX(1), QStringLiteral("4.5"));
        QCOMPARE(view.DeltaX(), QStringLiteral("-4.5"));
        QCOMPARE(view.DeltaY(), QStringLiteral("-2.25"));
        Screenshot(&view, QStringLiteral("both-cursors"));

        // Down moves the cursor to the next ticked curve, wrapping around.
        Press(view, Qt::Key_Down);
        QCOMPARE(Child<QComboBox>(view, "cursor1Plot")->currentText(), QStringLiteral("002"));
        QCOMPARE(view.CursorY(1), QStringLiteral("3.25"));
        Press(view, Qt::Key_Down);
        QCOMPARE(Child<QComboBox>(view, "cursor1Plot")->currentText(), QStringLiteral("001"));
        Press(view, Qt::Key_Right);
        QCOMPARE(view.CursorX(1), QStringLiteral("5"));
        Press(view, Qt::Key_Right, Qt::ControlModifier);
        // Not past the last point.
        QCOMPARE(view.CursorX(1), QStringLiteral("9.5"));

        QCOMPARE(view.CursorLines(), (QStringList{QStringLiteral("Cursor 1: X=9.5; Y=4.75"),
                                                  QStringLiteral("Cursor 2: X=0; Y=0"),
                                                  QStringLiteral("Delta: X=-9.5; Y=-4.75")}));

        // Switching a cursor off empties its read-outs and the difference.
        Child<QCheckBox>(view, "cursor2")->setChecked(false);
        QVERIFY(view.CursorX(2).isEmpty());
        QVERIFY(view.DeltaX().isEmpty());
        QVERIFY(!Child<QComboBox>(view, "cursor2Plot")->isEnabled());
    }

    void statisticsBetweenTheCursors()
    {
        GraphRun run(Bursts(2));
        CGraphView &view = *run.view;
        auto *panel = Child<QTreeWidget>(view, "cursorStatistics");
        const auto row = [&](int r) {
            QStringList cells;
            for (int c = 0; c < panel->columnCount(); ++c)
                cells << panel->topLevelItem(r)->text(c);
            return cells;
        };
        // Cursors off: the whole of each burst; value k is i + 0.25 k Ohm at 0.5 k seconds.
        QCOMPARE(panel->topLevelItemCount(), 2);
        QCOMPARE(row(0), (QStringList{"001", "B0", "20", "0", "4.75", "2.375", "1.47902", "0.5",
                                      "Ohm"}));
        QCOMPARE(row(1)[3], QStringLiteral("1"));

        // Cursor 1 moved back from the end to 4.5 s, cursor 2 on the last point: the measurements
        // at 4.5 s to 9.5 s, whichever cursor is on the left.
        Child<QCheckBox>(view, "cursor1")->setChecked(true);
        Child<QCheckBox>(view, "cursor2")->setChecked(true);
        Child<QRadioButton>(view, "cursor1Locked")->click();
        Press(view, Qt::Key_End);
        Press(view, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(view.CursorX(1), QStringLiteral("4.5"));
        QCOMPARE(row(0), (QStringList{"001", "B0", "11", "2.25", "4.75", "3.5", "0.829156", "0.5",
                                      "Ohm"}));
        Child<QRadioButton>(view, "cursor2Locked")->click();
        Press(view, Qt::Key_Home);
        // 0 s to 4.5 s.
        QCOMPARE(row(1)[2], QStringLiteral("10"));
        QCOMPARE(row(1)[4], QStringLiteral("3.25"));

        // Only ticked bursts; the table goes to the clipboard with the list.
        Tick(view.List()->topLevelItem(0), false);
        QCOMPARE(panel->topLevelItemCount(), 1);
        QCOMPARE(row(0)[1], QStringLiteral("B1"));
        QVERIFY(view.StatisticsText().startsWith(QStringLiteral("N\u00B0\tBurst\tCount\t")));
        QVERIFY(view.StatisticsText().endsWith(QStringLiteral("\tOhm\t\n")));
        Screenshot(&view, QStringLiteral("cursor-statistics"));
    }

    void freeCursorMovesInsideTheAxes()
    {
        GraphRun run(Bursts(1));
        CGraphView &view = *run.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Child<QCheckBox>(view, "cursor1")->setChecked(true);
        Child<QRadioButton>(view, "cursor1Free")->click();
        Screenshot(&view, QStringLiteral("one-burst-free-cursor"));
        const QCPRange x = view.Chart()->xAxis->range();
        Press(view, Qt::Key_Home);
        QCOMPARE(view.CursorX(1), QString::fromStdString(DoubleToText(x.lower, 6)));
        // On the edge an arrow outwards does nothing; inwards it moves two pixels' worth.
        Press(view, Qt::Key_Left);
        QCOMPARE(view.CursorX(1), QString::fromStdString(DoubleToText(x.lower, 6)));
        Press(view, Qt::Key_Right);
        const double step = x.size() / (view.Chart()->axisRect()->width() / 2);
        QCOMPARE(view.CursorX(1), QString::fromStdString(DoubleToText(x.lower + step, 6)));
        Press(view, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(view.CursorX(1), QString::fromStdString(DoubleToText(x.lower + 11 * step, 6)));
        const QString y = view.CursorY(1);
        Press(view, Qt::Key_Up);
        QVERIFY(view.CursorY(1).toDouble() > y.toDouble());
        Press(view, Qt::Key_End);
        QCOMPARE(view.CursorX(1), QString::fromStdString(DoubleToText(x.upper, 6)));

        // A chart squeezed to nothing has no pixel to divide the range by: the cursor steps as
        // on a chart of 200 x 200 pixels, and every read-out stays a number.
        view.Chart()->setFixedSize(0, 0);
        QTest::qWait(10);
        Press(view, Qt::Key_Home);
        Press(view, Qt::Key_Right);
        QCOMPARE(view.CursorX(1),
                 QString::fromStdString(DoubleToText(x.lower + x.size() / 100, 6)));
        const QCPRange y1 = view.ScaleAxis(1)->range();
        Press(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(view.CursorY(1),
                 QString::fromStdString(DoubleToText(y1.center() - y1.size() / 10, 6)));
        QVERIFY(std::isfinite(view.CursorX(1).toDouble()));
    }

    void dragAndMouseViews()
    {
        GraphRun run(Bursts(1, 101));
        CGraphView &view = *run.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCustomPlot *chart = view.Chart();
        Child<QCheckBox>(view, "cursor1")->setChecked(true);
        chart->replot();
        // Dragging the cursor's line to the middle of the axis puts it on the nearest point.
        const QPointF at = chart->graph(0)->dataPixelPosition(0);
        const QPoint to(static_cast<int>(chart->xAxis->coordToPixel(25.2)),
                        static_cast<int>(at.y()));
        QTest::mousePress(chart, Qt::LeftButton, {}, at.toPoint());
        QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        QCOMPARE(view.CursorX(1), QStringLiteral("25"));
        // Letting go brings the statistics up to date at once: 25 s to the end, cursor 2 off.
        QCOMPARE(Child<QTreeWidget>(view, "cursorStatistics")->topLevelItem(0)->text(2),
                 QStringLiteral("51"));

        // Zooming by hand fixes the scale; right click and Escape bring the global view back.
        const QCPRange global = chart->xAxis->range();
        const QCPRange y = view.ScaleAxis(1)->range();
        QWheelEvent wheel(QPointF(chart->width() / 2, chart->height() / 2),
                          chart->mapToGlobal(QPointF(chart->width() / 2, chart->height() / 2)),
                          QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(chart, &wheel);
        QVERIFY(chart->xAxis->range().size() < global.size());
        QVERIFY(!view.IsAutomatic(1));
        QVERIFY(Child<QPushButton>(view, "autoY1")->isEnabled());
        QTest::mouseClick(chart, Qt::RightButton, {}, QPoint(chart->width() / 2, 40));
        QCOMPARE(chart->xAxis->range(), global);
        QCOMPARE(view.ScaleAxis(1)->range(), y);
        QApplication::sendEvent(chart, &wheel);
        Press(view, Qt::Key_Escape);
        QCOMPARE(chart->xAxis->range(), global);
        Child<QPushButton>(view, "autoY1")->click();
        QVERIFY(view.IsAutomatic(1));
        QVERIFY(!Child<QPushButton>(view, "autoY1")->isEnabled());

        // Grid and points switches reach every curve and axis.
        Child<QCheckBox>(view, "displayGrid")->setChecked(false);
        QVERIFY(!chart->xAxis->grid()->visible());
        QVERIFY(!chart->yAxis->grid()->visible());
        Child<QCheckBox>(view, "connectPoints")->setChecked(false);
        QCOMPARE(chart->graph(0)->lineStyle(), QCPGraph::lsNone);
        QVERIFY(chart->graph(0)->scatterStyle().shape() != QCPScatterStyle::ssNone);
        Child<QCheckBox>(view, "connectPoints")->setChecked(true);
        QCOMPARE(chart->graph(0)->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(chart->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssNone);
    }

    // The time axis follows the shown curves as an automatic Y does, until the user zooms it.
    void theTimeAxisFollowsTheShownCurvesUntilZoomed()
    {
        std::vector<std::unique_ptr<CBurst>> bursts;
        bursts.push_back(MakeBurst("long", 31, 1));
        bursts.push_back(MakeBurst("short", 6, 1));
        GraphRun run(std::move(bursts));
        CGraphView &view = *run.view;
        QCustomPlot *chart = view.Chart();
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 30));
        Tick(view.List()->topLevelItem(0), false);
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 5));
        Tick(view.List()->topLevelItem(0), true);
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 30));

        chart->xAxis->setRange(10, 20);
        Tick(view.List()->topLevelItem(0), false);
        QCOMPARE(chart->xAxis->range(), QCPRange(10, 20));
        Child<QPushButton>(view, "globalView")->click();
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 5));
        Tick(view.List()->topLevelItem(0), true);
        QCOMPARE(chart->xAxis->range(), QCPRange(0, 30));
        QVERIFY(!chart->toolTip().isEmpty());
    }

    void minMaxIsCheckedBeforeUse()
    {
        GraphRun run(Bursts(2));
        CGraphView &view = *run.view;
        QLineEdit *min = Child<QLineEdit>(view, "Y1Min");
        QLineEdit *max = Child<QLineEdit>(view, "Y1Max");
        QPushButton *apply = Child<QPushButton>(view, "Y1MinMax");
        const QCPRange before = view.ScaleAxis(1)->range();
        const struct {
            const char *min;
            const char *max;
            const char *why;
        } refused[] = {{"5", "5", "not below"},   {"7", "2", "not below"}, {"abc", "2", "abc"},
                       {"1", "", "not a number"}, {"nan", "3", "nan"},     {"1", "inf", "inf"}};
        for (const auto &c : refused) {
            MessageRecorder messages;
            min->setText(QString::fromLatin1(c.min));
            max->setText(QString::fromLatin1(c.max));
            apply->click();
            QCOMPARE(messages.shown.size(), std::size_t{1});
            QVERIFY2(messages.shown[0].text.contains(QLatin1String(c.why)),
                     qPrintable(QLatin1String(c.min) + u'/' + QLatin1String(c.max) + u' ' +
                                messages.shown[0].text));
            QCOMPARE(messages.shown[0].icon, QMessageBox::Warning);
            QCOMPARE(view.ScaleAxis(1)->range(), before);
            QVERIFY(view.IsAutomatic(1));
        }
        MessageRecorder messages;
        min->setText(QStringLiteral("-2.5"));
        max->setText(QStringLiteral("12"));
        apply->click();
        QVERIFY(messages.shown.empty());
        QCOMPARE(view.ScaleAxis(1)->range(), QCPRange(-2.5, 12));
        QVERIFY(!view.IsAutomatic(1));
        // A fixed scale stays fixed when the curves change.
        Tick(view.List()->topLevelItem(0), false);
        QCOMPARE(view.ScaleAxis(1)->range(), QCPRange(-2.5, 12));
    }

    void burstsThatCannotBePlottedLeaveTheAxesWhole()
    {
        std::vector<std::unique_ptr<CBurst>> bursts;
        bursts.push_back(MakeBurst("no delay", 10, 0));
        bursts.push_back(MakeBurst("nan delay", 10, std::nan("")));
        auto holes = MakeBurst("holes", 10, 1, 1, 3);
        std::vector<double> values;
        for (int k = 0; k < 10; ++k)
            values.push_back(k == 2   ? std::nan("")
                             : k == 5 ? HUGE_VAL
                             : k == 7 ? -HUGE_VAL
                                      : 3 + k);
        holes->SetMeasurements(values, std::vector<std::uint8_t>(10, 1),
                               std::vector<std::uint8_t>(10, 3));
        bursts.push_back(std::move(holes));
        bursts.push_back(MakeBurst("one point", 1, 1, 1, 4));
        GraphRun run(std::move(bursts));
        CGraphView &view = *run.view;
        QCOMPARE(view.List()->topLevelItemCount(), 4);
        QCOMPARE(view.Plot(0)->data()->size(), 0);
        QCOMPARE(view.Plot(1)->data()->size(), 0);
        QCOMPARE(view.Plot(2)->data()->size(), 7);
        const QString notice = view.SkippedNotice();
        QVERIFY2(notice.contains(QLatin1String("no delay is not plotted")), qPrintable(notice));
        QVERIFY(notice.contains(QLatin1String("nan delay is not plotted")));
        QVERIFY(notice.contains(QLatin1String("holes: 3 measurements")));
        QVERIFY(!notice.contains(QLatin1String("one point")));
        QVERIFY(Finite(view.Chart()->xAxis->range()));
        QVERIFY(Finite(view.ScaleAxis(1)->range()));
        QVERIFY(view.ScaleAxis(1)->range().contains(12) && view.ScaleAxis(1)->range().contains(3));

        // A cursor locked on a curve without points stands free; the rest keep working.
        Child<QCheckBox>(view, "cursor1")->setChecked(true);
        Child<QCheckBox>(view, "cursor2")->setChecked(true);
        QVERIFY(std::isfinite(view.CursorX(1).toDouble()));
        QVERIFY(std::isfinite(view.DeltaY().toDouble()));
        Press(view, Qt::Key_End);
        Press(view, Qt::Key_Left);

        // Alone, the single point still gets a drawable range.
        for (int row : {0, 1, 2})
            Tick(view.List()->topLevelItem(row), false);
        Child<QPushButton>(view, "globalView")->click();
        QVERIFY(Finite(view.Chart()->xAxis->range()));
        QVERIFY(Finite(view.ScaleAxis(1)->range()));
        QVERIFY(view.ScaleAxis(1)->range().contains(4));
    }

    void theWindowClosesWhenItsFolderEmptiesOrGoes()
    {
        {
            GraphRun run(Bursts(2));
            std::vector<const CObjQX6x *> elements{run.folder->GetAt(0)};
            run.doc.RemoveElements(elements);
            run.doc.UpdateAllViews();
            QCOMPARE(run.closeRequests, 0);
            QCOMPARE(run.view->List()->topLevelItemCount(), 1);
            elements = {run.folder->GetAt(0)};
            run.doc.RemoveElements(elements);
            run.doc.UpdateAllViews();
            QCOMPARE(run.closeRequests, 1);
            // Later changes are not the window's concern any more.
            run.doc.UpdateAllViews();
            QCOMPARE(run.closeRequests, 1);
        }
        {
            GraphRun run(Bursts(2));
            run.doc.RemoveElements({run.folder});
            run.doc.UpdateAllViews();
            QCOMPARE(run.closeRequests, 1);
        }
        {
            // A folder of configurations only is not plotted at all.
            GraphRun run({});
            QCOMPARE(run.closeRequests, 1);
        }
    }

    void onlyTheCurvesOfChangedBurstsAreReadAgain()
    {
        GraphRun run(Bursts(3));
        CGraphView &view = *run.view;
        CRep *other = run.doc.NewFolder(run.doc.Root());
        other->Add(MakeBurst("Elsewhere", 5, 1));
        auto points = [&](int row) { return view.Plot(row)->data(); };
        auto burst = [&](int row) { return static_cast<CBurst *>(run.folder->GetAt(row)); };
        // Held, so that points read again can never take the place of these.
        const std::vector<QSharedPointer<QCPGraphDataContainer>> before{points(0), points(1),
                                                                        points(2)};

        other->GetAt(0)->name = "Renamed";
        run.doc.UpdateAllViews();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(points(row).data(), before[row].data());

        // A plotted burst renamed shows its new name on its old points.
        burst(1)->name = "B1 renamed";
        run.doc.UpdateAllViews();
        QCOMPARE(view.List()->topLevelItem(1)->text(1), QStringLiteral("B1 renamed"));
        QCOMPARE(view.Plot(1)->name(), QStringLiteral("B1 renamed"));
        QCOMPARE(points(1).data(), before[1].data());

        // New measurements, or a new time base, are read again for that burst alone.
        burst(2)->SetMeasurements({1, 2, 3, 4}, std::vector<std::uint8_t>(4, 1),
                                  std::vector<std::uint8_t>(4, 3));
        run.doc.UpdateAllViews();
        QCOMPARE(view.Plot(2)->data()->size(), 4);
        QCOMPARE(view.Plot(2)->data()->at(3)->value, 4.0);
        QCOMPARE(points(0).data(), before[0].data());
        QCOMPARE(points(1).data(), before[1].data());
        burst(0)->measDelay = 2;
        run.doc.UpdateAllViews();
        QCOMPARE(view.Plot(0)->data()->at(1)->key, 2.0);
        QCOMPARE(points(1).data(), before[1].data());

        // The first burst gone, the others move up a row with their points and take the
        // colours of their new rows.
        const std::unique_ptr<CObjQX6x> removed = run.folder->Remove(burst(0));
        run.doc.UpdateAllViews();
        QCOMPARE(view.List()->topLevelItemCount(), 2);
        QCOMPARE(points(0).data(), before[1].data());
        QCOMPARE(view.Plot(0)->pen().color(), PlotColour(0));
        QCOMPARE(view.List()->topLevelItem(0)->text(1), QStringLiteral("B1 renamed"));
    }

    void hundredsOfBursts()
    {
        GraphRun run(Bursts(400, 200));
        CGraphView &view = *run.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.List()->topLevelItemCount(), 400);
        QCOMPARE(Child<QComboBox>(view, "cursor1Plot")->count(), 400);
        QCOMPARE(view.Plot(399)->pen().color(), PlotColour(399 % 15));
        view.List()->selectAll();
        Tick(view.List()->topLevelItem(0), false);
        QCOMPARE(Child<QComboBox>(view, "cursor1Plot")->count(), 0);
        QVERIFY(!view.ScaleAxis(1)->visible());
    }

    void layoutOnResize()
    {
        GraphRun run(Bursts(3));
        CGraphView &view = *run.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QSize least = view.minimumSizeHint();
        QVERIFY(least.width() > 400 && least.height() > 300);
        view.resize(1400, 900);
        QTest::qWait(20);
        const int wide = view.Chart()->width();
        view.resize(least);
        QTest::qWait(20);
        QVERIFY(view.Chart()->width() < wide);
        QVERIFY(view.Chart()->height() >= view.Chart()->minimumHeight());
        QVERIFY(view.List()->width() >= view.List()->minimumWidth());
        // The controls below stay inside the window.
        const QWidget *deltaY = Child<QWidget>(view, "deltaY");
        QVERIFY(view.rect().contains(QRect(deltaY->mapTo(&view, QPoint()), deltaY->size())));
    }
};

QTEST_MAIN(TestGraphView)
#include "test_graph_view.moc"
