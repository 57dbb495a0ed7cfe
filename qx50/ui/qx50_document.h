// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel document of the program: a CQX50Doc in the document/view layer, filled
// from the instrument memory when it is made from the memory dialog's choice. The modified flag
// is the core's; the title and the question on closing follow it.
#pragma once

#include "framework/document.h"
#include "qx50/document.h"

class CServices;
struct MemoryChoice;

class CQX50Document : public CDocument {
    Q_OBJECT
public:
    explicit CQX50Document(CServices &services, QObject *parent = nullptr);

    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { m_doc.SetModifiedFlag(modified); }

    CServices &Services() const { return m_services; }
    CQX50Doc &Doc() { return m_doc; }
    const CQX50Doc &Doc() const { return m_doc; }

    // An empty document holds "New Object".
    bool OnNewDocument() override;
    // Reads the objects the memory dialog chose; false when nothing is to be kept (the user has
    // been told why). A document that holds objects asks for its file name once it is shown.
    bool ReadFromMemory(const MemoryChoice &choice);
    bool OnOpenDocument(const QString &path, QString &error) override;
    bool OnSaveDocument(const QString &path, QString &error) override;

    // "Export...": the text export under a name the user chooses.
    void OnFileExport(QWidget *parent);

private:
    void AddNewObject();

    CServices &m_services;
    CQX50Doc m_doc;
};
