// SPDX-License-Identifier: GPL-3.0-or-later
// CGraphView: the bursts of one folder of a family document plotted against time, with the
// list in which the user picks the curves and their vertical scale. It wires the parts of the
// window: the form (graph_form), the curves and their points (graph_curves), the scales
// (graph_scales), the two measuring cursors (graph_cursors) and copy, print and image export
// (graph_export).
//
// The view follows the document: every change it hears of re-reads the folder (the points of
// bursts already plotted are kept), and a folder that has lost its last burst, or is no longer
// in the document, asks for the window to close.
#pragma once

#include "graph/cursor_stats_panel.h"

#include <QWidget>
#include <memory>
#include <vector>

class CBurstList;
class CGraphCurves;
class CGraphCursors;
class CGraphExport;
class CGraphForm;
class CGraphPrintJob;
class CGraphScales;
class CQX6xDoc;
class CRep;
class QCPAxis;
class QCPGraph;
class QCustomPlot;
class QMimeData;
class QTreeWidgetItem;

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

    QCustomPlot *Chart() const;
    CBurstList *List() const;
    // Axis 2 and 3 of the chart: the vertical scales 1 and 2.
    QCPAxis *ScaleAxis(int scale) const;
    // The curve of row `row`.
    QCPGraph *Plot(int row) const;
    // Puts the selected rows of the list on scale 1 or 2, as the buttons beside the list do.
    void SetScaleOfSelection(int scale);
    // Whether scale 1 or 2 follows its curves (false once set by hand or by zooming).
    bool IsAutomatic(int scale) const;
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
    void WatchDocument(CQX6xDoc *document);
    void FillList();
    // Brings the chart and the controls in line with the list and the cursor settings, and
    // draws the chart.
    void Refresh();
    // Shows, hides and puts on their axes the curves as the list says, fits the axes that
    // follow their curves and gives the curves shown.
    std::vector<CCursorStatsPanel::Source> PlaceCurves();
    void Draw();
    void OnItemChanged(QTreeWidgetItem *item, int column);
    bool IsRowTicked(int row) const;
    int RowScale(int row) const;

    CQX6xDoc *m_document = nullptr;
    CRep *m_folder = nullptr;
    int m_observer = 0;

    // Members go before the QWidget base deletes the widgets these parts act on.
    std::unique_ptr<CGraphForm> m_form;
    std::unique_ptr<CGraphCurves> m_curves;
    std::unique_ptr<CGraphScales> m_scales;
    std::unique_ptr<CGraphCursors> m_cursors;
    std::unique_ptr<CGraphExport> m_export;

    // The check mark each row had when last seen, to tell a change of mark from other changes.
    std::vector<bool> m_ticked;
    // Set while the view itself changes the list, so that it does not hear its own changes.
    bool m_bulkUpdate = false;
    // The chart changed while it was not on screen, and has not been drawn since.
    bool m_drawWhenShown = false;
};
