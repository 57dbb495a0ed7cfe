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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void UpdateTitle();
    bool IsLastFrameOfDocument() const;

    CDocument *m_document;
    int m_toolbarId;
};
