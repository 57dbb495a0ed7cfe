// SPDX-License-Identifier: GPL-3.0-or-later
// CGraphView: the bursts of one folder of a family document plotted against time, with the
// list in which the user picks the curves and their vertical scale, two measuring cursors with
// their read-outs and difference, the scale controls, copy, print and image export.
//
// The view follows the document: every change it hears of re-reads the folder, and a folder
// that has lost its last burst, or is no longer in the document, asks for the window to close.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CBurst;
class CBurstList;
class CCursorStatsPanel;
class CGraphPrintJob;
class CQX6xDoc;
class CRep;
class QCPAxis;
class QCPGraph;
class QCPItemTracer;
class QCPLayer;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QMimeData;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidgetItem;
class QWheelEvent;

class CGraphView : public QWidget {
    Q_OBJECT
public:
    explicit CGraphView(QWidget *parent = nullptr);
    ~CGraphView() override;

    // Plots the bursts of `folder`, which must belong to `document`; the document outlives the
    // view. Emits CloseRequested instead when the folder holds no burst.
    void SetBurstSource(CQX6xDoc &document, CRep *folder);
    CQX6xDoc *Document() const { return m_document; }
    CRep *Folder() const { return m_folder; }

    // Re-reads the folder: every row ticked, on scale 1, and the global view.
    void OnUpdate();

    // The commands of the graph window.
    void OnEditCopy();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnSaveGraphAs();

    // Writes the chart as PNG, SVG or PDF, chosen by the file's suffix, at `size` pixels (the
    // chart's own size when empty); a failure leaves an earlier file as it was.
    bool SaveGraph(const QString &path, QSize size, QString &error);

    // What Copy puts on the clipboard: the chart as SVG and as an image, and as text the list
    // followed by the statistics between the cursors.
    std::unique_ptr<QMimeData> ClipboardData();
    // The list as text: every cell followed by a TAB, each row ended by a line feed.
    QString ListText() const;
    // The pages of Print and Print Preview.
    std::unique_ptr<CGraphPrintJob> MakePrintJob();

    QCustomPlot *Chart() const { return m_chart; }
    CBurstList *List() const { return m_list; }
    // Axis 2 and 3 of the chart: the vertical scales 1 and 2.
    QCPAxis *ScaleAxis(int scale) const;
    // The curve of row `row`.
    QCPGraph *Plot(int row) const;
    // Puts the selected rows of the list on scale 1 or 2, as the buttons beside the list do.
    void SetScaleOfSelection(int scale);
    // Whether scale 1 or 2 follows its curves (false once set by hand or by zooming).
    bool IsAutomatic(int scale) const { return m_scale[scale - 1].automatic; }
    // What was left off the chart, as the line above the chart says it.
    QString SkippedNotice() const;

    // The texts of the read-outs, as the user reads them.
    QString CursorX(int cursor) const;
    QString CursorY(int cursor) const;
    QString DeltaX() const;
    QString DeltaY() const;
    // The lines "Cursor 1: X=...; Y=...", "Cursor 2..." and "Delta..." of the cursors that are on.
    QStringList CursorLines() const;
    // The statistics of the ticked bursts between the cursors, as tab-separated text.
    QString StatisticsText() const;

signals:
    // The folder is gone or holds no burst any more: the window has nothing left to show.
    void CloseRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ScaleControls {
        QCPAxis *axis = nullptr;
        QLabel *label = nullptr;
        QLineEdit *min = nullptr;
        QLineEdit *max = nullptr;
        QPushButton *minMax = nullptr;
        QPushButton *autoScale = nullptr;
        bool automatic = true;
    };
    struct Cursor {
        QCheckBox *on = nullptr;
        QRadioButton *locked = nullptr;
        QRadioButton *free = nullptr;
        QComboBox *plot = nullptr;
        QLabel *xLabel = nullptr;
        QLabel *yLabel = nullptr;
        QLineEdit *x = nullptr;
        QLineEdit *y = nullptr;
        QCPItemTracer *tracer = nullptr;
        // The row whose curve a locked cursor follows (-1: free), and the point it is on.
        int row = -1;
        int point = 0;
        // Where a free cursor stands, on the time axis and on FreeAxis().
        double freeX = 0;
        double freeY = 0;
    };

    void BuildForm();
    QWidget *BuildScaleRow(int scale);
    QWidget *BuildCursorRow(int cursor);
    void SetUpChart();

    // Refresh brings the chart and the controls in line with the list and the cursor settings,
    // and redraws; Reconcile does the same without drawing.
    void Refresh();
    void Reconcile();
    void RefreshCursor(int cursor);
    void ShowCursorReadouts(int cursor);
    void ShowDifference();
    void ShowStatistics();
    void ShowAxisRange(int scale);
    void ReplotCursors();

    void GlobalView();
    void FitAll();
    void AutoX();
    void AutoY(int scale);
    void MinMax(int scale);
    void OnItemChanged(QTreeWidgetItem *item, int column);
    void OnRangeChanged(int scale);

    void OnChartPress(QMouseEvent *event);
    void OnChartMove(QMouseEvent *event);
    void OnChartRelease(QMouseEvent *event);
    void OnChartKey(int key, Qt::KeyboardModifiers modifiers);
    void MoveLockedCursor(int cursor, int key, int steps);
    void MoveFreeCursor(int cursor, int key, int steps);
    int CursorNear(const QPointF &pos) const;
    void DragCursorTo(int cursor, const QPointF &pos);

    // The vertical axis a free cursor's height is read on: Y1 when shown, else Y2, else the
    // axis of the hidden curves.
    QCPAxis *FreeAxis() const;
    QCPGraph *LockedPlot(int cursor) const;
    int NearestPoint(const QCPGraph *plot, double key) const;
    void PlaceCursorsAtEnds();
    bool IsRowTicked(int row) const;
    int RowScale(int row) const;
    void WatchDocument(CQX6xDoc *document);

    CQX6xDoc *m_document = nullptr;
    CRep *m_folder = nullptr;
    int m_observer = 0;

    QCustomPlot *m_chart = nullptr;
    QCPAxis *m_parking = nullptr;
    QCPLayer *m_cursorLayer = nullptr;
    QLabel *m_notice = nullptr;
    CBurstList *m_list = nullptr;
    QPushButton *m_toScale1 = nullptr;
    QPushButton *m_toScale2 = nullptr;
    std::array<ScaleControls, 2> m_scale;
    QPushButton *m_autoX = nullptr;
    QPushButton *m_globalView = nullptr;
    QCheckBox *m_grid = nullptr;
    QCheckBox *m_connect = nullptr;
    std::array<Cursor, 2> m_cursor;
    QLineEdit *m_dx = nullptr;
    QLineEdit *m_dy = nullptr;

    CCursorStatsPanel *m_statistics = nullptr;
    QTimer *m_statisticsTimer = nullptr;

    std::vector<QCPGraph *> m_plots;
    // The burst of each row, as the folder held them at the last update.
    std::vector<const CBurst *> m_bursts;
    // The check mark each row had when last seen, to tell a change of mark from other changes.
    std::vector<bool> m_ticked;
    bool m_bulkUpdate = false;
    // Set while the view itself moves an axis, so that only the user's zooming fixes a scale.
    bool m_settingRanges = false;
    // The time axis follows the shown curves until the user zooms or drags it.
    bool m_timeAutomatic = true;
    int m_lastCursor = 0;
    int m_dragging = -1;
};
