// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of a family document: it owns its elements (configurations, bursts and
// folders) in the user's order, and gives each added element a name unique within it.
#pragma once

#include "qx6x/obj_qx6x.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CBurst;

class CRep : public CObjQX6x {
public:
    static constexpr std::string_view kClassName = "CRep";
    // Folders below the root, counted from it, that a document may hold.
    static constexpr int kMaxDepth = 256;

    CRep() { name = "New folder"; }
    explicit CRep(std::string folderName) { name = std::move(folderName); }

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter &ar) const override;
    void Serialize(ArchiveReader &ar, int depth) override;

    std::string GetTypeName() const override { return "Folder"; }
    std::string GetSummary() const override { return "Folder"; }
    int GetImageIndex(bool selected) const override { return selected ? 1 : 0; }
    // The descriptions of the configurations directly in the folder, then those of its
    // bursts, each followed by an empty line; sub-folders are not entered.
    std::string GetDescription(InstrumentType instrument) const override;

    std::size_t GetCount() const { return m_elements.size(); }
    CObjQX6x *GetAt(std::size_t i) const { return m_elements.at(i).get(); }

    // Adds with the naming of the element's class: "Cnf" from 1 for a configuration,
    // "Salve " from 0 for a burst, no prefix from 1 for a folder.
    CObjQX6x *Add(std::unique_ptr<CObjQX6x> element);
    // An unnamed element gets the prefix and a number above every number already used
    // after that prefix (at least `firstNumber`); then "-1", "-2"... are appended until
    // the name differs from every name in the folder, without regard to letter case.
    CObjQX6x *AddNamed(std::unique_ptr<CObjQX6x> element, std::string_view prefix, int firstNumber);
    // Adds every element as Add does, in order, in time that grows with the number of
    // elements rather than its square (a pasted payload may hold very many).
    void AddAll(std::vector<std::unique_ptr<CObjQX6x>> elements);

    int IndexOf(const CObjQX6x *element) const;
    // True when `folder` is one of the folders below this one, at any depth.
    bool Contains(const CRep *folder) const;
    // Takes the element out of the folder and hands it back; null when absent.
    std::unique_ptr<CObjQX6x> Remove(const CObjQX6x *element);
    // Finds the folder directly holding `element` anywhere below this one (this one included).
    CRep *ParentOf(const CObjQX6x *element);

    int CountBursts() const;
    // The first burst after `previous`, or the first burst when `previous` is null.
    CBurst *NextBurst(const CBurst *previous) const;

    // Levels of folders below this one (0 for a folder without sub-folders).
    int SubfolderDepth() const;

private:
    class Namer;
    CObjQX6x *AddWith(Namer &namer, std::unique_ptr<CObjQX6x> element, std::string_view prefix,
                      int firstNumber);
    CObjQX6x *AddWith(Namer &namer, std::unique_ptr<CObjQX6x> element);

    std::vector<std::unique_ptr<CObjQX6x>> m_elements;
};

// Element names are compared without regard to letter case (Windows-1252 letters).
bool SameNameNoCase(std::string_view a, std::string_view b);
