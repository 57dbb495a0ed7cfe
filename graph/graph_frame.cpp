// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_frame.h"

#include "framework/commands.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/mainframe.h"
#include "graph/graph_view.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <qcustomplot.h>

namespace {

// "Save graph as..." in the File menu, after Save As when the family windows put it there.
void AddSaveGraphAs(CMainFrame &mainFrame)
{
    // The action is made once per main window, so a second graph window finds it and leaves the
    // File menu as it is, with no second entry.
    if (mainFrame.HasAction(CGraphFrame::ID_SAVE_GRAPH_AS))
        return;
    QAction *action = mainFrame.RouteToActiveWindow(CGraphFrame::ID_SAVE_GRAPH_AS);
    action->setText(QObject::tr("Save &graph as..."));
    action->setStatusTip(QObject::tr("Save the graph as a PNG image, an SVG drawing or a PDF"));
    action->setWhatsThis(action->statusTip());
    QMenu *file = mainFrame.FileMenu();
    const QList<QAction *> entries = file->actions();
    // -1 when the main window has no Save As action, and also when that action is not in the File
    // menu, since indexOf then finds nothing.
    const qsizetype saveAs =
        mainFrame.HasAction(ID_FILE_SAVE_AS) ? entries.indexOf(mainFrame.Action(ID_FILE_SAVE_AS))
                                             : -1;
    // Inserting before the entry that follows Save As puts the new entry right after it. For
    // example, with [New, Open, Save, Save As, Print] Save As is at 3 and the entry goes before
    // Print. When Save As is missing or last, it goes before Print Setup instead.
    QAction *before = saveAs >= 0 && saveAs + 1 < entries.size()
                          ? entries[saveAs + 1]
                          : mainFrame.Action(ID_FILE_PRINT_SETUP);
    file->insertAction(before, action);
}

}  // namespace

CGraphFrame::CGraphFrame(CDocument *document, QWidget *parent)
    : CMDIChildFrame(document, IDR_GRAPHTYPE, parent), m_view(new CGraphView)
{
    setObjectName(QStringLiteral("CGraphFrame"));
    setWidget(m_view);
    // The window is closed after the document has told all its views, never in the middle.
    connect(m_view, &CGraphView::CloseRequested, this, &QWidget::close, Qt::QueuedConnection);
    SetTitleSuffix(tr(" - Graph"));
    // The chart's menu holds the main window's own entries, so that they act on this window
    // and read as they do in the File and Edit menus.
    m_view->Chart()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Until OpenGraphWindow has set the main window, ChartMenu is null and a right click shows
    // nothing.
    connect(m_view->Chart(), &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        if (QMenu *menu = ChartMenu())
            menu->popup(m_view->Chart()->mapToGlobal(at));
    });
    setMinimumSize(minimumSizeHint());
    // The window opens at least 900 x 620, or larger when its layout asks for more.
    resize(sizeHint().expandedTo(QSize(900, 620)));
}

CGraphFrame *CGraphFrame::NewWindow(CDocTemplate &graphTemplate, CMainFrame &mainFrame)
{
    // The view drops its folder and document once the folder is gone or empty, and then no window
    // is opened.
    if (!m_view->Document() || !m_view->Folder())
        return nullptr;
    return OpenGraphWindow(graphTemplate, GetDocument(), *m_view->Document(), m_view->Folder(),
                           mainFrame);
}

QMenu *CGraphFrame::ChartMenu()
{
    if (!m_mainFrame)
        return nullptr;
    // The menu is built on first use and kept; it holds the main window's own actions rather than
    // copies, so their texts and enabled states are shared.
    if (!m_chartMenu) {
        m_chartMenu = new QMenu(this);
        for (int id : {int(ID_EDIT_COPY), int(ID_FILE_PRINT), int(ID_FILE_PRINT_PREVIEW),
                       int(ID_SAVE_GRAPH_AS)})
            m_chartMenu->addAction(m_mainFrame->Action(id));
    }
    // Routed states are refreshed each time the menu is about to show, so its entries reflect this
    // window.
    m_mainFrame->UpdateRoutedCommands();
    return m_chartMenu;
}

bool CGraphFrame::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_COPY:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_SAVE_GRAPH_AS: return true;
    // Both pointers are set only by OpenGraphWindow, and as QPointers they turn null if the
    // template or main window is destroyed.
    case ID_WINDOW_NEW: return m_template && m_mainFrame;
    default: return CMDIChildFrame::IsCommandEnabled(id);
    }
}

void CGraphFrame::RunCommand(int id)
{
    switch (id) {
    case ID_EDIT_COPY: m_view->OnEditCopy(); break;
    case ID_FILE_PRINT: m_view->OnFilePrint(); break;
    case ID_FILE_PRINT_PREVIEW: m_view->OnFilePrintPreview(); break;
    case ID_SAVE_GRAPH_AS: m_view->OnSaveGraphAs(); break;
    case ID_WINDOW_NEW:
        // Checked again here because a command can arrive without passing through
        // IsCommandEnabled.
        if (m_template && m_mainFrame)
            NewWindow(*m_template, *m_mainFrame);
        break;
    default: CMDIChildFrame::RunCommand(id); break;
    }
}

CDocTemplate *MakeGraphTemplate(QObject *parent)
{
    // The document factory returns null, so this template makes no documents of its own; its
    // frames are always created on an existing document.
    return new CDocTemplate(
        IDR_GRAPHTYPE, QStringLiteral("\nGraph"), [] { return nullptr; },
        [](CDocument *document) { return new CGraphFrame(document); }, parent);
}

CGraphFrame *OpenGraphWindow(CDocTemplate &graphTemplate, CDocument *document, CQX6xDoc &family,
                             CRep *folder, CMainFrame &mainFrame)
{
    // The menu entry exists before the frame does, so the chart menu built later can find it.
    AddSaveGraphAs(mainFrame);
    auto *frame = qobject_cast<CGraphFrame *>(graphTemplate.CreateNewFrame(document, mainFrame));
    if (!frame)
        return nullptr;
    frame->m_template = &graphTemplate;
    frame->m_mainFrame = &mainFrame;
    // The routed commands are refreshed now that the frame knows its template and main window,
    // which enables "New window".
    mainFrame.UpdateRoutedCommands();
    // SetBurstSource runs the view's update. For a folder that is gone or empty, that update
    // clears the folder and queues the window's close, so null is returned. The QPointer also
    // covers the frame being destroyed during the call.
    QPointer<CGraphFrame> alive(frame);
    frame->View()->SetBurstSource(family, folder);
    return alive && frame->View()->Folder() ? frame : nullptr;
}
