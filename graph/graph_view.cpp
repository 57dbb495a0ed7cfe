// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_view.h"

#include "common/codepage.h"
#include "common/number_text.h"
#include "framework/file_dialogs.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "framework/strings.h"
#include "framework/wait_cursor.h"
#include "graph/burst_list.h"
#include "graph/burst_points.h"
#include "graph/cursor_stats_panel.h"
#include "graph/graph_image.h"
#include "graph/graph_print.h"
#include "graph/plot_colours.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace {

const QColor kCursorColours[2] = {QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0x00, 0x00)};
// How near, in pixels, a press must come to a cursor's lines to take hold of it.
constexpr double kGrabDistance = 6;
constexpr int kScaleRole = Qt::UserRole;
constexpr double kHiddenChartHalfSize = 100;
// How long the statistics may lag behind a dragged cursor.
constexpr int kStatisticsDelayMs = 50;

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString Number(double value)
{
    return Text(DoubleToText(value, 6));
}

void Warn(QWidget *parent, const QString &text)
{
    MessageBoxText(parent, text, 0, QMessageBox::Warning);
}

// Fits a vertical scale to its shown curves, with a little room above and below so that no
// curve runs along the chart's frame.
void FitVertical(QCPAxis *axis)
{
    axis->rescale(true);
    const QCPRange range = axis->range();
    const QCPRange padded(range.lower - range.size() / 20, range.upper + range.size() / 20);
    if (QCPRange::validRange(padded))
        axis->setRange(padded);
}

}  // namespace

CGraphView::CGraphView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CGraphView"));
    BuildForm();
    SetUpChart();
    Refresh();
}

CGraphView::~CGraphView()
{
    WatchDocument(nullptr);
}

void CGraphView::WatchDocument(CQX6xDoc *document)
{
    if (m_document && m_observer)
        m_document->RemoveObserver(m_observer);
    m_observer = 0;
    m_document = document;
    if (m_document)
        m_observer = m_document->AddObserver([this] { OnUpdate(); });
}

