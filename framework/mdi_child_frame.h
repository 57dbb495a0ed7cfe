// SPDX-License-Identifier: GPL-3.0-or-later
// A document window inside the main window's MDI area.
//
// It shows its document's title, brings its toolbar while active, and asks to save the
// document's changes when it is the document's last window; the document goes with it.
#pragma once

#include <QMdiSubWindow>

class CDocument;

class CMDIChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CMDIChildFrame(CDocument *document, int toolbarId, QWidget *parent = nullptr);

    CDocument *GetDocument() const { return m_document; }
    int ToolbarId() const { return m_toolbarId; }

    // The main window's commands as this window carries them out: Close, Save and Save As act
    // on the document; a kind of window adds the commands of its own.
    virtual bool IsCommandEnabled(int id) const;
    virtual void RunCommand(int id);

    // Closes the document: offers once to save its changes, then closes all its windows.
    // False when the user kept it open.
    bool CloseDocument();

protected:
    void closeEvent(QCloseEvent *event) override;
    // What follows the document's title in this window's title, such as " - Graph".
    void SetTitleSuffix(const QString &suffix);

private:
    void UpdateTitle();
    bool IsLastFrameOfDocument() const;
    QList<CMDIChildFrame *> FramesOfDocument() const;

    CDocument *m_document;
    int m_toolbarId;
    QString m_titleSuffix;
    // Set once the user has answered for the whole document, so that its windows go quietly.
    bool m_documentClosing = false;
};
