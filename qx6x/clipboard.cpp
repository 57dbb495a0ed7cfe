// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/clipboard.h"

#include "common/archive.h"
#include "qx6x/element_archive.h"

namespace {

// A tag and the smallest element behind it.
constexpr std::size_t kMinElementBytes = 2 + 1 + 4 + 8;

}  // namespace

std::string EncodeClipboardElements(const std::vector<const CObjQX6x *> &elements)
{
    ArchiveWriter ar;
    ar.writeU32(static_cast<std::uint32_t>(elements.size()));
    for (const CObjQX6x *element : elements)
        WriteElement(ar, *element);
    return ar.takeBytes();
}

std::vector<std::unique_ptr<CObjQX6x>> DecodeClipboardElements(std::string_view payload)
{
    ArchiveReader ar(payload);
    const std::uint32_t count = ar.readU32();
    ar.requireItems(count, kMinElementBytes, "elements");
    std::vector<std::unique_ptr<CObjQX6x>> elements;
    elements.reserve(count);
    // Pasted elements land in a folder, so a pasted folder starts one level down.
    for (std::uint32_t i = 0; i < count; ++i)
        elements.push_back(ReadElement(ar, 1));
    return elements;
}

std::string ClipboardText(const std::vector<const CObjQX6x *> &elements, InstrumentType instrument)
{
    std::string text;
    for (const CObjQX6x *element : elements)
        text += element->GetDescription(instrument);
    return text;
}