void CGraphView::BuildForm()
{
    m_chart = new QCustomPlot;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_chart->setMinimumSize(200, 150);
    m_chart->installEventFilter(this);

    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setVisible(false);

    m_list = new CBurstList;
    m_list->setObjectName(QStringLiteral("bursts"));
    const QStringList titles = AppString(UiString::GraphColumns).split(u'\t', Qt::SkipEmptyParts);
    m_list->setColumnCount(static_cast<int>(titles.size()));
    m_list->setHeaderLabels(titles);
    const QFontMetrics metrics(m_list->font());
    const int x = metrics.horizontalAdvance(QLatin1Char('X'));
    const int letters[] = {3, 16, 5, 3};
    int listWidth = 0;
    for (int c = 0; c < m_list->columnCount() && c < 4; ++c) {
        // The first column also holds the check box and the colour swatch.
        const int extra = c == 0 ? 40 : 0;
        const int width =
            std::max(letters[c] * x, metrics.horizontalAdvance(titles[c]) + 12) + 2 * x + extra;
        m_list->setColumnWidth(c, width);
        listWidth += width;
    }
    m_list->setMinimumWidth(std::min(listWidth + 24, 420));
    m_list->header()->setStretchLastSection(false);
    connect(m_list, &QTreeWidget::itemChanged, this, &CGraphView::OnItemChanged);

    m_toScale1 = new QPushButton(QStringLiteral("1"));
    m_toScale2 = new QPushButton(QStringLiteral("2"));
    m_toScale1->setObjectName(QStringLiteral("toScale1"));
    m_toScale2->setObjectName(QStringLiteral("toScale2"));
    m_toScale1->setToolTip(
        QCoreApplication::translate("CGraphView", "Put the selected bursts on scale Y1"));
    m_toScale2->setToolTip(
        QCoreApplication::translate("CGraphView", "Put the selected bursts on scale Y2"));
    for (QPushButton *button : {m_toScale1, m_toScale2})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
    connect(m_toScale1, &QPushButton::clicked, this, [this] { SetScaleOfSelection(1); });
    connect(m_toScale2, &QPushButton::clicked, this, [this] { SetScaleOfSelection(2); });

    auto *scaleButtons = new QHBoxLayout;
    scaleButtons->addWidget(new QLabel(QCoreApplication::translate("CGraphView", "Y scale")));
    scaleButtons->addStretch();
    scaleButtons->addWidget(m_toScale1);
    scaleButtons->addWidget(m_toScale2);

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(m_list, 1);
    sideLayout->addLayout(scaleButtons);

    auto *chartColumn = new QWidget;
    auto *chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_notice);
    chartLayout->addWidget(m_chart, 1);

    // The user may give the list more room; neither side can be squeezed away.
    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(chartColumn);
    splitter->addWidget(side);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    m_autoX = new QPushButton(QCoreApplication::translate("CGraphView", "Auto X"));
    m_autoX->setObjectName(QStringLiteral("autoX"));
    m_globalView = new QPushButton(QCoreApplication::translate("CGraphView", "Global View"));
    m_globalView->setObjectName(QStringLiteral("globalView"));
    m_connect = new QCheckBox(QCoreApplication::translate("CGraphView", "Connect points"));
    m_connect->setObjectName(QStringLiteral("connectPoints"));
    m_connect->setChecked(true);
    m_grid = new QCheckBox(QCoreApplication::translate("CGraphView", "Display grid"));
    m_grid->setObjectName(QStringLiteral("displayGrid"));
    m_grid->setChecked(true);
    connect(m_autoX, &QPushButton::clicked, this, &CGraphView::AutoX);
    connect(m_globalView, &QPushButton::clicked, this, &CGraphView::GlobalView);
    connect(m_connect, &QCheckBox::toggled, this, &CGraphView::Refresh);
    connect(m_grid, &QCheckBox::toggled, this, &CGraphView::Refresh);

    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(m_autoX);
    viewRow->addWidget(m_globalView);
    viewRow->addSpacing(12);
    viewRow->addWidget(m_connect);
    viewRow->addWidget(m_grid);
    viewRow->addStretch();

    auto *scales = new QHBoxLayout;
    scales->addWidget(BuildScaleRow(1));
    scales->addWidget(BuildScaleRow(2));

    auto *cursors = new QGroupBox(QCoreApplication::translate("CGraphView", "Cursors"));
    auto *cursorLayout = new QGridLayout(cursors);
    cursorLayout->setContentsMargins(6, 4, 6, 4);
    for (int c = 0; c < 2; ++c) {
        Cursor &cursor = m_cursor[c];
        const QString n = QString::number(c + 1);
        cursor.on = new QCheckBox(AppString(c == 0 ? UiString::Cursor1 : UiString::Cursor2));
        cursor.on->setObjectName(QStringLiteral("cursor%1").arg(n));
        cursor.locked = new QRadioButton(QCoreApplication::translate("CGraphView", "Locked"));
        cursor.locked->setObjectName(QStringLiteral("cursor%1Locked").arg(n));
        cursor.free = new QRadioButton(QCoreApplication::translate("CGraphView", "Free"));
        cursor.free->setObjectName(QStringLiteral("cursor%1Free").arg(n));
        cursor.locked->setChecked(true);
        auto *modes = new QButtonGroup(this);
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
        for (QLineEdit *readout : {cursor.x, cursor.y}) {
            readout->setReadOnly(true);
            readout->setMinimumWidth(
                readout->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000e-000")) + 8);
        }
        QPalette palette = cursor.on->palette();
        palette.setColor(QPalette::WindowText, kCursorColours[c]);
        cursor.on->setPalette(palette);

        cursorLayout->addWidget(cursor.on, c, 0);
        cursorLayout->addWidget(cursor.locked, c, 1);
        cursorLayout->addWidget(cursor.free, c, 2);
        cursorLayout->addWidget(cursor.plot, c, 3);
        cursorLayout->addWidget(cursor.xLabel, c, 4);
        cursorLayout->addWidget(cursor.x, c, 5);
        cursorLayout->addWidget(cursor.yLabel, c, 6);
        cursorLayout->addWidget(cursor.y, c, 7);

        connect(cursor.on, &QCheckBox::toggled, this, [this, c](bool on) {
            if (on)
                m_lastCursor = c;
            Refresh();
        });
        connect(cursor.locked, &QRadioButton::clicked, this, [this, c] {
            m_lastCursor = c;
            Refresh();
        });
        connect(cursor.free, &QRadioButton::clicked, this, [this, c] {
            m_lastCursor = c;
            Refresh();
        });
        connect(cursor.plot, &QComboBox::activated, this, [this, c] {
            m_lastCursor = c;
            Refresh();
        });
    }
    m_dx = new QLineEdit;
    m_dy = new QLineEdit;
    m_dx->setObjectName(QStringLiteral("deltaX"));
    m_dy->setObjectName(QStringLiteral("deltaY"));
    for (QLineEdit *readout : {m_dx, m_dy}) {
        readout->setReadOnly(true);
        readout->setMinimumWidth(m_cursor[0].x->minimumWidth());
    }
    cursorLayout->setColumnMinimumWidth(8, 12);
    cursorLayout->addWidget(new QLabel(QStringLiteral("dX =")), 0, 9);
    cursorLayout->addWidget(m_dx, 0, 10);
    cursorLayout->addWidget(new QLabel(QStringLiteral("dY =")), 1, 9);
    cursorLayout->addWidget(m_dy, 1, 10);
    cursorLayout->setColumnStretch(11, 1);

    auto *statistics = new QGroupBox(tr("Statistics between the cursors"));
    auto *statisticsLayout = new QVBoxLayout(statistics);
    statisticsLayout->setContentsMargins(6, 4, 6, 4);
    m_statistics = new CCursorStatsPanel;
    // Room for a few bursts; more scroll, so the chart keeps its height.
    m_statistics->setMaximumHeight(m_statistics->fontMetrics().height() * 7);
    statisticsLayout->addWidget(m_statistics);
    m_statisticsTimer = new QTimer(this);
    m_statisticsTimer->setSingleShot(true);
    m_statisticsTimer->setInterval(kStatisticsDelayMs);
    connect(m_statisticsTimer, &QTimer::timeout, this, &CGraphView::ShowStatistics);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(scales);
    layout->addLayout(viewRow);
    layout->addWidget(cursors);
    layout->addWidget(statistics);
}

