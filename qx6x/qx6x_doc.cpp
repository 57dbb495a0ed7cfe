// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/qx6x_doc.h"

#include "common/archive.h"
#include "common/safe_file.h"
#include "qx6x/clipboard.h"
#include "qx6x/qx6x.h"

#include <algorithm>

namespace {

// Searches depth first through the child folders only, since children that are not CRep fail the
// dynamic_cast and are skipped. It returns the depth of the first match, counted from the starting
// depth. For example, a folder inside a folder inside the root is found at 2. When nothing matches
// it returns -1.
int DepthBelow(const CRep &from, const CRep *target, int depth)
{
    if (&from == target)
        return depth;
    for (std::size_t i = 0; i < from.GetCount(); ++i)
        if (const auto *sub = dynamic_cast<const CRep *>(from.GetAt(i)))
            if (int found = DepthBelow(*sub, target, depth + 1); found >= 0)
                return found;
    return -1;
}

}  // namespace

CQX6xDoc::CQX6xDoc() = default;

int CQX6xDoc::AddObserver(Observer observer)
{
    return m_observers.Add(std::move(observer));
}

void CQX6xDoc::RemoveObserver(int id)
{
    m_observers.Remove(id);
}

void CQX6xDoc::UpdateAllViews() const
{
    m_observers.NotifyAll();
}

std::string CQX6xDoc::SaveToBytes() const
{
    ArchiveWriter ar;
    // The root folder is serialized with everything below it, so the saved bytes are the whole
    // document.
    m_root.Serialize(ar);
    return ar.takeBytes();
}

void CQX6xDoc::SaveTo(ArchiveSink sink) const
{
    ArchiveWriter ar(std::move(sink));
    m_root.Serialize(ar);
    ar.finish();
}

void CQX6xDoc::LoadFromBytes(std::string_view bytes)
{
    ArchiveReader ar(bytes);
    LoadFrom(ar);
}

void CQX6xDoc::LoadFrom(ArchiveReader &ar)
{
    // The root is built in a local and moved in only after Serialize returns. A throw therefore
    // leaves m_root and the modified flag untouched.
    CRep root;
    root.Serialize(ar, 0);
    m_root = std::move(root);
    // Right after a load the document matches its file, so it is not modified.
    SetModifiedFlag(false);
}

bool CQX6xDoc::Load(const std::string &path, std::string &error)
{
    InputFile file;
    if (!file.Open(path, error))
        return false;
    // The file is read a slice at a time into the elements, never whole into memory first.
    std::string readFailure;
    // The reader pulls each slice through this lambda. A disk failure keeps its own text in
    // readFailure before it is thrown as ArchiveError, so the catch below can tell a disk failure
    // from bad content.
    ArchiveReader ar(
        [&file, &readFailure](char *into, std::size_t size) {
            std::size_t got = 0;
            if (!file.Read(into, size, got, readFailure))
                throw ArchiveError(readFailure);
            return got;
        },
        file.Size());
    try {
        LoadFrom(ar);
    } catch (const ArchiveError &e) {
        // The disk's own message wins; otherwise the text names the path and what the archive
        // reader rejected.
        error = !readFailure.empty()
                    ? readFailure
                    : "\"" + path + "\" is not a readable QX6x document: " + e.what();
        return false;
    }
    // Views are told only after a successful load; a failed load leaves them showing the old tree.
    UpdateAllViews();
    return true;
}

bool CQX6xDoc::WriteFile(const std::string &path, std::string &error) const
{
    OutputFile file;
    if (!file.Open(path, error))
        return false;
    // The file is written a slice at a time from the elements, never built whole in memory first.
    std::string writeFailure;
    try {
        // As in Load, writeFailure separates a failed disk write from an error raised by the
        // encoding.
        SaveTo([&file, &writeFailure](std::string_view bytes) {
            if (!file.Write(bytes, writeFailure))
                throw ArchiveError(writeFailure);
        });
    } catch (const ArchiveError &e) {
        error = !writeFailure.empty() ? writeFailure : "\"" + path + "\" was not saved: " + e.what();
        return false;
    }
    // Nothing counts as written until Commit succeeds.
    return file.Commit(error);
}

bool CQX6xDoc::Save(const std::string &path, std::string &error)
{
    if (!WriteFile(path, error))
        return false;
    // The modified flag is cleared only once the file is fully written and committed.
    SetModifiedFlag(false);
    return true;
}

int CQX6xDoc::DepthOf(const CRep *folder) const
{
    return DepthBelow(m_root, folder, 0);
}

CRep *CQX6xDoc::NewFolder(CRep &current)
{
    // A folder already at kMaxDepth gets no subfolder. A folder outside this document yields -1
    // and so passes this test.
    if (DepthOf(&current) >= CRep::kMaxDepth)
        return nullptr;
    // The cast relies on Add returning the element it was just given, which is a CRep.
    auto *folder = static_cast<CRep *>(current.Add(std::make_unique<CRep>()));
    SetModifiedFlag();
    UpdateAllViews();
    return folder;
}

CQX6x *CQX6xDoc::NewConfiguration(CRep &current)
{
    auto *config = static_cast<CQX6x *>(current.Add(std::make_unique<CQX6x>()));
    SetModifiedFlag();
    UpdateAllViews();
    return config;
}

bool CQX6xDoc::RemoveElements(const std::vector<const CObjQX6x *> &elements)
{
    std::vector<std::unique_ptr<CObjQX6x>> removed;
    // An element with no parent is skipped. That covers the root and anything not in this
    // document.
    for (const CObjQX6x *element : elements)
        if (CRep *parent = m_root.ParentOf(element))
            if (auto taken = parent->Remove(element))
                removed.push_back(std::move(taken));
    // When nothing was taken out, the flag stays as it was and no view is told.
    if (removed.empty())
        return false;
    SetModifiedFlag();
    UpdateAllViews();
    return true;
}

bool CQX6xDoc::Paste(std::string_view payload, CRep &current, std::string &error)
{
    std::vector<std::unique_ptr<CObjQX6x>> elements;
    try {
        // The whole payload is decoded before anything changes, so a damaged payload adds nothing.
        elements = DecodeClipboardElements(payload);
    } catch (const ArchiveError &e) {
        error = std::string("The clipboard does not hold readable QX6x elements: ") + e.what();
        return false;
    }
    // Every pasted folder is checked before any is added. For example, pasting into a folder at
    // depth 1 a folder whose SubfolderDepth is 2 needs 1 + 1 + 2 = 4 levels, and that must not
    // exceed kMaxDepth.
    const int depth = DepthOf(&current);
    for (const auto &element : elements)
        if (const auto *folder = dynamic_cast<const CRep *>(element.get()))
            if (depth + 1 + folder->SubfolderDepth() > CRep::kMaxDepth) {
                error = "The pasted folders would nest more than " +
                        std::to_string(CRep::kMaxDepth) + " deep.";
                return false;
            }
    current.AddAll(std::move(elements));
    SetModifiedFlag();
    UpdateAllViews();
    return true;
}
