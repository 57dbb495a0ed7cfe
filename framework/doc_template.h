// SPDX-License-Identifier: GPL-3.0-or-later
// A document template: one kind of document, its file type and the window that shows it.
//
// The template string has the fields of the document kind separated by line feeds: window
// title, document name, file-new name, filter name, filter extension, file type id and file
// type name. A template without file-new name and file type is never offered for "New" nor
// used to open files; it only opens more windows on documents of another template.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CDocument;
class CMainFrame;
class CMDIChildFrame;
class QWidget;

class CDocTemplate : public QObject {
    Q_OBJECT
public:
    using DocumentFactory = std::function<CDocument *()>;
    using FrameFactory = std::function<CMDIChildFrame *(CDocument *)>;

    CDocTemplate(int resourceId, const QString &templateString, DocumentFactory makeDocument,
                 FrameFactory makeFrame, QObject *parent = nullptr);

    int ResourceId() const { return m_resourceId; }
    QString DocName() const { return Field(1); }
    QString FileNewName() const { return Field(2); }
    QString FilterExt() const { return Field(4); }
    QString FileTypeId() const { return Field(5); }
    QString FileTypeName() const { return Field(6); }
    // The filter of the file dialogs; the extension matches in either case.
    QString FileFilter() const;
    bool MatchesFile(const QString &path) const;

    // Opens path into a new document and window; an empty path makes a new, untitled document.
    // Failures are shown to the user and give null.
    CDocument *OpenDocumentFile(const QString &path, CMainFrame &frame);
    // A new, untitled document that fill makes (from what a dialog chose, say) in place of
    // OnNewDocument; null when fill gives false, having told the user why.
    CDocument *OpenNewDocument(CMainFrame &frame, const std::function<bool(CDocument &)> &fill);
    // Another window on an open document.
    CMDIChildFrame *CreateNewFrame(CDocument *document, CMainFrame &frame);

    const std::vector<CDocument *> &Documents() const { return m_documents; }

signals:
    void DocumentOpened(const QString &path);
    void DocumentSaved(const QString &path);

private:
    QString Field(int index) const;
    CDocument *Adopt(CDocument *document, CMainFrame &frame);

    int m_resourceId;
    QStringList m_fields;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    std::vector<CDocument *> m_documents;
    int m_untitledCount = 0;
};