QWidget *CGraphView::BuildScaleRow(int scale)
{
    ScaleControls &controls = m_scale[scale - 1];
    const QString name = QStringLiteral("Y%1").arg(scale);
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    controls.label = new QLabel(name);
    controls.min = new QLineEdit;
    controls.max = new QLineEdit;
    controls.min->setObjectName(name + QStringLiteral("Min"));
    controls.max->setObjectName(name + QStringLiteral("Max"));
    controls.min->setToolTip(QCoreApplication::translate("CGraphView", "Minimum of %1").arg(name));
    controls.max->setToolTip(QCoreApplication::translate("CGraphView", "Maximum of %1").arg(name));
    controls.minMax = new QPushButton(QCoreApplication::translate("CGraphView", "Min/Max"));
    controls.minMax->setObjectName(name + QStringLiteral("MinMax"));
    controls.autoScale =
        new QPushButton(QCoreApplication::translate("CGraphView", "Auto %1").arg(name));

    controls.autoScale->setObjectName(QStringLiteral("auto") + name);
    for (QLineEdit *edit : {controls.min, controls.max}) {
        edit->setMinimumWidth(
            edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000e-000")));
        connect(edit, &QLineEdit::returnPressed, this, [this, scale] { MinMax(scale); });
    }
    connect(controls.minMax, &QPushButton::clicked, this, [this, scale] { MinMax(scale); });
    connect(controls.autoScale, &QPushButton::clicked, this, [this, scale] { AutoY(scale); });
    row->addWidget(controls.label);
    row->addWidget(controls.min, 1);
    row->addWidget(controls.max, 1);
    row->addWidget(controls.minMax);
    row->addWidget(controls.autoScale);
    return box;
}

void CGraphView::SetUpChart()
{
    m_chart->setBackground(palette().color(QPalette::Base));
    m_chart->setNoAntialiasingOnDrag(true);
    m_chart->setInteractions(QCP::iRangeZoom);
    m_chart->xAxis->setLabel(QCoreApplication::translate("CGraphView", "secondes"));
    m_scale[0].axis = m_chart->yAxis;
    m_scale[1].axis = m_chart->yAxis2;
    m_chart->yAxis2->setTickLabels(true);
    m_chart->xAxis2->setVisible(false);
    // Hidden curves hang on an axis of their own that is never shown, so no shown axis and no
    // autoscale ever takes them into account.
    m_parking = m_chart->axisRect()->addAxis(QCPAxis::atLeft);
    m_parking->setVisible(false);
    QCPAxisRect *rect = m_chart->axisRect();
    rect->setRangeZoomAxes({m_chart->xAxis}, {m_chart->yAxis, m_chart->yAxis2});
    rect->setRangeDragAxes({m_chart->xAxis}, {m_chart->yAxis, m_chart->yAxis2});
    // The zoom rectangle is drawn filled, so that Ctrl+drag shows at once what it does.
    m_chart->selectionRect()->setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(40);
    m_chart->selectionRect()->setBrush(fill);
    const QString mouse =
        tr("Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the "
           "view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End "
           "move the cursor last set");
    m_chart->setToolTip(mouse);
    m_chart->setStatusTip(mouse);

    // The cursors live on the chart's top layer, which has a paint buffer of its own: dragging
    // one repaints that layer only, and the curves under it are not drawn again.
    m_cursorLayer = m_chart->layer(QStringLiteral("overlay"));
    m_cursorLayer->setMode(QCPLayer::lmBuffered);
    for (int c = 0; c < 2; ++c) {
        auto *tracer = new QCPItemTracer(m_chart);
        tracer->setLayer(m_cursorLayer);
        tracer->setStyle(QCPItemTracer::tsCrosshair);
        tracer->setPen(QPen(kCursorColours[c], 1));
        tracer->setSelectable(false);
        tracer->position->setType(QCPItemPosition::ptPlotCoords);
        tracer->position->setAxes(m_chart->xAxis, m_chart->yAxis);
        tracer->setVisible(false);
        m_cursor[c].tracer = tracer;
    }
    PlaceCursorsAtEnds();

    connect(m_chart, &QCustomPlot::mousePress, this, &CGraphView::OnChartPress);
    connect(m_chart, &QCustomPlot::mouseMove, this, &CGraphView::OnChartMove);
    connect(m_chart, &QCustomPlot::mouseRelease, this, &CGraphView::OnChartRelease);
    connect(m_chart->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this] {
        if (!m_settingRanges)
            m_timeAutomatic = false;
    });
    connect(m_chart->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            [this] { OnRangeChanged(1); });
    connect(m_chart->yAxis2, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            [this] { OnRangeChanged(2); });
}

QCPAxis *CGraphView::ScaleAxis(int scale) const
{
    return m_scale[scale - 1].axis;
}

QCPGraph *CGraphView::Plot(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < m_plots.size() ? m_plots[row] : nullptr;
}

QString CGraphView::SkippedNotice() const
{
    return m_notice->text();
}

void CGraphView::SetBurstSource(CQX6xDoc &document, CRep *folder)
{
    m_folder = folder;
    if (m_document != &document)
        WatchDocument(&document);
    OnUpdate();
}

