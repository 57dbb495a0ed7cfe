// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_cursors.h"

#include "common/number_text.h"
#include "framework/strings.h"
#include "graph/burst_curve.h"
#include "graph/plot_colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <qcustomplot.h>

namespace {

// How near, in pixels, a press must come to a cursor's lines to take hold of it.
constexpr double kGrabDistance = 6;
// The half width and half height, in pixels, that MoveFree divides by when the chart's area is
// under two pixels across.
constexpr double kHiddenChartHalfSize = 100;
// How long the statistics may lag behind a dragged cursor.
constexpr int kStatisticsDelayMs = 50;

QString Number(double value)
{
    // Six is the digit argument DoubleToText receives for every cursor readout.
    return QString::fromStdString(DoubleToText(value, 6));
}

// The measurement of `measurements` with a point nearest to measurement k: k itself unless it
// is past the end or not a number.
int PointNear(const BurstMeasurements &measurements, int k)
{
    k = std::clamp(k, 0, measurements.Count() - 1);
    // A measurement without a point gives way to the point whose time lies nearest to its own.
    return measurements.HasPoint(k) ? k : measurements.NearestPoint(measurements.Time(k));
}

}  // namespace

// Each of the two cursors gets a crosshair tracer on the form's cursor layer, hidden until Refresh
// shows it. Any change to a cursor's controls makes that cursor the one the arrow keys move, then
// emits Changed.
CGraphCursors::CGraphCursors(CGraphForm &form, std::function<CBurstCurve *(int row)> plotOfRow)
    : m_form(form), m_plotOfRow(std::move(plotOfRow))
{
    QCustomPlot *chart = m_form.chart;
    for (int c = 0; c < 2; ++c) {
        Cursor &cursor = m_cursor[c];
        cursor.controls = m_form.cursors[c];
        auto *tracer = new QCPItemTracer(chart);
        tracer->setLayer(m_form.cursorLayer);
        tracer->setStyle(QCPItemTracer::tsCrosshair);
        tracer->setPen(QPen(CursorColour(c + 1), 1));
        tracer->setSelectable(false);
        tracer->position->setType(QCPItemPosition::ptPlotCoords);
        tracer->position->setAxes(chart->xAxis, chart->yAxis);
        tracer->setVisible(false);
        cursor.tracer = tracer;

        const CGraphForm::CursorControls &controls = cursor.controls;
        // Ticking a cursor on makes it the keyboard cursor; ticking it off leaves m_lastCursor
        // unchanged, and OnKey then does nothing.
        connect(controls.on, &QCheckBox::toggled, this, [this, c](bool on) {
            if (on)
                m_lastCursor = c;
            emit Changed();
        });
        for (QRadioButton *mode : {controls.locked, controls.free})
            connect(mode, &QRadioButton::clicked, this, [this, c] {
                m_lastCursor = c;
                emit Changed();
            });
        connect(controls.plot, &QComboBox::activated, this, [this, c] {
            m_lastCursor = c;
            emit Changed();
        });
    }
    // Requires the tracers made above; it puts cursor 1 at the left edge of the time axis and
    // cursor 2 at the right edge.
    PlaceAtEnds();

    m_statisticsTimer = new QTimer(this);
    // Single-shot and not restarted while it runs, so a drag refreshes the statistics at most once
    // per interval, not on every mouse move.
    m_statisticsTimer->setSingleShot(true);
    m_statisticsTimer->setInterval(kStatisticsDelayMs);
    connect(m_statisticsTimer, &QTimer::timeout, this, &CGraphCursors::ShowStatistics);

    connect(chart, &QCustomPlot::mousePress, this, &CGraphCursors::OnPress);
    connect(chart, &QCustomPlot::mouseMove, this, &CGraphCursors::OnMove);
    connect(chart, &QCustomPlot::mouseRelease, this, &CGraphCursors::OnRelease);
    // Keys pressed on the chart are taken in eventFilter.
    chart->installEventFilter(this);
}

