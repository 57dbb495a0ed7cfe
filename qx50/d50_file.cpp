// SPDX-License-Identifier: GPL-3.0-or-later
// The ".d50" file of CQX50Doc: the header, the object count and the objects.
#include "qx50/document.h"

#include "common/archive.h"
#include "common/safe_file.h"

#include <algorithm>
#include <cctype>

namespace {

std::string upper(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative
    // values, which would be undefined.
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

constexpr std::string_view kOldVersion = "Z.00";

}  // namespace

std::optional<std::string> D50VersionOfHeader(std::string_view header)
{
    const std::string h = upper(header);
    // An old-version header has no commas at all; it is recognised before the comma walk, which
    // would otherwise reject it.
    if (h.starts_with(kOldVersion) && h.find(',') == std::string::npos)
        return std::string(kOldVersion);
    const bool known = h.starts_with("ZARN,APPLICATION QX50") || h.starts_with(kOldVersion) ||
                       h.starts_with("ZARN,KELVANE,");
    // Without a third comma there is no version to read, and a file of another program
    // that merely starts alike must not open as an empty document under its own name.
    std::size_t at = 0;
    // The loop steps past up to three commas. `at` ends just after the third comma, or at npos
    // when there are fewer than three.
    for (int comma = 0; comma < 3 && at != std::string::npos; ++comma) {
        at = h.find(',', at);
        if (at != std::string::npos)
            ++at;
    }
    if (!known || at == std::string::npos)
        return std::nullopt;
    std::string version = h.substr(at);
    // A version longer than four characters loses its fifth character: "10.0.5" becomes "10.05".
    if (version.size() > 4)
        version.erase(4, 1);
    return version;
}

std::string CQX50Doc::Serialize() const
{
    ArchiveWriter ar;
    // The file holds the header, then the count, then the objects, in the same order that Load
    // reads them.
    ar.writeString(kHeader);
    ar.writeCount(m_objects.size());
    for (const CDut &object : m_objects)
        object.Serialize(ar);
    return ar.takeBytes();
}

void CQX50Doc::Load(std::string_view bytes)
{
    ArchiveReader ar(bytes);
    std::string header = ar.readString();
    std::optional<std::string> version = D50VersionOfHeader(header);
    if (!version)
        throw ArchiveError("not a QX50 document (its header is not that of a QX50 document)");
    const bool oldVersion = *version == kOldVersion;
    const std::uint64_t count = ar.readCount();
    // The count is checked against the bytes that remain, using each object's minimum size, before
    // the reservation below, so a damaged count fails here without a huge allocation.
    ar.requireItems(count, CDut::kMinStoredSize, "objects");
    std::vector<CDut> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        objects.push_back(CDut::Load(ar, oldVersion));

    m_strHeader = std::move(header);
    m_strDocVersion = std::move(*version);
    m_objects = std::move(objects);
    // A freshly loaded document counts as unmodified, and the views are told to show it.
    SetModifiedFlag(false);
    UpdateAllViews();
}

bool CQX50Doc::OpenFile(const std::string &path, std::string &error)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    try {
        Load(bytes);
    } catch (const ArchiveError &e) {
        // Only ArchiveError is turned into a message, with the path in front of it.
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

bool CQX50Doc::SaveFile(const std::string &path, std::string &error)
{
    std::string bytes;
    try {
        // Serialize can throw ArchiveError, which is turned into `error` rather than allowed to
        // escape.
        bytes = Serialize();
    } catch (const ArchiveError &e) {
        error = "cannot save " + path + ": " + e.what();
        return false;
    }
    if (!WriteFileSafely(path, bytes, error))
        return false;
    // The modified flag is cleared only after the file has been written.
    SetModifiedFlag(false);
    return true;
}