void CGraphView::OnUpdate()
{
    if (!m_document)
        return;
    const CWaitCursor wait;
    if (!m_folder || !m_document->Contains(m_folder) || m_folder->CountBursts() == 0) {
        // Nothing is left to show; the bursts of a folder that is gone must not be read again.
        m_folder = nullptr;
        WatchDocument(nullptr);
        emit CloseRequested();
        return;
    }

    m_bulkUpdate = true;
    m_list->clear();
    m_chart->clearGraphs();
    m_plots.clear();
    m_bursts.clear();
    m_ticked.clear();
    QStringList skipped;
    QList<QTreeWidgetItem *> items;
    int row = 0;
    for (const CBurst *burst = m_folder->NextBurst(nullptr); burst;
         burst = m_folder->NextBurst(burst), ++row) {
        const QString name = Text(Cp1252ToUtf8(burst->name));
        auto *item = new QTreeWidgetItem;
        item->setText(0, QString::asprintf("%03d", row + 1));
        item->setText(1, name);
        // A burst without measurements has no unit to show, whatever its display unit says.
        if (burst->Count() > 0)
            item->setText(2, Text(Cp1252ToUtf8(burst->DisplayUnitText())));
        item->setText(3, QStringLiteral("1"));
        item->setData(0, kScaleRole, 1);
        item->setIcon(0, PlotColourIcon(static_cast<std::size_t>(row)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        items.push_back(item);
        m_ticked.push_back(true);

        const BurstPoints points = PlotPoints(*burst);
        const QString notice = SkippedText(name, points);
        if (!notice.isEmpty())
            skipped.push_back(notice);
        QCPGraph *plot = m_chart->addGraph(m_chart->xAxis, m_chart->yAxis);
        plot->setName(name);
        plot->setPen(QPen(PlotColour(static_cast<std::size_t>(row)), 1));
        // Crisp lines keep the colours of the list exactly, also on copies and printouts.
        plot->setAntialiased(false);
        plot->setAntialiasedScatters(false);
        plot->setData(points.keys, points.values, true);
        m_plots.push_back(plot);
        m_bursts.push_back(burst);
    }
    m_list->addTopLevelItems(items);
    m_bulkUpdate = false;
    m_notice->setText(skipped.join(u'\n'));
    m_notice->setVisible(!skipped.isEmpty());

    for (ScaleControls &controls : m_scale)
        controls.automatic = true;
    // One replot for the whole update: a chart of many long bursts is costly to draw.
    Reconcile();
    FitAll();
    PlaceCursorsAtEnds();
    Refresh();
}

bool CGraphView::IsRowTicked(int row) const
{
    return m_list->topLevelItem(row)->checkState(0) == Qt::Checked;
}

int CGraphView::RowScale(int row) const
{
    return m_list->topLevelItem(row)->data(0, kScaleRole).toInt() == 2 ? 2 : 1;
}

void CGraphView::Refresh()
{
    Reconcile();
    m_chart->replot();
}

void CGraphView::Reconcile()
{
    int remembered[2];
    for (int c = 0; c < 2; ++c) {
        remembered[c] = m_cursor[c].plot->currentData().isValid()
                            ? m_cursor[c].plot->currentData().toInt()
                            : -1;
        m_cursor[c].plot->clear();
    }

    bool onScale[2] = {false, false};
    // The unit shared by every shown curve of a scale; empty when they differ.
    QString unit[2];
    bool mixed[2] = {false, false};
    const int rows = m_list->topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        QCPGraph *plot = m_plots[row];
        const bool ticked = IsRowTicked(row);
        plot->setVisible(ticked);
        if (!ticked) {
            plot->setValueAxis(m_parking);
            continue;
        }
        const int s = RowScale(row) - 1;
        plot->setValueAxis(m_scale[s].axis);
        // A curve without points takes no part in the caption.
        const QString rowUnit = m_list->topLevelItem(row)->text(2).trimmed();
        if (!rowUnit.isEmpty() && unit[s].isEmpty())
            unit[s] = rowUnit;
        else if (!rowUnit.isEmpty() && unit[s] != rowUnit)
            mixed[s] = true;
        onScale[s] = true;
        const QString number = QString::asprintf("%03d", row + 1);
        for (Cursor &cursor : m_cursor)
            cursor.plot->addItem(number, row);
    }

    for (int c = 0; c < 2; ++c) {
        QComboBox *combo = m_cursor[c].plot;
        const int index = combo->findData(remembered[c]);
        combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
    }

    m_settingRanges = true;
    for (int s = 0; s < 2; ++s) {
        ScaleControls &controls = m_scale[s];
        controls.axis->setLabel(mixed[s] ? QString() : unit[s]);
        controls.axis->setVisible(onScale[s]);
        for (QWidget *widget :
             {static_cast<QWidget *>(controls.label), static_cast<QWidget *>(controls.min),
              static_cast<QWidget *>(controls.max), static_cast<QWidget *>(controls.minMax)})
            widget->setEnabled(onScale[s]);
        if (onScale[s] && controls.automatic)
            FitVertical(controls.axis);
        controls.autoScale->setEnabled(onScale[s] && !controls.automatic);
        ShowAxisRange(s + 1);
    }
    if (m_timeAutomatic && (onScale[0] || onScale[1]))
        m_chart->xAxis->rescale(true);
    m_settingRanges = false;

    for (int c = 0; c < 2; ++c)
        RefreshCursor(c);
    ShowDifference();
    ShowStatistics();

    const bool grid = m_grid->isChecked();
    for (QCPAxis *axis : {m_chart->xAxis, m_chart->yAxis, m_chart->yAxis2})
        axis->grid()->setVisible(grid);

    const bool connectPoints = m_connect->isChecked();
    for (QCPGraph *plot : m_plots) {
        plot->setLineStyle(connectPoints ? QCPGraph::lsLine : QCPGraph::lsNone);
        plot->setScatterStyle(connectPoints ? QCPScatterStyle(QCPScatterStyle::ssNone)
                                            : QCPScatterStyle(QCPScatterStyle::ssCircle, 5));
    }
}

void CGraphView::ShowAxisRange(int scale)
{
    ScaleControls &controls = m_scale[scale - 1];
    if (!controls.axis->visible()) {
        controls.min->clear();
        controls.max->clear();
        return;
    }
    controls.min->setText(Number(controls.axis->range().lower));
    controls.max->setText(Number(controls.axis->range().upper));
}

QCPAxis *CGraphView::FreeAxis() const
{
    if (m_chart->yAxis->visible())
        return m_chart->yAxis;
    if (m_chart->yAxis2->visible())
        return m_chart->yAxis2;
    return m_parking;
}

QCPGraph *CGraphView::LockedPlot(int c) const
{
    const Cursor &cursor = m_cursor[c];
    if (!cursor.locked->isChecked() || !cursor.plot->currentData().isValid())
        return nullptr;
    QCPGraph *plot = Plot(cursor.plot->currentData().toInt());
    return plot && !plot->data()->isEmpty() ? plot : nullptr;
}

int CGraphView::NearestPoint(const QCPGraph *plot, double key) const
{
    const auto &data = *plot->data();
    auto it = data.findBegin(key, false);
    if (it == data.constEnd())
        return data.size() - 1;
    int index = static_cast<int>(it - data.constBegin());
    if (index > 0 && std::abs((it - 1)->key - key) <= std::abs(it->key - key))
        --index;
    return index;
}

void CGraphView::RefreshCursor(int c)
{
    Cursor &cursor = m_cursor[c];
    const bool on = cursor.on->isChecked();
    cursor.tracer->setVisible(on);
    for (QWidget *widget :
         {static_cast<QWidget *>(cursor.locked), static_cast<QWidget *>(cursor.free),
          static_cast<QWidget *>(cursor.plot), static_cast<QWidget *>(cursor.xLabel),
          static_cast<QWidget *>(cursor.yLabel)})
        widget->setEnabled(on);

    QCPGraph *plot = LockedPlot(c);
    const int row = plot ? cursor.plot->currentData().toInt() : -1;
    if (plot) {
        if (row != cursor.row)
            cursor.point = NearestPoint(plot, cursor.tracer->position->key());
        cursor.point = std::clamp(cursor.point, 0, plot->data()->size() - 1);
        const QCPGraphData &point = *(plot->data()->constBegin() + cursor.point);
        cursor.tracer->position->setAxes(m_chart->xAxis, plot->valueAxis());
        cursor.tracer->position->setCoords(point.key, point.value);
    } else {
        if (cursor.row >= 0) {
            // A cursor let go of its curve stays where it stood.
            cursor.freeX = cursor.tracer->position->key();
            cursor.freeY = cursor.tracer->position->value();
        }
        cursor.tracer->position->setAxes(m_chart->xAxis, FreeAxis());
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
    }
    cursor.row = row;
    ShowCursorReadouts(c);
}

void CGraphView::ShowCursorReadouts(int c)
{
    Cursor &cursor = m_cursor[c];
    if (!cursor.on->isChecked()) {
        cursor.x->clear();
        cursor.y->clear();
        return;
    }
    cursor.x->setText(Number(cursor.tracer->position->key()));
    cursor.y->setText(Number(cursor.tracer->position->value()));
}

void CGraphView::ShowDifference()
{
    if (!m_cursor[0].on->isChecked() || !m_cursor[1].on->isChecked()) {
        m_dx->clear();
        m_dy->clear();
        return;
    }
    const QCPItemPosition &p1 = *m_cursor[0].tracer->position;
    const QCPItemPosition &p2 = *m_cursor[1].tracer->position;
    const double dx = p2.key() - p1.key();
    m_dx->setText(dx < 0 ? QStringLiteral("-") + Number(-dx) : Number(dx));
    m_dy->setText(Number(p2.value() - p1.value()));
}

void CGraphView::ShowStatistics()
{
    // The stretch between the cursors, in either order; a cursor that is off leaves its side
    // open.
    std::optional<double> ends[2];
    for (int c = 0; c < 2; ++c)
        if (m_cursor[c].on->isChecked())
            ends[c] = m_cursor[c].tracer->position->key();
    TimeWindow window{ends[0], ends[1]};
    if (ends[0] && ends[1] && *ends[0] > *ends[1])
        window = {ends[1], ends[0]};
    std::vector<CCursorStatsPanel::Source> shown;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        if (IsRowTicked(row) && row < static_cast<int>(m_bursts.size()))
            shown.push_back({row, m_bursts[static_cast<std::size_t>(row)]});
    m_statistics->Show(shown, window);
}

QString CGraphView::StatisticsText() const
{
    return m_statistics->TableText();
}

void CGraphView::ReplotCursors()
{
    // A chart without area has nothing to paint on.
    if (!m_chart->size().isEmpty())
        m_cursorLayer->replot();
}

void CGraphView::PlaceCursorsAtEnds()
{
    const QCPRange x = m_chart->xAxis->range();
    const QCPRange y = FreeAxis()->range();
    for (int c = 0; c < 2; ++c) {
        Cursor &cursor = m_cursor[c];
        cursor.freeX = c == 0 ? x.lower : x.upper;
        cursor.freeY = y.center();
        cursor.tracer->position->setAxes(m_chart->xAxis, FreeAxis());
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
        if (QCPGraph *plot = LockedPlot(c))
            cursor.point = c == 0 ? 0 : plot->data()->size() - 1;
    }
}

void CGraphView::GlobalView()
{
    FitAll();
    m_chart->replot();
}

void CGraphView::FitAll()
{
    m_timeAutomatic = true;
    m_settingRanges = true;
    m_chart->xAxis->rescale(true);
    for (ScaleControls &controls : m_scale)
        FitVertical(controls.axis);
    m_settingRanges = false;
    for (int s = 1; s <= 2; ++s)
        ShowAxisRange(s);
}

void CGraphView::AutoX()
{
    m_timeAutomatic = true;
    m_settingRanges = true;
    m_chart->xAxis->rescale(true);
    m_settingRanges = false;
    m_chart->replot();
}

void CGraphView::AutoY(int scale)
{
    m_scale[scale - 1].automatic = true;
    m_settingRanges = true;
    FitVertical(m_scale[scale - 1].axis);
    m_settingRanges = false;
    Refresh();
}

void CGraphView::MinMax(int scale)
{
    ScaleControls &controls = m_scale[scale - 1];
    // An empty field is no number either, though the parser reads it as 0.
    auto read = [](const QLineEdit *edit) {
        const QString text = edit->text().trimmed();
        return text.isEmpty() ? NotANumber() : TextToDouble(text.toStdString());
    };
    const double min = read(controls.min);
    const double max = read(controls.max);
    QString why;
    if (min == NotANumber() || max == NotANumber()) {
        const bool minBad = min == NotANumber();
        why = QCoreApplication::translate("CGraphView", "the %1 \"%2\" is not a number.")
                  .arg(minBad ? QCoreApplication::translate("CGraphView", "minimum")
                              : QCoreApplication::translate("CGraphView", "maximum"),
                       (minBad ? controls.min : controls.max)->text());
    } else if (!(min < max)) {
        why = QCoreApplication::translate("CGraphView", "the minimum is not below the maximum.");
    } else if (!QCPRange::validRange(min, max)) {
        why = QCoreApplication::translate("CGraphView",
                                          "the range is too small or too large to be drawn.");
    }
    if (!why.isEmpty()) {
        Warn(this,
             QCoreApplication::translate(
                 "CGraphView", "Y%1 keeps its range: %2\nPlease type two numbers, the minimum "
                               "below the maximum.")
                 .arg(scale)
                 .arg(why));
        return;
    }
    controls.automatic = false;
    m_settingRanges = true;
    controls.axis->setRange(min, max);
    m_settingRanges = false;
    Refresh();
}

void CGraphView::OnRangeChanged(int scale)
{
    if (m_settingRanges)
        return;
    ScaleControls &controls = m_scale[scale - 1];
    controls.automatic = false;
    controls.autoScale->setEnabled(controls.axis->visible());
    ShowAxisRange(scale);
}

void CGraphView::SetScaleOfSelection(int scale)
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    m_bulkUpdate = true;
    for (QTreeWidgetItem *item : selected) {
        item->setData(0, kScaleRole, scale);
        item->setText(3, QString::asprintf("%d", scale));
    }
    m_bulkUpdate = false;
    Refresh();
}

