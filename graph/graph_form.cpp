// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_form.h"

#include "framework/strings.h"
#include "graph/burst_list.h"
#include "graph/cursor_stats_panel.h"
#include "graph/graph_view.h"
#include "graph/plot_colours.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <qcustomplot.h>

CGraphForm::CGraphForm(QWidget &owner)
{
    // The chart, notice, list and scale buttons must exist before they are laid out below, so
    // these two calls come first.
    BuildChart(owner);
    BuildList();

    auto *scaleButtons = new QHBoxLayout;
    scaleButtons->addWidget(new QLabel(CGraphView::tr("Y scale")));
    scaleButtons->addStretch();
    scaleButtons->addWidget(toScale1);
    scaleButtons->addWidget(toScale2);

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // The list takes all the side column's spare height; the Y1/Y2 buttons stay at the bottom.
    sideLayout->addWidget(list, 1);
    sideLayout->addLayout(scaleButtons);

    auto *chartColumn = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(notice);
    chartLayout->addWidget(chart, 1);

    // The user may give the list more room; neither side can be squeezed away.
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(chartColumn);
    splitter->addWidget(side);
    splitter->setChildrenCollapsible(false);
    // When the window grows, only the chart column widens; the list keeps the width the user gave
    // it.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    autoX = new QPushButton(CGraphView::tr("Auto X"));
    autoX->setObjectName(QStringLiteral("autoX"));
    globalView = new QPushButton(CGraphView::tr("Global View"));
    globalView->setObjectName(QStringLiteral("globalView"));
    connect = new QCheckBox(CGraphView::tr("Connect points"));
    connect->setObjectName(QStringLiteral("connectPoints"));
    // Both check boxes start ticked, so points start connected and the grid starts shown.
    connect->setChecked(true);
    grid = new QCheckBox(CGraphView::tr("Display grid"));
    grid->setObjectName(QStringLiteral("displayGrid"));
    grid->setChecked(true);

    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(autoX);
    viewRow->addWidget(globalView);
    viewRow->addSpacing(12);
    viewRow->addWidget(connect);
    viewRow->addWidget(grid);
    viewRow->addStretch();

    auto *scaleRows = new QHBoxLayout;
    scaleRows->addWidget(BuildScaleRow(1));
    scaleRows->addWidget(BuildScaleRow(2));

    auto *statisticsBox = new QGroupBox(CGraphView::tr("Statistics between the cursors"));
    auto *statisticsLayout = new QVBoxLayout(statisticsBox);
    statisticsLayout->setContentsMargins(6, 4, 6, 4);
    statistics = new CCursorStatsPanel;
    // Room for a few bursts; more scroll, so the chart keeps its height.
    statistics->setMaximumHeight(statistics->fontMetrics().height() * 7);
    statisticsLayout->addWidget(statistics);

    // Putting this layout on owner reparents every widget made without a parent, which hands them
    // all to owner.
    auto *layout = new QVBoxLayout(&owner);
    layout->addWidget(splitter, 1);
    layout->addLayout(scaleRows);
    layout->addLayout(viewRow);
    // From top to bottom: chart and list, the two scale rows, the view buttons, the cursors, then
    // the statistics.
    layout->addWidget(BuildCursors(owner));
    layout->addWidget(statisticsBox);
}

