// SPDX-License-Identifier: GPL-3.0-or-later
// The family document of the program: a CQX6xDoc in the document/view layer. Every change made
// through the views goes through here, so that the modified flag, the title's " *" and every
// view follow it.
#pragma once

#include "framework/document.h"
#include "qx6x/qx6x_doc.h"

#include <vector>

class CObjQX6x;

class CQX6xDocument : public CDocument {
    Q_OBJECT
public:
    explicit CQX6xDocument(QObject *parent = nullptr);
    ~CQX6xDocument() override;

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
    // Takes the elements out of their folders, lets every view forget them, and only then
    // destroys them, so that no view is left holding an element that is gone. The root is
    // never removed. True when any element went.
    bool RemoveElements(const std::vector<CObjQX6x *> &elements);

private:
    CQX6xDoc m_doc;
    int m_observer;
};
