// SPDX-License-Identifier: GPL-3.0-or-later
// The family document: one root folder ("Folders Root" when new) holding configurations,
// bursts and folders; its ".qx6" file is the root folder in the object archive encoding.
// Views register a callback to hear of every change; the window's document hears of every
// change of the modified flag.
#pragma once

#include "common/archive.h"
#include "common/modified_flag.h"
#include "common/observer_list.h"
#include "qx6x/rep.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CQX6x;

class CQX6xDoc {
public:
    using Observer = ObserverList::Observer;

    CQX6xDoc();

    CRep &Root() { return m_root; }
    const CRep &Root() const { return m_root; }

    bool IsModified() const { return m_modified.Get(); }
    void SetModifiedFlag(bool modified = true) { m_modified.Set(modified); }
    // Called with the flag's new state each time it changes.
    void SetModifiedListener(std::function<void(bool)> listener)
    {
        m_modified.SetListener(std::move(listener));
    }

    int AddObserver(Observer observer);
    void RemoveObserver(int id);
    void UpdateAllViews() const;

    // The file's bytes; a load replaces the root only when the whole file was read.
    std::string SaveToBytes() const;
    // The same bytes handed to `sink` a slice at a time. Throws ArchiveError, or what `sink`
    // throws.
    void SaveTo(ArchiveSink sink) const;
    void LoadFromBytes(std::string_view bytes);  // throws ArchiveError
    // Both name the file and the cause in `error` on failure, and leave the document (and,
    // for a save, the file on disk) as it was.
    bool Load(const std::string &path, std::string &error);
    bool Save(const std::string &path, std::string &error);
    // Save without clearing the modified flag: a copy written elsewhere.
    bool WriteFile(const std::string &path, std::string &error) const;

    // True for the root and every folder below it.
    bool Contains(const CRep *folder) const { return folder == &m_root || m_root.Contains(folder); }
    // The folder holding `element`, null for the root or an element not in this document.
    CRep *ParentOf(const CObjQX6x *element) { return m_root.ParentOf(element); }
    // Levels from the root to `folder` (0 for the root), -1 when not in this document.
    int DepthOf(const CRep *folder) const;

    // Each returns the new element, or null when the folder is already at the deepest
    // level a document may hold (new folder only).
    CRep *NewFolder(CRep &current);
    CQX6x *NewConfiguration(CRep &current);

    // Takes the elements out of their folders, lets every view forget them, and only then
    // destroys them, so that no view is left holding an element that is gone. The root is
    // never removed. True when any element went.
    bool RemoveElements(const std::vector<const CObjQX6x *> &elements);

    // Adds each element of a "CF_CQX6X" payload to `current` with the naming rule.
    // Nothing is added when the payload is damaged or its folders would nest too deep.
    bool Paste(std::string_view payload, CRep &current, std::string &error);

private:
    void LoadFrom(ArchiveReader &ar);  // throws ArchiveError

    CRep m_root{"Folders Root"};
    ModifiedFlag m_modified;
    ObserverList m_observers;
};
