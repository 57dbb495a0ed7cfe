// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/rep.h"

#include "common/archive.h"
#include "qx6x/burst.h"
#include "qx6x/element_archive.h"
#include "qx6x/qx6x.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

// The smallest element on file: a tag, an empty name, a status and a date.
constexpr std::size_t kMinStoredElementBytes = 2 + 1 + 4 + 8;

// Lower-case ASCII letters and the accented lower-case range move down by 0x20 to their upper-case
// forms. The four letters whose upper case lies elsewhere are mapped one by one, and every other
// byte is returned unchanged, so the comparison below treats both cases as one name.
unsigned char FoldCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
    }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameNameNoCase(text.substr(0, prefix.size()), prefix);
}

// The decimal integer at the start of `text` (leading blanks and a sign allowed), 0 when
// none, kept within an int so that one more still is one.
long long LeadingInteger(std::string_view text)
{
    // strtoll needs a terminated string and a string_view need not be one, hence the copy. strtoll
    // gives 0 when no digits follow, so a name such as "Cnfx" counts as number 0 after "Cnf".
    const std::string copy(text);
    const long long v = std::strtoll(copy.c_str(), nullptr, 10);
    return std::clamp<long long>(v, INT_MIN, INT_MAX - 1LL);
}

}  // namespace

bool SameNameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<unsigned char>(x)) ==
                      FoldCase(static_cast<unsigned char>(y));
           });
}

void CRep::Serialize(ArchiveWriter &ar) const
{
    CObjQX6x::Serialize(ar);
    ar.writeCount(m_elements.size());
    for (const auto &element : m_elements)
        WriteElement(ar, *element);
}

// `depth` is the nesting of this folder. Each sub-folder is read with depth + 1, so the check
// stops a chain of folders deeper than kMaxDepth before any further recursion.
void CRep::Serialize(ArchiveReader &ar, int depth)
{
    if (depth > kMaxDepth)
        throw ArchiveError("folders are nested more than " + std::to_string(kMaxDepth) + " deep");
    CObjQX6x::Serialize(ar, depth);
    const std::uint64_t count = ar.readCount();
    // The count is vetted against the smallest stored element size before it sizes the reservation
    // below.
    ar.requireItems(count, kMinStoredElementBytes, "elements");
    // Elements are read into a local vector and moved in only when all of them have been read. An
    // exception thrown by ReadElement leaves the folder's former elements untouched.
    std::vector<std::unique_ptr<CObjQX6x>> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        elements.push_back(ReadElement(ar, depth + 1));
    m_elements = std::move(elements);
}

std::string CRep::GetDescription(InstrumentType instrument) const
{
    // Two passes put every configuration before every burst whatever their order in the folder.
    // Folders and other elements add nothing.
    std::string out;
    for (const auto &element : m_elements)
        if (dynamic_cast<const CQX6x *>(element.get()))
            out += element->GetDescription(instrument) + "\r\n\r\n";
    for (const auto &element : m_elements)
        if (dynamic_cast<const CBurst *>(element.get()))
            out += element->GetDescription(instrument) + "\r\n\r\n";
    return out;
}

// The names of one folder, folded to one letter case, with what the naming rule needs to
// know of them: the highest number after each prefix asked for, and for each base name
// the first "-k" suffix not yet known to be taken. Names are only added while it lives.
class CRep::Namer {
public:
    explicit Namer(const CRep &folder) : m_folder(folder)
    {
        for (const auto &element : folder.m_elements)
            m_taken.insert(Folded(element->name));
    }

    // A given name is kept as its base. An empty one becomes the prefix plus the larger of
    // `firstNumber` and the highest number after the prefix plus one. For example, with "Cnf1" and
    // "cnf3" in the folder, Name("", "Cnf", 1) builds "Cnf4". If the folder holds nothing after
    // the prefix, HighestAfter returns INT_MIN, so `firstNumber` wins: "Salve 0" for a first
    // burst.
    std::string Name(const std::string &given, std::string_view prefix, int firstNumber)
    {
        std::string base = given;
        if (base.empty())
            base = std::string(prefix) +
                   std::to_string(std::max<long long>(firstNumber, HighestAfter(prefix) + 1));
        const std::string foldedBase = Folded(base);
        // m_nextSuffix remembers, per folded base, where the last search for a free suffix ended.
        // Each base with the same spelling in any case then resumes there instead of retrying
        // "-1", "-2"... from the start, which is what keeps AddAll linear.
        std::size_t k = m_nextSuffix[foldedBase];
        std::string candidate = k == 0 ? base : base + "-" + std::to_string(k);
        // Example: with "Burst 2" and "BURST 2-1" taken, k goes from 0 to 2 and the result is
        // "Burst 2-2". The next "Burst 2" then starts its search at "-3".
        while (m_taken.count(Folded(candidate)))
            candidate = base + "-" + std::to_string(++k);
        m_nextSuffix[foldedBase] = k + 1;
        return candidate;
    }