void CGraphView::OnItemChanged(QTreeWidgetItem *item, int column)
{
    if (m_bulkUpdate || column != 0)
        return;
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || static_cast<std::size_t>(row) >= m_ticked.size())
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    if (ticked == m_ticked[row])
        return;
    m_ticked[row] = ticked;
    if (item->isSelected()) {
        m_bulkUpdate = true;
        for (QTreeWidgetItem *other : m_list->selectedItems()) {
            other->setCheckState(0, item->checkState(0));
            m_ticked[m_list->indexOfTopLevelItem(other)] = ticked;
        }
        m_bulkUpdate = false;
    }
    Refresh();
}

int CGraphView::CursorNear(const QPointF &pos) const
{
    int nearest = -1;
    double best = kGrabDistance;
    for (int c = 0; c < 2; ++c) {
        const Cursor &cursor = m_cursor[c];
        if (!cursor.on->isChecked())
            continue;
        const QPointF at = cursor.tracer->position->pixelPosition();
        const double distance = std::min(std::abs(at.x() - pos.x()), std::abs(at.y() - pos.y()));
        if (distance <= best) {
            best = distance;
            nearest = c;
        }
    }
    return nearest;
}

void CGraphView::OnChartPress(QMouseEvent *event)
{
    m_dragging = -1;
    if (event->button() == Qt::RightButton) {
        GlobalView();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool zoom = modifiers & Qt::ControlModifier;
    const bool pan = !zoom && (modifiers & Qt::ShiftModifier);
    // The chart acts on the press after this: a rectangle zooms with Ctrl, Shift drags the view,
    // and a plain press takes hold of the cursor under it.
    m_chart->setSelectionRectMode(zoom ? QCP::srmZoom : QCP::srmNone);
    m_chart->setInteraction(QCP::iRangeDrag, pan);
    // A cursor at either end of the time axis stands on the frame: it may be taken from there.
    const int grab = static_cast<int>(kGrabDistance);
    const QRect area = m_chart->axisRect()->rect().adjusted(-grab, -grab, grab, grab);
    if (zoom || pan || !area.contains(event->position().toPoint()))
        return;
    m_dragging = CursorNear(event->position());
    if (m_dragging >= 0)
        m_lastCursor = m_dragging;
}

void CGraphView::OnChartMove(QMouseEvent *event)
{
    if (m_dragging >= 0 && (event->buttons() & Qt::LeftButton))
        DragCursorTo(m_dragging, event->position());
}

void CGraphView::OnChartRelease(QMouseEvent *)
{
    m_dragging = -1;
    if (m_statisticsTimer->isActive()) {
        m_statisticsTimer->stop();
        ShowStatistics();
    }
}

void CGraphView::DragCursorTo(int c, const QPointF &pos)
{
    Cursor &cursor = m_cursor[c];
    const QCPRange xRange = m_chart->xAxis->range();
    const double x = std::clamp(m_chart->xAxis->pixelToCoord(pos.x()), xRange.lower, xRange.upper);
    if (QCPGraph *plot = LockedPlot(c)) {
        cursor.point = NearestPoint(plot, x);
        const QCPGraphData &point = *(plot->data()->constBegin() + cursor.point);
        cursor.tracer->position->setCoords(point.key, point.value);
    } else {
        QCPAxis *axis = FreeAxis();
        const QCPRange yRange = axis->range();
        cursor.freeX = x;
        cursor.freeY = std::clamp(axis->pixelToCoord(pos.y()), yRange.lower, yRange.upper);
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
    }
    ShowCursorReadouts(c);
    ShowDifference();
    // The figures follow a few times a second: reading every measurement between the cursors
    // on each mouse move would hold the cursor back.
    if (!m_statisticsTimer->isActive())
        m_statisticsTimer->start();
    ReplotCursors();
}

bool CGraphView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chart && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape: GlobalView(); return true;
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: OnChartKey(key->key(), key->modifiers()); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CGraphView::OnChartKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int c = m_lastCursor;
    if (!m_cursor[c].on->isChecked())
        return;
    const int steps = modifiers & Qt::ControlModifier ? 10 : 1;
    if (LockedPlot(c))
        MoveLockedCursor(c, key, steps);
    else
        MoveFreeCursor(c, key, steps);
    ShowCursorReadouts(c);
    ShowDifference();
    ShowStatistics();
    ReplotCursors();
}

