// SPDX-License-Identifier: GPL-3.0-or-later
// CGraphFrame: the window of a graph view inside the main window. It closes itself once its
// folder has no burst left or is gone, and opens more windows on the same folder.
#pragma once

#include "framework/mdi_child_frame.h"

#include <QPointer>

class CDocTemplate;
class CGraphView;
class CMainFrame;
class CQX6xDoc;
class CRep;
class QMenu;

class CGraphFrame : public CMDIChildFrame {
    Q_OBJECT
public:
    enum : int { ID_SAVE_GRAPH_AS = 32840 };

    explicit CGraphFrame(CDocument *document, QWidget *parent = nullptr);

    CGraphView *View() const { return m_view; }

    // "&New window": another graph window on the same document and folder.
    CGraphFrame *NewWindow(CDocTemplate &graphTemplate, CMainFrame &mainFrame);

    // Copy, Print, Print Preview, "Save graph as..." and "New window" besides the document's
    // Close, Save and Save As.
    bool IsCommandEnabled(int id) const override;
    void RunCommand(int id) override;

    // The menu of the chart: Copy, Print, Print Preview and "Save graph as...". Null while the
    // window is not in a main window.
    QMenu *ChartMenu();

private:
    friend CGraphFrame *OpenGraphWindow(CDocTemplate &, CDocument *, CQX6xDoc &, CRep *,
                                        CMainFrame &);

    CGraphView *m_view;
    // Where "New window" opens its window.
    QPointer<CDocTemplate> m_template;
    QPointer<CMainFrame> m_mainFrame;
    QMenu *m_chartMenu = nullptr;
};

// The template of the graph windows: it opens windows on documents of the family template and
// is never offered for New or Open.
CDocTemplate *MakeGraphTemplate(QObject *parent);

// Opens a graph window on `folder`, one of the folders of `family`, the data of `document`.
// Null when the folder holds no burst.
CGraphFrame *OpenGraphWindow(CDocTemplate &graphTemplate, CDocument *document, CQX6xDoc &family,
                             CRep *folder, CMainFrame &mainFrame);
