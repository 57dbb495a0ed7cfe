// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/element_archive.h"

#include "common/archive.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"

namespace {

// The only schema any element class writes; ReadElement refuses an element tagged with any other.
constexpr std::uint16_t kSchema = 1;

// Only these three classes can be read. Any other name yields null, which ReadElement turns into
// an error naming the class.
std::unique_ptr<CObjQX6x> CreateByClassName(std::string_view className)
{
    if (className == CRep::kClassName)
        return std::make_unique<CRep>();
    if (className == CQX6x::kClassName)
        return std::make_unique<CQX6x>();
    if (className == CBurst::kClassName)
        return std::make_unique<CBurst>();
    return nullptr;
}

}  // namespace

void WriteElement(ArchiveWriter &ar, const CObjQX6x &element)
{
    // The element's body follows only when writeObjectTag returns true; otherwise the tag alone
    // stands for the element.
    if (ar.writeObjectTag(&element, element.ClassName(), kSchema))
        element.Serialize(ar);
}

std::unique_ptr<CObjQX6x> ReadElement(ArchiveReader &ar, int depth)
{
    // The offset is taken before the tag is read, so each message points at the start of the
    // faulty element.
    const std::uint64_t at = ar.position();
    const ArchiveObjectTag tag = ar.readObjectTag();
    const std::string where = " at offset " + std::to_string(at);
    switch (tag.kind) {
    case ArchiveObjectTag::Kind::Null: throw ArchiveError("an element is missing" + where);
    case ArchiveObjectTag::Kind::Reference:
        throw ArchiveError("an element refers back to an element already read" + where);
    case ArchiveObjectTag::Kind::NewObject: break;
    }
    std::unique_ptr<CObjQX6x> element = CreateByClassName(tag.className);
    if (!element)
        throw ArchiveError("the class name \"" + tag.className + "\" names no element class" +
                           where);
    // This is checked after the class name, so an unknown class is reported as such and not as a
    // schema mismatch.
    if (tag.schema != kSchema)
        throw ArchiveError("class " + tag.className + " has schema " + std::to_string(tag.schema) +
                           ", not " + std::to_string(kSchema) + where);
    element->Serialize(ar, depth);
    return element;
}