void CGraphView::MoveLockedCursor(int c, int key, int steps)
{
    Cursor &cursor = m_cursor[c];
    QCPGraph *plot = LockedPlot(c);
    const int last = plot->data()->size() - 1;
    switch (key) {
    case Qt::Key_End: cursor.point = NearestPoint(plot, m_chart->xAxis->range().upper); break;
    case Qt::Key_Home: cursor.point = 0; break;
    case Qt::Key_Left: cursor.point = std::max(cursor.point - steps, 0); break;
    case Qt::Key_Right: cursor.point = std::min(cursor.point + steps, last); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QComboBox *combo = cursor.plot;
        const int count = combo->count();
        const int delta = key == Qt::Key_Up ? -1 : 1;
        combo->setCurrentIndex((combo->currentIndex() + delta + count) % count);
        Refresh();
        return;
    }
    default: return;
    }
    const QCPGraphData &point = *(plot->data()->constBegin() + cursor.point);
    cursor.tracer->position->setCoords(point.key, point.value);
}

void CGraphView::MoveFreeCursor(int c, int key, int steps)
{
    Cursor &cursor = m_cursor[c];
    QCPAxis *yAxis = FreeAxis();
    const QCPRange xRange = m_chart->xAxis->range();
    const QCPRange yRange = yAxis->range();
    // A step is what two pixels of the chart stand for. A chart squeezed to nothing (a
    // minimised window, a collapsed layout) has no pixels to divide by: its cursor steps as on
    // a chart of the least size the form gives it.
    const QRect rect = m_chart->axisRect()->rect();
    const double halfWidth = rect.width() >= 2 ? rect.width() / 2 : kHiddenChartHalfSize;
    const double halfHeight = rect.height() >= 2 ? rect.height() / 2 : kHiddenChartHalfSize;
    const double xStep = xRange.size() / halfWidth * steps;
    const double yStep = yRange.size() / halfHeight * steps;
    double x = cursor.freeX;
    double y = cursor.freeY;
    switch (key) {
    case Qt::Key_End:
        x = xRange.upper;
        y = yRange.center();
        break;
    case Qt::Key_Home:
        x = xRange.lower;
        y = yRange.center();
        break;
    case Qt::Key_Left: x -= xStep; break;
    case Qt::Key_Right: x += xStep; break;
    case Qt::Key_Up: y += yStep; break;
    case Qt::Key_Down: y -= yStep; break;
    default: return;
    }
    const bool arrow = key != Qt::Key_End && key != Qt::Key_Home;
    if (arrow && !(x > xRange.lower && x < xRange.upper && y > yRange.lower && y < yRange.upper))
        return;
    cursor.freeX = x;
    cursor.freeY = y;
    cursor.tracer->position->setCoords(x, y);
}

