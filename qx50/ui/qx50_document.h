// The single-channel document of the program: a CQX50Doc in the document/view layer, filled
// from the instrument memory when it is created after the memory dialog.
#pragma once

#include "app/doc_view/document.h"
#include "qx50/document.h"

class CQX50Document : public CDocument {
    Q_OBJECT
public:
    explicit CQX50Document(QObject *parent = nullptr);
    ~CQX50Document() override;

    CQX50Doc &Doc() { return m_doc; }
    const CQX50Doc &Doc() const { return m_doc; }

    // Reads the objects the memory dialog chose (an empty document holds "New Object"). The
    // application's two selection tables are cleared whatever the outcome, so that a later
    // plain New never reads again.
    bool OnNewDocument() override;
    bool OnOpenDocument(const QString &path, QString &error) override;
    bool OnSaveDocument(const QString &path, QString &error) override;

    // "Export...": the text export under a name the user chooses.
    void OnFileExport(QWidget *parent);

private:
    CQX50Doc m_doc;
    int m_viewId;
};