void CGraphForm::BuildChart(QWidget &owner)
{
    chart = new QCustomPlot;
    // A new chart asks to be drawn once the event loop runs. The view draws it itself, at the
    // latest by the first resize when it is shown, and that queued drawing of every curve a
    // second time would only hold back the window's first paint.
    QCoreApplication::removePostedEvents(chart, QEvent::MetaCall);
    chart->setObjectName(QStringLiteral("chart"));
    // The chart needs keyboard focus so the arrows, Home, End and Esc can reach it. StrongFocus
    // lets a click or Tab give it focus.
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->setMinimumSize(200, 150);

    notice = new QLabel;
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->setVisible(false);

    const QPalette palette = owner.palette();
    chart->setBackground(palette.color(QPalette::Base));
    // The chart fills its whole area with that colour: nothing behind it needs painting first.
    chart->setAttribute(Qt::WA_OpaquePaintEvent);
    // Curves are drawn without antialiasing while the view is dragged, which keeps panning fluid
    // with many points.
    chart->setNoAntialiasingOnDrag(true);
    // Only wheel zoom is turned on here.
    chart->setInteractions(QCP::iRangeZoom);
    chart->xAxis->setLabel(CGraphView::tr("secondes"));
    // Scale 1 is read on the left axis and scale 2 on the right one.
    scales[0].axis = chart->yAxis;
    scales[1].axis = chart->yAxis2;
    // The right axis gets numbers like the left one, while the unused top axis is hidden.
    chart->yAxis2->setTickLabels(true);
    chart->xAxis2->setVisible(false);
    // Hidden curves hang on an axis of their own that is never shown, so no shown axis and no
    // autoscale ever takes them into account.
    parking = chart->axisRect()->addAxis(QCPAxis::atLeft);
    parking->setVisible(false);
    QCPAxisRect *rect = chart->axisRect();
    // Zooming and dragging move the time axis and both Y scales together; the parking axis is
    // never among them.
    rect->setRangeZoomAxes({chart->xAxis}, {chart->yAxis, chart->yAxis2});
    rect->setRangeDragAxes({chart->xAxis}, {chart->yAxis, chart->yAxis2});
    // The zoom rectangle is drawn filled, so that Ctrl+drag shows at once what it does.
    chart->selectionRect()->setPen(QPen(palette.color(QPalette::Highlight), 1, Qt::DashLine));
    QColor fill = palette.color(QPalette::Highlight);
    // The highlight colour at alpha 40 of 255 gives a faint fill that leaves the curves visible.
    fill.setAlpha(40);
    chart->selectionRect()->setBrush(fill);
    const QString mouse = CGraphView::tr(
        "Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the "
        "view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End "
        "move the cursor last set");
    // The same help text appears as a tooltip and in the status bar.
    chart->setToolTip(mouse);
    chart->setStatusTip(mouse);

    // The cursors live on the chart's top layer, which has a paint buffer of its own: dragging
    // one repaints that layer only, and the curves under it are not drawn again.
    cursorLayer = chart->layer(QStringLiteral("overlay"));
    cursorLayer->setMode(QCPLayer::lmBuffered);
}

void CGraphForm::BuildList()
{
    list = new CBurstList;
    list->setObjectName(QStringLiteral("bursts"));
    // The titles come from one tab-separated string. Empty fields are dropped, so the number of
    // columns equals the number of non-empty titles.
    const QStringList titles = AppString(UiString::GraphColumns).split(u'\t', Qt::SkipEmptyParts);
    list->setColumnCount(static_cast<int>(titles.size()));
    list->setHeaderLabels(titles);
    const QFontMetrics metrics(list->font());
    const int x = metrics.horizontalAdvance(QLatin1Char('X'));
    // These are the minimum widths, in letters X, of the first four columns. Any further column
    // keeps its default width, and the loop never reads past this array.
    const int letters[] = {3, 16, 5, 3};
    int listWidth = 0;
    for (int c = 0; c < list->columnCount() && c < 4; ++c) {
        // The first column also holds the check box and the colour swatch.
        const int extra = c == 0 ? 40 : 0;
        const int width =
            std::max(letters[c] * x, metrics.horizontalAdvance(titles[c]) + 12) + 2 * x + extra;
        list->setColumnWidth(c, width);
        listWidth += width;
    }
    // The list's minimum width covers its sized columns plus 24 pixels, but never exceeds 420, so
    // a wide header cannot squeeze the chart.
    list->setMinimumWidth(std::min(listWidth + 24, 420));
    // Without this, the last column would stretch to fill the list and lose the width set above.
    list->header()->setStretchLastSection(false);

    toScale1 = new QPushButton(QStringLiteral("1"));
    toScale2 = new QPushButton(QStringLiteral("2"));
    toScale1->setObjectName(QStringLiteral("toScale1"));
    toScale2->setObjectName(QStringLiteral("toScale2"));
    toScale1->setToolTip(CGraphView::tr("Put the selected bursts on scale Y1"));
    toScale2->setToolTip(CGraphView::tr("Put the selected bursts on scale Y2"));
    for (QPushButton *button : {toScale1, toScale2})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
}