// Each cursor's list of curves is rebuilt from `shown`, keeping the chosen curve when it is still
// shown; both cursors are then placed again.
void CGraphCursors::Reconcile(const std::vector<CCursorStatsPanel::Source> &shown, bool statistics)
{
    m_shown = shown;
    for (Cursor &cursor : m_cursor) {
        QComboBox *combo = cursor.controls.plot;
        // The remembered value is the list row stored as the item's data, not the combo index,
        // because indexes shift as curves come and go.
        const int remembered = combo->currentData().isValid() ? combo->currentData().toInt() : -1;
        combo->clear();
        for (const CCursorStatsPanel::Source &curve : shown)
            combo->addItem(QString::asprintf("%03d", curve.row + 1), curve.row);
        const int index = combo->findData(remembered);
        // Example: row 7 chosen, now shown rows 2 and 7, gives index 1; with row 7 gone, index 0;
        // with nothing shown, -1.
        combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
    }
    for (int c = 0; c < 2; ++c)
        Refresh(c);
    ShowDifference();
    if (statistics)
        ShowStatistics();
}

void CGraphCursors::ForgetCurves()
{
    // A pending statistics refresh is stopped, and any later ShowStatistics gets no bursts.
    m_shown.clear();
    m_statisticsTimer->stop();
}

void CGraphCursors::PlaceAtEnds()
{
    const QCPRange x = m_form.chart->xAxis->range();
    const QCPRange y = FreeAxis()->range();
    for (int c = 0; c < 2; ++c) {
        Cursor &cursor = m_cursor[c];
        // Cursor 1 goes to the left edge of the time range and cursor 2 to the right edge, both at
        // the vertical centre of the free axis.
        cursor.freeX = c == 0 ? x.lower : x.upper;
        cursor.freeY = y.center();
        cursor.tracer->position->setAxes(m_form.chart->xAxis, FreeAxis());
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
        if (const CBurstCurve *plot = LockedPlot(c)) {
            const BurstMeasurements &measurements = plot->Measurements();
            // The first point of the curve for cursor 1, and the last for cursor 2; Refresh keeps
            // this point while the cursor stays on the same row.
            cursor.point = c == 0 ? measurements.NextPoint(0)
                                  : measurements.PreviousPoint(measurements.Count() - 1);
        }
    }
}

// The left value axis if shown, else the right one, else the form's parking axis, so a free cursor
// always has a value axis.
QCPAxis *CGraphCursors::FreeAxis() const
{
    if (m_form.chart->yAxis->visible())
        return m_form.chart->yAxis;
    if (m_form.chart->yAxis2->visible())
        return m_form.chart->yAxis2;
    return m_form.parking;
}

CBurstCurve *CGraphCursors::LockedPlot(int c) const
{
    const CGraphForm::CursorControls &controls = m_cursor[c].controls;
    // The cursor is locked only with Locked chosen and a curve selected; a curve without points
    // leaves the cursor free.
    if (!controls.locked->isChecked() || !controls.plot->currentData().isValid())
        return nullptr;
    CBurstCurve *plot = m_plotOfRow(controls.plot->currentData().toInt());
    return plot && plot->HasPoints() ? plot : nullptr;
}

void CGraphCursors::PutOn(int c, const CBurstCurve &curve, int point)
{
    Cursor &cursor = m_cursor[c];
    cursor.point = point;
    // Only the coordinates change here; the caller has already set the tracer's axes to the
    // curve's.
    cursor.tracer->position->setCoords(curve.Measurements().Time(point),
                                       curve.Measurements().Value(point));
}

