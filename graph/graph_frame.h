// CGraphFrame: the window of a graph view inside the main window. It closes itself once its
// folder has no burst left or is gone, and opens more windows on the same folder.
#pragma once

#include "framework/mdi_child_frame.h"

class CDocTemplate;
class CGraphView;
class CMainFrame;
class CQX6xDoc;
class CRep;

class CGraphFrame : public CMDIChildFrame {
    Q_OBJECT
public:
    explicit CGraphFrame(CDocument *document, QWidget *parent = nullptr);

    CGraphView *View() const { return m_view; }

    // "&New window": another graph window on the same document and folder.
    CGraphFrame *NewWindow(CDocTemplate &graphTemplate, CMainFrame &mainFrame);

private:
    CGraphView *m_view;
};

// The template of the graph windows: it opens windows on documents of the family template and
// is never offered for New or Open.
CDocTemplate *MakeGraphTemplate(QObject *parent);

// Opens a graph window on `folder`, one of the folders of `family`, the data of `document`.
// Null when the folder holds no burst.
CGraphFrame *OpenGraphWindow(CDocTemplate &graphTemplate, CDocument *document, CQX6xDoc &family,
                             CRep *folder, CMainFrame &mainFrame);
