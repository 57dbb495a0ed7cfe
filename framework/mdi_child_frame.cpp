#include "framework/mdi_child_frame.h"

#include "framework/document.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMdiArea>

CMDIChildFrame::CMDIChildFrame(CDocument *document, int toolbarId, QWidget *parent)
    : QMdiSubWindow(parent), m_document(document), m_toolbarId(toolbarId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's Close command carries the platform's close keys: the same keys on the
    // window menu's own Close would make them ambiguous, and neither would act.
    for (QAction *entry : systemMenu()->actions())
        entry->setShortcuts({});
    connect(document, &CDocument::TitleChanged, this, &CMDIChildFrame::UpdateTitle);
    connect(document, &CDocument::ModifiedChanged, this, &QWidget::setWindowModified);
    UpdateTitle();
}

void CMDIChildFrame::UpdateTitle()
{
    setWindowTitle(m_document->GetTitle() + QStringLiteral("[*]"));
    setWindowModified(m_document->IsModified());
}

bool CMDIChildFrame::IsLastFrameOfDocument() const
{
    if (!mdiArea())
        return true;
    for (QMdiSubWindow *other : mdiArea()->subWindowList())
        if (other != this)
            if (auto *frame = qobject_cast<CMDIChildFrame *>(other);
                frame && frame->m_document == m_document)
                return false;
    return true;
}

void CMDIChildFrame::closeEvent(QCloseEvent *event)
{
    if (!IsLastFrameOfDocument()) {
        event->accept();
        return;
    }
    if (!m_document->SaveModified(this)) {
        event->ignore();
        return;
    }
    event->accept();
    // The document outlives its window's widgets, which may still be asked about it while
    // the window goes away.
    connect(this, &QObject::destroyed, m_document, &QObject::deleteLater);
}