QString CGraphView::CursorX(int cursor) const
{
    return m_cursor[cursor - 1].x->text();
}

QString CGraphView::CursorY(int cursor) const
{
    return m_cursor[cursor - 1].y->text();
}

QString CGraphView::DeltaX() const
{
    return m_dx->text();
}

QString CGraphView::DeltaY() const
{
    return m_dy->text();
}

QStringList CGraphView::CursorLines() const
{
    QStringList lines;
    auto line = [&](UiString title, const QString &x, const QString &y) {
        lines.push_back(AppString(title) + QStringLiteral(": X=") + x + QStringLiteral("; Y=") + y);
    };
    const bool on1 = m_cursor[0].on->isChecked();
    const bool on2 = m_cursor[1].on->isChecked();
    if (on1)
        line(UiString::Cursor1, CursorX(1), CursorY(1));
    if (on2)
        line(UiString::Cursor2, CursorX(2), CursorY(2));
    if (on1 && on2)
        line(UiString::Delta, DeltaX(), DeltaY());
    return lines;
}

QString CGraphView::ListText() const
{
    QString text;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_list->topLevelItem(row);
        for (int c = 0; c < m_list->columnCount(); ++c)
            text += item->text(c) + u'\t';
        text += u'\n';
    }
    return text;
}