void CGraphCursors::Refresh(int c)
{
    Cursor &cursor = m_cursor[c];
    const CGraphForm::CursorControls &controls = cursor.controls;
    const bool on = controls.on->isChecked();
    cursor.tracer->setVisible(on);
    for (QWidget *widget :
         {static_cast<QWidget *>(controls.locked), static_cast<QWidget *>(controls.free),
          static_cast<QWidget *>(controls.plot), static_cast<QWidget *>(controls.xLabel),
          static_cast<QWidget *>(controls.yLabel)})
        widget->setEnabled(on);

    const CBurstCurve *plot = LockedPlot(c);
    const int row = plot ? controls.plot->currentData().toInt() : -1;
    if (plot) {
        const BurstMeasurements &measurements = plot->Measurements();
        // On a newly chosen curve, the cursor takes the point nearest to its current time; on the
        // same curve it keeps its point, moved to the nearest valid one if that point is gone.
        const int point = row != cursor.row
                              ? measurements.NearestPoint(cursor.tracer->position->key())
                              : PointNear(measurements, cursor.point);
        // The curve's own value axis, so the crosshair lands on the curve whichever side its axis
        // is on.
        cursor.tracer->position->setAxes(m_form.chart->xAxis, plot->valueAxis());
        PutOn(c, *plot, point);
    } else {
        // A row of 0 or more means the cursor was locked at the last Refresh. A cursor that was
        // already free keeps its stored freeX and freeY.
        if (cursor.row >= 0) {
            // A cursor let go of its curve stays where it stood.
            cursor.freeX = cursor.tracer->position->key();
            cursor.freeY = cursor.tracer->position->value();
        }
        cursor.tracer->position->setAxes(m_form.chart->xAxis, FreeAxis());
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
    }
    // -1 when the cursor is free; the next Refresh compares against this to tell a newly chosen
    // curve.
    cursor.row = row;
    ShowReadouts(c);
}

void CGraphCursors::ShowReadouts(int c)
{
    const Cursor &cursor = m_cursor[c];
    // The readouts of a cursor that is off are emptied; X, Y and Lines return these texts.
    if (!cursor.controls.on->isChecked()) {
        cursor.controls.x->clear();
        cursor.controls.y->clear();
        return;
    }
    cursor.controls.x->setText(Number(cursor.tracer->position->key()));
    cursor.controls.y->setText(Number(cursor.tracer->position->value()));
}

void CGraphCursors::ShowDifference()
{
    if (!m_cursor[0].controls.on->isChecked() || !m_cursor[1].controls.on->isChecked()) {
        m_form.dx->clear();
        m_form.dy->clear();
        return;
    }
    const QCPItemPosition &p1 = *m_cursor[0].tracer->position;
    const QCPItemPosition &p2 = *m_cursor[1].tracer->position;
    const double dx = p2.key() - p1.key();
    m_form.dx->setText(dx < 0 ? QStringLiteral("-") + Number(-dx) : Number(dx));
    m_form.dy->setText(Number(p2.value() - p1.value()));
}

void CGraphCursors::ShowStatistics()
{
    // The stretch between the cursors, in either order; a cursor that is off leaves its side
    // open.
    std::optional<double> ends[2];
    // A cursor that is off leaves its end empty, so the stretch runs to that end of each burst.
    for (int c = 0; c < 2; ++c)
        if (m_cursor[c].controls.on->isChecked())
            ends[c] = m_cursor[c].tracer->position->key();
    TimeWindow window{ends[0], ends[1]};
    // Example: cursor 1 at 8 s and cursor 2 at 3 s give the window 3 s to 8 s.
    if (ends[0] && ends[1] && *ends[0] > *ends[1])
        window = {ends[1], ends[0]};
    m_form.statistics->Show(m_shown, window);
}

void CGraphCursors::Replot()
{
    // A hidden chart is not painted; the owner is told through MovedOffScreen instead.
    if (!m_form.chart->isVisible()) {
        emit MovedOffScreen();
        return;
    }
    // A chart without area has nothing to paint on.
    if (!m_form.chart->size().isEmpty())
        m_form.cursorLayer->replot();
}

QString CGraphCursors::X(int cursor) const
{
    // Cursors are numbered 1 and 2 here, unlike the 0 and 1 used inside.
    return m_cursor[cursor - 1].controls.x->text();
}

QString CGraphCursors::Y(int cursor) const
{
    return m_cursor[cursor - 1].controls.y->text();
}

QString CGraphCursors::DeltaX() const
{
    return m_form.dx->text();
}

QString CGraphCursors::DeltaY() const
{
    return m_form.dy->text();
}

