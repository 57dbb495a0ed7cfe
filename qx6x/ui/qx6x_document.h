// SPDX-License-Identifier: GPL-3.0-or-later
// The family document of the program: a CQX6xDoc in the document/view layer. The modified flag
// is the core's, so that a change made through the core (a burst read, a paste) marks the
// window as one made here does, and the title's " *" and the question on closing follow it.
#pragma once

#include "framework/document.h"
#include "qx6x/qx6x_doc.h"

#include <vector>

class CObjQX6x;

class CQX6xDocument : public CDocument {
    Q_OBJECT
public:
    explicit CQX6xDocument(QObject *parent = nullptr);

    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { m_doc.SetModifiedFlag(modified); }

    CQX6xDoc &Doc() { return m_doc; }
    const CQX6xDoc &Doc() const { return m_doc; }

    bool OnOpenDocument(const QString &path, QString &error) override;
    bool OnSaveDocument(const QString &path, QString &error) override;

    // Marks the document modified and updates every view.
    void Changed();
    // Names the element `text` (not made unique). A rename is a change of the document like any
    // other: without the mark, closing would lose it without a question. Nothing happens for an
    // empty text or the name the element has.
    void RenameElement(CObjQX6x *element, const QString &text);
    // Removes the elements as CQX6xDoc::RemoveElements does.
    bool RemoveElements(const std::vector<CObjQX6x *> &elements);

private:
    CQX6xDoc m_doc;
};
