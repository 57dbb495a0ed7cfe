// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/doc_template.h"

#include "framework/document.h"
#include "framework/mainframe.h"
#include "framework/mdi_child_frame.h"
#include "framework/message_box.h"

#include <QFileInfo>
#include <QMdiArea>
#include <algorithm>

// The string is split on line feeds as it is. Missing trailing fields come back empty through
// Field, which is what makes a template without file fields a window-only one.
CDocTemplate::CDocTemplate(int resourceId, const QString &templateString,
                           DocumentFactory makeDocument, FrameFactory makeFrame, QObject *parent)
    : QObject(parent), m_resourceId(resourceId), m_fields(templateString.split(u'\n')),
      m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame))
{
}

QString CDocTemplate::Field(int index) const
{
    // An index past the last field gives an empty string rather than failing.
    return index < m_fields.size() ? m_fields[index] : QString();
}

QString CDocTemplate::FileFilter() const
{
    const QString ext = FilterExt();
    if (ext.isEmpty())
        return {};
    // Any parenthesised part already in the filter name is dropped before the extension is added
    // in both cases. For example, "QX50 Files (*.d50)" with ".d50" becomes "QX50 Files (*.d50
    // *.D50)". A name that starts with '(' (paren 0) is kept whole.
    QString name = Field(3);
    const qsizetype paren = name.indexOf(u'(');
    if (paren > 0)
        name = name.left(paren).trimmed();
    return QStringLiteral("%1 (*%2 *%3)").arg(name, ext.toLower(), ext.toUpper());
}

bool CDocTemplate::MatchesFile(const QString &path) const
{
    const QString ext = FilterExt();
    // Matching is by the path's ending only, in any case. A template without an extension matches
    // nothing.
    return !ext.isEmpty() && path.endsWith(ext, Qt::CaseInsensitive);
}

CDocument *CDocTemplate::OpenDocumentFile(const QString &path, CMainFrame &frame)
{
    // An empty path goes the untitled way, with OnNewDocument filling the document.
    if (path.isEmpty())
        return OpenNewDocument(frame, [](CDocument &document) { return document.OnNewDocument(); });
    CDocument *document = m_makeDocument();
    // The document gets its parent and template before OnOpenDocument runs, so it has its template
    // while reading.
    document->setParent(this);
    document->SetDocTemplate(this);
    QString error;
    if (!document->OnOpenDocument(path, error)) {
        // The failed document is deleted before it enters m_documents or gets a window, so nothing
        // is left referring to it.
        delete document;
        // A file that could be read but not understood: the user needs to know that, not where
        // the reading stopped, which is there for whoever looks into the file.
        const QFileInfo file(path);
        // A file that exists and is readable but did not load gets a general text, with the
        // reader's error passed along as extra text. A missing or unreadable file shows the error
        // alone.
        if (file.isFile() && file.isReadable())
            ShowMessage(&frame,
                        {0,
                         tr("\"%1\" cannot be opened: it is not a %2 document, or it is damaged.")
                             .arg(file.fileName(), DocName()),
                         QMessageBox::Warning, QMessageBox::Ok, QString(), QMessageBox::NoButton,
                         error});
        else
            MessageBoxText(&frame, error, 0, QMessageBox::Warning);
        return nullptr;
    }
    // Path and title are set only after a successful read. The recent list hears of the file
    // before the window opens.
    document->SetPathName(path);
    emit DocumentOpened(QFileInfo(path).absoluteFilePath());
    return Adopt(document, frame);
}

CDocument *CDocTemplate::OpenNewDocument(CMainFrame &frame,
                                         const std::function<bool(CDocument &)> &fill)
{
    CDocument *document = m_makeDocument();
    document->setParent(this);
    document->SetDocTemplate(this);
    // The counter grows with every attempt, even when fill then fails, so an untitled number is
    // never reused within this template: the name plus 1, then plus 2.
    document->SetTitle(DocName() + QString::number(++m_untitledCount));
    if (!fill(*document)) {
        delete document;
        return nullptr;
    }
    return Adopt(document, frame);
}

CDocument *CDocTemplate::Adopt(CDocument *document, CMainFrame &frame)
{
    m_documents.push_back(document);
    // The list forgets a document as it is destroyed, so Documents() and SaveAllModified see only
    // live documents.
    connect(document, &QObject::destroyed, this, [this, document] {
        m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), document),
                          m_documents.end());
    });
    CreateNewFrame(document, frame);
    return document;
}

CMDIChildFrame *CDocTemplate::CreateNewFrame(CDocument *document, CMainFrame &frame)
{
    CMDIChildFrame *child = m_makeFrame(document);
    // A new window joins the others as they are shown: maximised when they are, or when the
    // last one closed was.
    const bool maximised = frame.NewChildMaximised();
    frame.MdiArea()->addSubWindow(child);
    connect(child, &QWidget::windowTitleChanged, &frame, &CMainFrame::UpdateTitle);
    connect(child, &QMdiSubWindow::windowStateChanged, &frame, &CMainFrame::UpdateTitle);
    // Each change of a child's maximised state is remembered by the frame, so the next new child
    // follows it.
    connect(child, &QMdiSubWindow::windowStateChanged, &frame,
            [&frame](Qt::WindowStates, Qt::WindowStates now) {
                frame.RememberChildState(now.testFlag(Qt::WindowMaximized));
            });
    connect(document, &CDocument::ModifiedChanged, &frame, &CMainFrame::UpdateTitle);
    // A window closed may have been the one that kept another in sight.
    connect(child, &QObject::destroyed, &frame, &CMainFrame::KeepSubWindowsVisible,
            Qt::QueuedConnection);
    if (maximised)
        child->showMaximized();
    else
        child->show();
    // Runs after show, once the new window has its place in the area.
    frame.KeepSubWindowsVisible();
    return child;
}