QStringList CGraphCursors::Lines() const
{
    // Each line is a title followed by ": X=", the x text, "; Y=" and the y text. The Delta line
    // appears only when both cursors are on.
    QStringList lines;
    auto line = [&](UiString title, const QString &x, const QString &y) {
        lines.push_back(AppString(title) + QStringLiteral(": X=") + x + QStringLiteral("; Y=") + y);
    };
    const bool on1 = m_cursor[0].controls.on->isChecked();
    const bool on2 = m_cursor[1].controls.on->isChecked();
    if (on1)
        line(UiString::Cursor1, X(1), Y(1));
    if (on2)
        line(UiString::Cursor2, X(2), Y(2));
    if (on1 && on2)
        line(UiString::Delta, DeltaX(), DeltaY());
    return lines;
}

int CGraphCursors::CursorNear(const QPointF &pos) const
{
    int nearest = -1;
    double best = kGrabDistance;
    for (int c = 0; c < 2; ++c) {
        const Cursor &cursor = m_cursor[c];
        if (!cursor.controls.on->isChecked())
            continue;
        const QPointF at = cursor.tracer->position->pixelPosition();
        // Each crosshair line spans the chart, so the smaller of the horizontal and vertical
        // distances counts: a press near either line takes the cursor.
        const double distance = std::min(std::abs(at.x() - pos.x()), std::abs(at.y() - pos.y()));
        // With `<=`, cursor 2 wins a tie, and a distance of exactly six pixels still grabs.
        if (distance <= best) {
            best = distance;
            nearest = c;
        }
    }
    return nearest;
}

void CGraphCursors::OnPress(QMouseEvent *event)
{
    // Reset on every press, so that a press which grabs nothing cannot drag a cursor from an
    // earlier press.
    m_dragging = -1;
    if (event->button() == Qt::RightButton) {
        emit GlobalViewRequested();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    QCustomPlot *chart = m_form.chart;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool zoom = modifiers & Qt::ControlModifier;
    const bool pan = !zoom && (modifiers & Qt::ShiftModifier);
    // The chart acts on the press after this: a rectangle zooms with Ctrl, Shift drags the view,
    // and a plain press takes hold of the cursor under it.
    chart->setSelectionRectMode(zoom ? QCP::srmZoom : QCP::srmNone);
    chart->setInteraction(QCP::iRangeDrag, pan);
    // A cursor at either end of the time axis stands on the frame: it may be taken from there.
    const int grab = static_cast<int>(kGrabDistance);
    const QRect area = chart->axisRect()->rect().adjusted(-grab, -grab, grab, grab);
    // The axis rectangle is widened by the grab distance on every side. Ctrl and Shift presses are
    // left to the chart.
    if (zoom || pan || !area.contains(event->position().toPoint()))
        return;
    m_dragging = CursorNear(event->position());
    if (m_dragging >= 0)
        m_lastCursor = m_dragging;
}

void CGraphCursors::OnMove(QMouseEvent *event)
{
    // A move only drags while the left button stays down.
    if (m_dragging >= 0 && (event->buttons() & Qt::LeftButton))
        DragTo(m_dragging, event->position());
}

void CGraphCursors::OnRelease()
{
    m_dragging = -1;
    // A refresh still pending is done at once, so the figures end up matching the cursor's final
    // place.
    if (m_statisticsTimer->isActive()) {
        m_statisticsTimer->stop();
        ShowStatistics();
    }
}

void CGraphCursors::DragTo(int c, const QPointF &pos)
{
    Cursor &cursor = m_cursor[c];
    const QCPRange xRange = m_form.chart->xAxis->range();
    // Clamped to the visible time range, so a cursor dragged past the chart stays on its edge.
    const double x =
        std::clamp(m_form.chart->xAxis->pixelToCoord(pos.x()), xRange.lower, xRange.upper);
    if (const CBurstCurve *plot = LockedPlot(c)) {
        // A locked cursor jumps to the point nearest the pointer's time; the pointer's height is
        // ignored.
        PutOn(c, *plot, plot->Measurements().NearestPoint(x));
    } else {
        QCPAxis *axis = FreeAxis();
        const QCPRange yRange = axis->range();
        cursor.freeX = x;
        cursor.freeY = std::clamp(axis->pixelToCoord(pos.y()), yRange.lower, yRange.upper);
        cursor.tracer->position->setCoords(cursor.freeX, cursor.freeY);
    }
    ShowReadouts(c);
    ShowDifference();
    // The figures follow a few times a second: reading every measurement between the cursors
    // on each mouse move would hold the cursor back.
    if (!m_statisticsTimer->isActive())
        m_statisticsTimer->start();
    Replot();
}

bool CGraphCursors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.chart && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        // Handled keys return true, so the chart never acts on them.
        case Qt::Key_Escape: emit GlobalViewRequested(); return true;
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: OnKey(key->key(), key->modifiers()); return true;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CGraphCursors::OnKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The cursor most recently touched with the mouse or its controls; nothing moves while it is
    // off.
    const int c = m_lastCursor;
    if (!m_cursor[c].controls.on->isChecked())
        return;
    const int steps = modifiers & Qt::ControlModifier ? 10 : 1;
    if (LockedPlot(c))
        MoveLocked(c, key, steps);
    else
        MoveFree(c, key, steps);
    ShowReadouts(c);
    ShowDifference();
    // Unlike a drag, a key refreshes the statistics at once.
    ShowStatistics();
    Replot();
}