std::unique_ptr<QMimeData> CGraphView::ClipboardData()
{
    auto data = std::make_unique<QMimeData>();
    const QSize size = ChartSize(*m_chart, {});
    data->setData(QStringLiteral("image/svg+xml"), ChartSvg(*m_chart, size));
    data->setImageData(ChartImage(*m_chart, size));
    data->setText(ListText() + u'\n' + StatisticsText());
    return data;
}

void CGraphView::OnEditCopy()
{
    QApplication::clipboard()->setMimeData(ClipboardData().release());
}

std::unique_ptr<CGraphPrintJob> CGraphView::MakePrintJob()
{
    std::vector<QStringList> rows;
    QStringList header;
    for (int c = 0; c < m_list->columnCount(); ++c)
        header.push_back(m_list->headerItem()->text(c));
    rows.push_back(header);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < m_list->columnCount(); ++c)
            cells.push_back(m_list->topLevelItem(row)->text(c));
        rows.push_back(cells);
    }
    // Each printed column is as many characters wide as the list's column holds letters X.
    const double x = QFontMetricsF(m_list->font()).horizontalAdvance(QLatin1Char('X'));
    std::vector<int> widths;
    for (int c = 0; c < m_list->columnCount(); ++c)
        widths.push_back(std::max(1, static_cast<int>(m_list->columnWidth(c) / x)));
    return std::make_unique<CGraphPrintJob>(*m_chart, ChartSize(*m_chart, {}), std::move(rows),
                                            std::move(widths), CursorLines());
}

void CGraphView::OnFilePrint()
{
    std::unique_ptr<CGraphPrintJob> job = MakePrintJob();
    QPrinter printer(QPrinter::HighResolution);
    const int pages = PreparePages(printer, *job);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(pages, 1));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (PrintPages(printer, *job, range ? printer.fromPage() : 1, range ? printer.toPage() : 0) < 0)
        Warn(this,
             QCoreApplication::translate("CGraphView", "The printer could not be used: nothing was "
                                                       "printed."));
}

void CGraphView::OnFilePrintPreview()
{
    std::unique_ptr<CGraphPrintJob> job = MakePrintJob();
    QPrintPreviewDialog preview(this);
    preview.setObjectName(QStringLiteral("graphPreview"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter *printer) { PrintPages(*printer, *job); });
    RunModal(preview);
}

bool CGraphView::SaveGraph(const QString &path, QSize size, QString &error)
{
    return SaveChart(*m_chart, path, ChartSize(*m_chart, size), error);
}

void CGraphView::OnSaveGraphAs()
{
    const QString path = AskSaveFileName(
        this, QCoreApplication::translate("CGraphView", "Save graph as"),
        QCoreApplication::translate("CGraphView",
                                    "PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"),
        QStringLiteral("png"), QString());
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveGraph(path, {}, error))
        Warn(this, error);
}
