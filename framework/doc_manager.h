// SPDX-License-Identifier: GPL-3.0-or-later
// The registered document templates and the commands that go through them: new, open,
// the recent files, and the save prompts before the program ends.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "framework/doc_template.h"
#include "framework/recent_file_list.h"

class CMainFrame;

class CDocManager : public QObject {
    Q_OBJECT
public:
    // company and application name the settings that keep the recent files.
    CDocManager(const QString &company, const QString &application, QObject *parent = nullptr);

    void AddDocTemplate(CDocTemplate *docTemplate);
    const std::vector<CDocTemplate *> &Templates() const { return m_templates; }
    // The templates that create documents and open files (not those that only add windows).
    std::vector<CDocTemplate *> FileTemplates() const;

    CRecentFileList &RecentFiles() { return m_recent; }

    // A new, empty document of the first file template; null when there is none.
    CDocument *OnFileNew(CMainFrame &frame);
    // Asks for a file and opens it.
    void OnFileOpen(CMainFrame &frame);
    // Opens path, or brings up its window when it is open already. Failures are shown and
    // a recent entry that failed is dropped.
    CDocument *OpenDocumentFile(const QString &path, CMainFrame &frame);

    // Offers to save every modified document; false when the user cancelled.
    bool SaveAllModified(QWidget *parent);

    // Given a file that no template of this run opens, before it is refused; returns true when
    // it dealt with the file itself (a document of the other instrument kind).
    using ForeignFileHandler = std::function<bool(const QString &path)>;
    void SetForeignFileHandler(ForeignFileHandler handler) { m_foreignFile = std::move(handler); }

private:
    std::vector<CDocTemplate *> m_templates;
    ForeignFileHandler m_foreignFile;
    CRecentFileList m_recent;
};