void CGraphCursors::MoveLocked(int c, int key, int steps)
{
    Cursor &cursor = m_cursor[c];
    const CBurstCurve &plot = *LockedPlot(c);
    const BurstMeasurements &measurements = plot.Measurements();
    int point = cursor.point;
    switch (key) {
    // End goes to the point nearest the right edge of the view; Home goes to the burst's first
    // point, not to the first point in view.
    case Qt::Key_End: point = measurements.NearestPoint(m_form.chart->xAxis->range().upper); break;
    case Qt::Key_Home: point = measurements.NextPoint(0); break;
    case Qt::Key_Left:
        // Measurement by measurement, over those that are not numbers, never before the first.
        for (int step = 0; step < steps && measurements.PreviousPoint(point - 1) >= 0; ++step)
            point = measurements.PreviousPoint(point - 1);
        break;
    case Qt::Key_Right:
        for (int step = 0; step < steps && measurements.NextPoint(point + 1) < measurements.Count();
             ++step)
            point = measurements.NextPoint(point + 1);
        break;
    case Qt::Key_Up:
    // Up and Down choose the previous or next curve, wrapping around: with three curves, Up from
    // index 0 gives (0 - 1 + 3) % 3 = 2. The point is placed by the Refresh that follows Changed.
    case Qt::Key_Down: {
        QComboBox *combo = cursor.controls.plot;
        const int count = combo->count();
        const int delta = key == Qt::Key_Up ? -1 : 1;
        combo->setCurrentIndex((combo->currentIndex() + delta + count) % count);
        emit Changed();
        return;
    }
    default: return;
    }
    PutOn(c, plot, point);
}

void CGraphCursors::MoveFree(int c, int key, int steps)
{
    Cursor &cursor = m_cursor[c];
    QCPAxis *yAxis = FreeAxis();
    const QCPRange xRange = m_form.chart->xAxis->range();
    const QCPRange yRange = yAxis->range();
    // A step is what two pixels of the chart stand for. A chart squeezed to nothing (a
    // minimised window, a collapsed layout) has no pixels to divide by: its cursor steps as on
    // a chart of the least size the form gives it.
    const QRect rect = m_form.chart->axisRect()->rect();
    // Example: an area 800 pixels wide gives a half width of 400, so over a 10 s range one step is
    // 0.025 s, which is two pixels; with Ctrl the step is 0.25 s.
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
    // An arrow step that would reach or pass an edge of the view is dropped, leaving the cursor
    // where it was; Home and End always apply.
    if (arrow && !(x > xRange.lower && x < xRange.upper && y > yRange.lower && y < yRange.upper))
        return;
    cursor.freeX = x;
    cursor.freeY = y;
    cursor.tracer->position->setCoords(x, y);
}