QWidget *CGraphForm::BuildScaleRow(int scale)
{
    // scale is 1 or 2 and picks scales[0] or scales[1].
    ScaleControls &controls = scales[scale - 1];
    const QString name = QStringLiteral("Y%1").arg(scale);
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    controls.label = new QLabel(name);
    controls.min = new QLineEdit;
    controls.max = new QLineEdit;
    // Object names follow the scale, for example Y1Min, Y2Max, Y1MinMax and autoY2.
    controls.min->setObjectName(name + QStringLiteral("Min"));
    controls.max->setObjectName(name + QStringLiteral("Max"));
    controls.min->setToolTip(CGraphView::tr("Minimum of %1").arg(name));
    controls.max->setToolTip(CGraphView::tr("Maximum of %1").arg(name));
    controls.min->setAccessibleName(controls.min->toolTip());
    controls.max->setAccessibleName(controls.max->toolTip());
    controls.minMax = new QPushButton(CGraphView::tr("Min/Max"));
    controls.minMax->setObjectName(name + QStringLiteral("MinMax"));
    controls.autoScale = new QPushButton(CGraphView::tr("Auto %1").arg(name));
    controls.autoScale->setObjectName(QStringLiteral("auto") + name);
    for (QLineEdit *edit : {controls.min, controls.max})
        edit->setMinimumWidth(
            edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000e-000")));
    row->addWidget(controls.label);
    row->addWidget(controls.min, 1);
    row->addWidget(controls.max, 1);
    row->addWidget(controls.minMax);
    row->addWidget(controls.autoScale);
    return box;
}

QWidget *CGraphForm::BuildCursors(QWidget &owner)
{
    auto *box = new QGroupBox(CGraphView::tr("Cursors"));
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(6, 4, 6, 4);
    for (int c = 0; c < 2; ++c) {
        CursorControls &cursor = cursors[c];
        const QString n = QString::number(c + 1);
        cursor.on = new QCheckBox(AppString(c == 0 ? UiString::Cursor1 : UiString::Cursor2));
        cursor.on->setObjectName(QStringLiteral("cursor%1").arg(n));
        cursor.locked = new QRadioButton(CGraphView::tr("Locked"));
        cursor.locked->setObjectName(QStringLiteral("cursor%1Locked").arg(n));
        cursor.free = new QRadioButton(CGraphView::tr("Free"));
        cursor.free->setObjectName(QStringLiteral("cursor%1Free").arg(n));
        cursor.locked->setChecked(true);
        // Both cursors' radio buttons sit in one box, where Qt would otherwise make all four
        // exclusive together. A group per cursor makes each Locked/Free pair independent of the
        // other cursor's pair.
        auto *modes = new QButtonGroup(&owner);
        modes->addButton(cursor.locked);
        modes->addButton(cursor.free);
        cursor.plot = new QComboBox;
        cursor.plot->setObjectName(QStringLiteral("cursor%1Plot").arg(n));
        cursor.plot->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        cursor.xLabel = new QLabel(QStringLiteral("X ="));
        cursor.yLabel = new QLabel(QStringLiteral("Y ="));
        cursor.x = new QLineEdit;
        cursor.y = new QLineEdit;
        cursor.x->setObjectName(QStringLiteral("cursor%1X").arg(n));
        cursor.y->setObjectName(QStringLiteral("cursor%1Y").arg(n));
        cursor.plot->setAccessibleName(CGraphView::tr("Curve of cursor %1").arg(n));
        cursor.x->setAccessibleName(CGraphView::tr("X of cursor %1").arg(n));
        cursor.y->setAccessibleName(CGraphView::tr("Y of cursor %1").arg(n));
        for (QLineEdit *readout : {cursor.x, cursor.y}) {
            readout->setReadOnly(true);
            // The read-outs are 8 pixels wider than a value such as "-0.000000e-000".
            readout->setMinimumWidth(
                readout->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000e-000")) + 8);
        }
        QPalette palette = cursor.on->palette();
        // The check box text is drawn in the cursor's own colour, so each row shows which marker
        // on the chart it controls.
        palette.setColor(QPalette::WindowText, CursorColour(c + 1));
        cursor.on->setPalette(palette);

        layout->addWidget(cursor.on, c, 0);
        layout->addWidget(cursor.locked, c, 1);
        layout->addWidget(cursor.free, c, 2);
        layout->addWidget(cursor.plot, c, 3);
        layout->addWidget(cursor.xLabel, c, 4);
        layout->addWidget(cursor.x, c, 5);
        layout->addWidget(cursor.yLabel, c, 6);
        layout->addWidget(cursor.y, c, 7);
    }
    dx = new QLineEdit;
    dy = new QLineEdit;
    dx->setObjectName(QStringLiteral("deltaX"));
    dy->setObjectName(QStringLiteral("deltaY"));
    dx->setAccessibleName(CGraphView::tr("X from cursor 1 to cursor 2"));
    dy->setAccessibleName(CGraphView::tr("Y from cursor 1 to cursor 2"));
    for (QLineEdit *readout : {dx, dy}) {
        readout->setReadOnly(true);
        // This uses cursor 1's width, so it must run after the loop that set it; all four
        // read-outs end up the same width.
        readout->setMinimumWidth(cursors[0].x->minimumWidth());
    }
    // Column 8 stays empty as a 12-pixel gap before the deltas.
    layout->setColumnMinimumWidth(8, 12);
    layout->addWidget(new QLabel(QStringLiteral("dX =")), 0, 9);
    layout->addWidget(dx, 0, 10);
    layout->addWidget(new QLabel(QStringLiteral("dY =")), 1, 9);
    layout->addWidget(dy, 1, 10);
    // The stretch column after the deltas keeps every control packed to the left.
    layout->setColumnStretch(11, 1);
    return box;
}