    // Must run after each Name so that a later Name on the same Namer sees the new name as taken.
    // It also raises the highest number of every prefix already cached. Prefixes not cached yet
    // are scanned later from the folder, which by then holds the element.
    void Taken(const std::string &name)
    {
        m_taken.insert(Folded(name));
        for (auto &[prefix, highest] : m_highest)
            if (StartsWithNoCase(name, prefix))
                highest =
                    std::max(highest, LeadingInteger(std::string_view(name).substr(prefix.size())));
    }

private:
    static std::string Folded(std::string_view name)
    {
        std::string out(name);
        for (char &c : out)
            c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
        return out;
    }

    // The highest number after `prefix` among the folder's names; INT_MIN when none.
    long long HighestAfter(std::string_view prefix)
    {
        const std::string key(prefix);
        // The scan runs once per prefix for the Namer's life. Later names reach the cached value
        // through Taken.
        if (auto known = m_highest.find(key); known != m_highest.end())
            return known->second;
        long long highest = INT_MIN;
        for (const auto &element : m_folder.m_elements)
            if (StartsWithNoCase(element->name, prefix))
                highest = std::max(
                    highest, LeadingInteger(std::string_view(element->name).substr(prefix.size())));
        m_highest.emplace(key, highest);
        return highest;
    }

    const CRep &m_folder;
    std::unordered_set<std::string> m_taken;
    std::unordered_map<std::string, std::size_t> m_nextSuffix;
    std::map<std::string, long long> m_highest;
};

// The element is named and recorded in the Namer before it is pushed. The returned pointer stays
// owned by the folder.
CObjQX6x *CRep::AddWith(Namer &namer, std::unique_ptr<CObjQX6x> element, std::string_view prefix,
                        int firstNumber)
{
    element->name = namer.Name(element->name, prefix, firstNumber);
    namer.Taken(element->name);
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

CObjQX6x *CRep::AddWith(Namer &namer, std::unique_ptr<CObjQX6x> element)
{
    // The class decides the naming: configurations "Cnf" from 1, bursts "Salve " from 0, and
    // anything else (folders) no prefix from 1. With an empty prefix, a fresh name is just a
    // number.
    if (dynamic_cast<const CQX6x *>(element.get()))
        return AddWith(namer, std::move(element), "Cnf", 1);
    if (dynamic_cast<const CBurst *>(element.get()))
        return AddWith(namer, std::move(element), "Salve ", 0);
    return AddWith(namer, std::move(element), "", 1);
}

CObjQX6x *CRep::Add(std::unique_ptr<CObjQX6x> element)
{
    // A fresh Namer scans the whole folder, so adding many elements one by one costs the square of
    // their number. AddAll shares one Namer instead.
    Namer namer(*this);
    return AddWith(namer, std::move(element));
}

CObjQX6x *CRep::AddNamed(std::unique_ptr<CObjQX6x> element, std::string_view prefix,
                         int firstNumber)
{
    Namer namer(*this);
    return AddWith(namer, std::move(element), prefix, firstNumber);
}

void CRep::AddAll(std::vector<std::unique_ptr<CObjQX6x>> elements)
{
    Namer namer(*this);
    for (auto &element : elements)
        AddWith(namer, std::move(element));
}

int CRep::IndexOf(const CObjQX6x *element) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].get() == element)
            return static_cast<int>(i);
    return -1;
}

// Searches depth-first through sub-folders only. A folder does not contain itself.
bool CRep::Contains(const CRep *folder) const
{
    for (const auto &element : m_elements)
        if (const auto *sub = dynamic_cast<const CRep *>(element.get()))
            if (sub == folder || sub->Contains(folder))
                return true;
    return false;
}

std::unique_ptr<CObjQX6x> CRep::Remove(const CObjQX6x *element)
{
    const int index = IndexOf(element);
    if (index < 0)
        return nullptr;
    // The pointer is moved out before erase so the element survives its removal from the vector.
    // The caller owns it from here.
    std::unique_ptr<CObjQX6x> out = std::move(m_elements[static_cast<std::size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    return out;
}

// This folder is checked before any sub-folder. The first sub-folder, in order, whose tree holds
// the element answers.
CRep *CRep::ParentOf(const CObjQX6x *element)
{
    if (IndexOf(element) >= 0)
        return this;
    for (const auto &child : m_elements)
        if (auto *sub = dynamic_cast<CRep *>(child.get()))
            if (CRep *found = sub->ParentOf(element))
                return found;
    return nullptr;
}

int CRep::CountBursts() const
{
    return static_cast<int>(
        std::count_if(m_elements.begin(), m_elements.end(), [](const auto &element) {
            return dynamic_cast<const CBurst *>(element.get()) != nullptr;
        }));
}

CBurst *CRep::NextBurst(const CBurst *previous) const
{
    // With no `previous`, the search starts at index 0. A `previous` that is not directly in this
    // folder yields null rather than a restart.
    std::size_t i = 0;
    if (previous) {
        const int at = IndexOf(previous);
        if (at < 0)
            return nullptr;
        i = static_cast<std::size_t>(at) + 1;
    }
    for (; i < m_elements.size(); ++i)
        if (auto *burst = dynamic_cast<CBurst *>(m_elements[i].get()))
            return burst;
    return nullptr;
}

int CRep::SubfolderDepth() const
{
    int depth = 0;
    for (const auto &element : m_elements)
        if (const auto *sub = dynamic_cast<const CRep *>(element.get()))
            depth = std::max(depth, 1 + sub->SubfolderDepth());
    return depth;
}
