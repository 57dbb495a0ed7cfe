#include "graph/graph_frame.h"

#include "framework/commands.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "graph/graph_view.h"

#include <QLayout>
#include <QPointer>

CGraphFrame::CGraphFrame(CDocument *document, QWidget *parent)
    : CMDIChildFrame(document, IDR_GRAPHTYPE, parent), m_view(new CGraphView)
{
    setObjectName(QStringLiteral("CGraphFrame"));
    setWidget(m_view);
    // The window is closed after the document has told all its views, never in the middle.
    connect(m_view, &CGraphView::CloseRequested, this, &QWidget::close, Qt::QueuedConnection);
    setMinimumSize(minimumSizeHint());
    resize(sizeHint().expandedTo(QSize(900, 620)));
}

CGraphFrame *CGraphFrame::NewWindow(CDocTemplate &graphTemplate, CMainFrame &mainFrame)
{
    if (!m_view->Document() || !m_view->Folder())
        return nullptr;
    return OpenGraphWindow(graphTemplate, GetDocument(), *m_view->Document(), m_view->Folder(),
                           mainFrame);
}

CDocTemplate *MakeGraphTemplate(QObject *parent)
{
    return new CDocTemplate(
        IDR_GRAPHTYPE, QStringLiteral("\nGraph"), [] { return nullptr; },
        [](CDocument *document) { return new CGraphFrame(document); }, parent);
}

CGraphFrame *OpenGraphWindow(CDocTemplate &graphTemplate, CDocument *document, CQX6xDoc &family,
                             CRep *folder, CMainFrame &mainFrame)
{
    auto *frame = qobject_cast<CGraphFrame *>(graphTemplate.CreateNewFrame(document, mainFrame));
    if (!frame)
        return nullptr;
    QPointer<CGraphFrame> alive(frame);
    frame->View()->SetBurstSource(family, folder);
    return alive && frame->View()->Folder() ? frame : nullptr;
}
