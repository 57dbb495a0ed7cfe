// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_document.h"

#include "common/codepage.h"
#include "qx6x/obj_qx6x.h"

// The core reports every change of its modified flag, and this signal passes it on to the frames'
// titles and to the commands' states.
CQX6xDocument::CQX6xDocument(QObject *parent) : CDocument(parent)
{
    m_doc.SetModifiedListener([this](bool modified) { emit ModifiedChanged(modified); });
}

// On failure the core's reason becomes the error text; on success error is left as it was.
bool CQX6xDocument::OnOpenDocument(const QString &path, QString &error)
{
    std::string why;
    if (!m_doc.Load(path.toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

// As for opening: the core's reason is passed on only when saving fails.
bool CQX6xDocument::OnSaveDocument(const QString &path, QString &error)
{
    std::string why;
    if (!m_doc.Save(path.toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

void CQX6xDocument::Changed()
{
    m_doc.SetModifiedFlag();
    m_doc.UpdateAllViews();
}

// The text is converted to Cp1252 before the comparison, so a text that converts to the current
// name is no change and leaves the document unmarked. A null element is ignored.
void CQX6xDocument::RenameElement(CObjQX6x *element, const QString &text)
{
    if (!element || text.isEmpty())
        return;
    std::string name = Utf8ToCp1252(text.toStdString());
    if (name == element->name)
        return;
    element->name = std::move(name);
    Changed();
}

// The core's container is built from the whole list before the call.
bool CQX6xDocument::RemoveElements(const std::vector<CObjQX6x *> &elements)
{
    return m_doc.RemoveElements({elements.begin(), elements.end()});
}
