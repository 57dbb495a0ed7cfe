// SPDX-License-Identifier: GPL-3.0-or-later
// The graph's two measuring cursors: a locked cursor follows the points of the curve chosen in
// its combo box, a free one stands anywhere inside the axes. The user drags them with the
// mouse or moves the cursor last set with the arrows, Home and End (Ctrl: ten steps); a plain
// press away from them, Ctrl or Shift leave the mouse to the chart's zooming and panning, and a
// right click or Esc asks for the global view. Their positions, their difference and the
// statistics of the shown bursts between them are shown as they move.
#pragma once

#include "graph/cursor_stats_panel.h"
#include "graph/graph_form.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class CBurstCurve;
class QCPItemTracer;
class QMouseEvent;
class QTimer;

class CGraphCursors : public QObject {
    Q_OBJECT
public:
    // `plotOfRow` gives the curve of a row of the burst list (null for none).
    CGraphCursors(CGraphForm &form, std::function<CBurstCurve *(int row)> plotOfRow);

    // Offers the shown curves in the combo boxes (a choice that is gone becomes the first
    // entry), puts the cursors on their curves or where they stood, and updates the read-outs
    // and, with `statistics`, the statistics. Call after the axes have their ranges.
    void Reconcile(const std::vector<CCursorStatsPanel::Source> &shown, bool statistics);
    // Cursor 1 to the start of the time axis, cursor 2 to its end.
    void PlaceAtEnds();
    // The bursts last shown are no longer to be read (their folder is gone).
    void ForgetCurves();

    // The texts of the read-outs, cursor 1 or 2.
    QString X(int cursor) const;
    QString Y(int cursor) const;
    QString DeltaX() const;
    QString DeltaY() const;
    // The lines "Cursor 1: X=...; Y=...", "Cursor 2..." and "Delta..." of the cursors that are on.
    QStringList Lines() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A cursor setting changed in a way that needs the whole view brought in line.
    void Changed();
    void GlobalViewRequested();
    // A cursor moved while the chart is not on screen: it is to be drawn when shown.
    void MovedOffScreen();

private:
    struct Cursor {
        CGraphForm::CursorControls controls;
        QCPItemTracer *tracer = nullptr;
        // The row whose curve a locked cursor follows (-1: free), and the measurement of its
        // burst it is on.
        int row = -1;
        int point = 0;
        // Where a free cursor stands, on the time axis and on FreeAxis().
        double freeX = 0;
        double freeY = 0;
    };

    void Refresh(int cursor);
    void ShowReadouts(int cursor);
    void ShowDifference();
    void ShowStatistics();
    void Replot();

    void OnPress(QMouseEvent *event);
    void OnMove(QMouseEvent *event);
    void OnRelease();
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    void MoveLocked(int cursor, int key, int steps);
    // Puts a locked cursor on measurement `point` of its curve's burst.
    void PutOn(int cursor, const CBurstCurve &curve, int point);
    void MoveFree(int cursor, int key, int steps);
    int CursorNear(const QPointF &pos) const;
    void DragTo(int cursor, const QPointF &pos);

    // The vertical axis a free cursor's height is read on: Y1 when shown, else Y2, else the
    // axis of the hidden curves.
    QCPAxis *FreeAxis() const;
    CBurstCurve *LockedPlot(int cursor) const;

    CGraphForm &m_form;
    std::function<CBurstCurve *(int row)> m_plotOfRow;
    std::array<Cursor, 2> m_cursor;
    std::vector<CCursorStatsPanel::Source> m_shown;
    QTimer *m_statisticsTimer = nullptr;
    // The cursor the keys move: the one whose settings were used last.
    int m_lastCursor = 0;
    int m_dragging = -1;
};
