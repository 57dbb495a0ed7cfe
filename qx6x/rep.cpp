#include "qx6x/rep.h"

#include "common/archive.h"
#include "qx6x/burst.h"
#include "qx6x/element_archive.h"
#include "qx6x/qx6x.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The smallest element on file: a tag, an empty name, a status and a date.
constexpr std::size_t kMinStoredElementBytes = 2 + 1 + 4 + 8;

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
    const std::string copy(text);
    const long long v = std::strtoll(copy.c_str(), nullptr, 10);
    return std::clamp<long long>(v, INT_MIN, INT_MAX - 1LL);
}

}  // namespace

bool SameNameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
           });
}

void CRep::Serialize(ArchiveWriter &ar) const
{
    CObjQX6x::Serialize(ar);
    ar.writeCount(m_elements.size());
    for (const auto &element : m_elements)
        WriteElement(ar, *element);
}

void CRep::Serialize(ArchiveReader &ar, int depth)
{
    if (depth > kMaxDepth)
        throw ArchiveError("folders are nested more than " + std::to_string(kMaxDepth) + " deep");
    CObjQX6x::Serialize(ar, depth);
    const std::uint64_t count = ar.readCount();
    ar.requireItems(count, kMinStoredElementBytes, "elements");
    std::vector<std::unique_ptr<CObjQX6x>> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        elements.push_back(ReadElement(ar, depth + 1));
    m_elements = std::move(elements);
}

std::string CRep::GetDescription(InstrumentType instrument) const
{
    std::string out;
    for (const auto &element : m_elements)
        if (dynamic_cast<const CQX6x *>(element.get()))
            out += element->GetDescription(instrument) + "\r\n\r\n";
    for (const auto &element : m_elements)
        if (dynamic_cast<const CBurst *>(element.get()))
            out += element->GetDescription(instrument) + "\r\n\r\n";
    return out;
}

CObjQX6x *CRep::Add(std::unique_ptr<CObjQX6x> element)
{
    if (dynamic_cast<const CQX6x *>(element.get()))
        return AddNamed(std::move(element), "Cnf", 1);
    if (dynamic_cast<const CBurst *>(element.get()))
        return AddNamed(std::move(element), "Salve ", 0);
    return AddNamed(std::move(element), "", 1);
}

CObjQX6x *CRep::AddNamed(std::unique_ptr<CObjQX6x> element, std::string_view prefix, int firstNumber)
{
    std::string base = element->name;
    if (base.empty()) {
        long long number = firstNumber;
        for (const auto &other : m_elements)
            if (StartsWithNoCase(other->name, prefix))
                number = std::max(number, LeadingInteger(std::string_view(other->name).substr(prefix.size())) + 1);
        base = std::string(prefix) + std::to_string(number);
    }
    auto taken = [this](std::string_view candidate) {
        return std::any_of(m_elements.begin(), m_elements.end(),
                           [candidate](const auto &other) { return SameNameNoCase(other->name, candidate); });
    };
    std::string candidate = base;
    for (std::size_t k = 1; taken(candidate); ++k)
        candidate = base + "-" + std::to_string(k);
    element->name = std::move(candidate);
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

int CRep::IndexOf(const CObjQX6x *element) const
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].get() == element)
            return static_cast<int>(i);
    return -1;
}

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
    std::unique_ptr<CObjQX6x> out = std::move(m_elements[static_cast<std::size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    return out;
}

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
    return static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(), [](const auto &element) {
        return dynamic_cast<const CBurst *>(element.get()) != nullptr;
    }));
}

CBurst *CRep::NextBurst(const CBurst *previous) const
{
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
