// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/mdi_child_frame.h"

#include "framework/commands.h"
#include "framework/document.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMdiArea>
#include <QPointer>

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

void CMDIChildFrame::SetTitleSuffix(const QString &suffix)
{
    m_titleSuffix = suffix;
    UpdateTitle();
}

void CMDIChildFrame::UpdateTitle()
{
    setWindowTitle(m_document->GetTitle() + m_titleSuffix + QStringLiteral("[*]"));
    setWindowModified(m_document->IsModified());
}

QList<CMDIChildFrame *> CMDIChildFrame::FramesOfDocument() const
{
    QList<CMDIChildFrame *> frames;
    if (!mdiArea())
        return frames;
    for (QMdiSubWindow *window : mdiArea()->subWindowList())
        if (auto *frame = qobject_cast<CMDIChildFrame *>(window);
            frame && frame->m_document == m_document)
            frames.push_back(frame);
    return frames;
}

bool CMDIChildFrame::IsLastFrameOfDocument() const
{
    for (const CMDIChildFrame *frame : FramesOfDocument())
        if (frame != this)
            return false;
    return true;
}

bool CMDIChildFrame::IsCommandEnabled(int id) const
{
    return id == ID_FILE_CLOSE || id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS;
}

void CMDIChildFrame::RunCommand(int id)
{
    switch (id) {
    case ID_FILE_CLOSE: CloseDocument(); break;
    case ID_FILE_SAVE: m_document->DoFileSave(this); break;
    case ID_FILE_SAVE_AS: m_document->DoSave(this, QString()); break;
    default: break;
    }
}

bool CMDIChildFrame::CloseDocument()
{
    if (!m_document->SaveModified(this))
        return false;
    QList<QPointer<CMDIChildFrame>> others;
    for (CMDIChildFrame *frame : FramesOfDocument()) {
        frame->m_documentClosing = true;
        if (frame != this)
            others.push_back(frame);
    }
    for (const QPointer<CMDIChildFrame> &frame : others)
        if (frame)
            frame->close();
    // This window goes last and takes the document with it.
    connect(this, &QObject::destroyed, m_document, &QObject::deleteLater);
    close();
    return true;
}

void CMDIChildFrame::closeEvent(QCloseEvent *event)
{
    if (m_documentClosing || !IsLastFrameOfDocument()) {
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
