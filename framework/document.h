// SPDX-License-Identifier: GPL-3.0-or-later
// A document: what a file holds while it is open, with its path, title and modified flag.
#pragma once

#include <QObject>
#include <QString>

class CDocTemplate;
class QWidget;

class CDocument : public QObject {
    Q_OBJECT
public:
    explicit CDocument(QObject *parent = nullptr) : QObject(parent) {}

    CDocTemplate *GetDocTemplate() const { return m_template; }
    void SetDocTemplate(CDocTemplate *docTemplate) { m_template = docTemplate; }

    QString GetPathName() const { return m_path; }
    void SetPathName(const QString &path);
    QString GetTitle() const { return m_title; }
    void SetTitle(const QString &title);

    // Changes not saved yet. A document whose core keeps this flag answers from its core, and
    // emits ModifiedChanged when the core's flag changes, so that one flag is kept, not two.
    virtual bool IsModified() const { return m_modified; }
    virtual void SetModifiedFlag(bool modified = true);

    // Fills a new, empty document.
    virtual bool OnNewDocument() { return true; }
    // Read and write the document's file; on failure error receives the text shown to the user.
    virtual bool OnOpenDocument(const QString &path, QString &error) = 0;
    virtual bool OnSaveDocument(const QString &path, QString &error) = 0;

    // Saves under the current path, asking for one when the document has none.
    bool DoFileSave(QWidget *parent);
    // Saves under path; an empty path asks the user for one. Errors are shown.
    bool DoSave(QWidget *parent, const QString &path);
    // Before the document closes: offers to save changes. False when the user cancels
    // or the save fails, so that nothing is closed.
    bool SaveModified(QWidget *parent);

signals:
    void TitleChanged(const QString &title);
    void ModifiedChanged(bool modified);

private:
    CDocTemplate *m_template = nullptr;
    QString m_path;
    QString m_title;
    bool m_modified = false;
};
