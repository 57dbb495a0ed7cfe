// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A zero tag stands for a null object.
constexpr std::uint16_t kNullTag = 0;
// This tag starts a new class: a 16-bit schema, a 16-bit name length and the name follow.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
// In a 16-bit tag, the top bit marks a class index and the rest is the index.
constexpr std::uint16_t kClassTag = 0x8000;
// Indexes from this value on no longer fit the 16-bit tags and follow as 32 bits.
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
// The 32-bit form marks a class index with its top bit in the same way.
constexpr std::uint32_t kBigClassFlag = 0x80000000u;
// What a pulled source is asked for at a time: large enough that the calls cost nothing
// beside the copying, small enough to stay in the cache.
constexpr std::size_t kSliceBytes = 256 * 1024;

}  // namespace

// The slice size is at least 1, and the buffer is reserved to that size up front.
ArchiveWriter::ArchiveWriter(ArchiveSink sink, std::size_t sliceBytes)
    : m_sink(std::move(sink)), m_sliceBytes(std::max<std::size_t>(sliceBytes, 1))
{
    m_bytes.reserve(m_sliceBytes);
}

void ArchiveWriter::finish()
{
    // Hands the buffered bytes to the sink and empties the buffer. Without a sink, the bytes stay
    // in m_bytes.
    if (!m_sink || m_bytes.empty())
        return;
    m_sink(m_bytes);
    m_bytes.clear();
}

void ArchiveWriter::writeU16(std::uint16_t v)
{
    // Little-endian, as every value of the archive: 0x1234 is written as 34 12.
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    append(b, 2);
}

void ArchiveWriter::writeU32(std::uint32_t v)
{
    char b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    append(b, 4);
}

void ArchiveWriter::writeU64(std::uint64_t v)
{
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    append(b, 8);
}

void ArchiveWriter::writeDouble(double v)
{
    writeU64(std::bit_cast<std::uint64_t>(v));
}

void ArchiveWriter::writeBytes(const void *data, std::size_t size)
{
    // A block at least as large as a slice bypasses the buffer. The buffered bytes go to the sink
    // first so that the order is kept.
    if (m_sink && size >= m_sliceBytes) {
        finish();
        m_sink(std::string_view(static_cast<const char *>(data), size));
        return;
    }
    append(static_cast<const char *>(data), size);
}

void ArchiveWriter::writeString(std::string_view text)
{
    const std::size_t n = text.size();
    // Lengths under 255 take one byte. For example, 300 (0x012C) is written as FF 2C 01. From
    // 0xFFFE on, the length is written as FF FF FF and then 32 bits, because the reader rejects
    // 0xFFFE in 16 bits.
    if (n < 0xFF) {
        writeU8(static_cast<std::uint8_t>(n));
    } else {
        writeU8(0xFF);
        if (n < 0xFFFE) {
            writeU16(static_cast<std::uint16_t>(n));
        } else {
            if (n > 0xFFFFFFFFu)
                throw ArchiveError("a text is longer than the archive can hold");
            writeU16(0xFFFF);
            writeU32(static_cast<std::uint32_t>(n));
        }
    }
    writeBytes(text);
}

void ArchiveWriter::writeCount(std::uint64_t count)
{
    // Counts under 0xFFFF take 16 bits. For example, 70000 (0x11170) is written as FF FF 70 11 01
    // 00.
    if (count < 0xFFFF) {
        writeU16(static_cast<std::uint16_t>(count));
        return;
    }
    if (count > 0xFFFFFFFFu)
        throw ArchiveError("a list is longer than the archive can hold");
    writeU16(0xFFFF);
    writeU32(static_cast<std::uint32_t>(count));
}

void ArchiveWriter::writeIndexTag(std::uint32_t index, bool isClass)
{
    // Indexes under 0x7FFF fit the 16-bit tag, so class index 5 becomes 0x8005. Larger ones write
    // 0x7FFF and then the 32-bit index, with the top bit for a class.
    if (index < kBigObjectTag) {
        writeU16(static_cast<std::uint16_t>(isClass ? (kClassTag | index) : index));
    } else {
        writeU16(kBigObjectTag);
        writeU32(isClass ? (kBigClassFlag | index) : index);
    }
}

// Returns true only when the caller must now write the object's contents. A null object or one
// already written is given a tag alone.
bool ArchiveWriter::writeObjectTag(const void *object, std::string_view className,
                                   std::uint16_t schema)
{
    if (object == nullptr) {
        writeNullObject();
        return false;
    }
    if (auto known = m_objectIndex.find(object); known != m_objectIndex.end()) {
        writeIndexTag(known->second, false);
        return false;
    }
    std::string name(className);
    if (auto cls = m_classIndex.find(name); cls != m_classIndex.end()) {
        writeIndexTag(cls->second, true);
    } else {
        if (name.size() > 0xFFFF)
            throw ArchiveError("a class name is longer than the archive can hold");
        writeU16(kNewClassTag);
        writeU16(schema);
        writeU16(static_cast<std::uint16_t>(name.size()));
        writeBytes(name);
        // A new class takes one index and the object takes the next, in the same order as the
        // reader adds its class entry and then the object entry.
        m_classIndex.emplace(std::move(name), m_nextIndex++);
    }
    m_objectIndex.emplace(object, m_nextIndex++);
    return true;
}

ArchiveReader::ArchiveReader(ArchiveSource source, std::uint64_t size)
    : m_size(size), m_source(std::move(source))
{
}

void ArchiveReader::require(std::uint64_t size, std::string_view what) const
{
    // Every read is checked against the declared size, so a truncated file gives a message with
    // the offset and the bytes that remain.
    if (size > remaining())
        throw ArchiveError("the file ends early (" + std::string(what) + " needs " +
                           std::to_string(size) + " bytes at offset " + std::to_string(position()) +
                           ", " + std::to_string(remaining()) + " remain)");
}

void ArchiveReader::pull(std::size_t size, std::string_view what)
{
    require(size, what);
    // Bytes not yet consumed are kept and moved to the front of the slice.
    const std::string_view left = m_bytes.substr(m_pos);
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(size, kSliceBytes), remaining()));
    if (m_slice.size() < wanted) {
        std::string bigger(wanted, '\0');
        if (!left.empty())
            std::memcpy(bigger.data(), left.data(), left.size());
        m_slice.swap(bigger);
    } else if (!left.empty()) {
        // memmove, because the unread bytes and their new place may overlap in the same buffer.
        std::memmove(m_slice.data(), left.data(), left.size());
    }
    // m_offset counts the bytes consumed before the slice, so position() stays absolute.
    m_offset += m_pos;
    std::size_t have = left.size();
    while (have < wanted) {
        const std::size_t got = m_source(m_slice.data() + have, wanted - have);
        if (got == 0)
            break;
        have += got;
    }
    m_bytes = std::string_view(m_slice.data(), have);
    m_pos = 0;
    // The source returning 0 before `size` bytes arrive means the file shrank after its size was
    // taken.
    if (have < size)
        throw ArchiveError("the file ends early (it became shorter while it was read, at offset " +
                           std::to_string(m_offset + have) + ")");
}

std::uint8_t ArchiveReader::readU8()
{
    return *take(1, "a byte");
}

std::uint16_t ArchiveReader::readU16()
{
    const unsigned char *p = take(2, "a 16-bit value");
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ArchiveReader::readU32()
{
    const unsigned char *p = take(4, "a 32-bit value");
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t ArchiveReader::readU64()
{
    const unsigned char *p = take(8, "a 64-bit value");
    std::uint64_t v = 0;
    // The bytes are combined from the last down to the first, the reverse of writeU64.
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

double ArchiveReader::readDouble()
{
    return std::bit_cast<double>(readU64());
}

std::string_view ArchiveReader::readBytes(std::size_t size)
{
    return {reinterpret_cast<const char *>(take(size, "a block")), size};
}

void ArchiveReader::readInto(void *into, std::size_t size)
{
    require(size, "a block");
    auto *out = static_cast<char *>(into);
    // The part already buffered is copied first. The rest is read directly into `into`, and the
    // whole buffer counts as consumed.
    const std::size_t atHand = std::min(size, m_bytes.size() - m_pos);
    if (atHand != 0)
        std::memcpy(out, m_bytes.data() + m_pos, atHand);
    m_pos += atHand;
    if (atHand == size)
        return;
    // The rest goes straight from the source to its place, past the slice.
    std::size_t have = atHand;
    m_offset += m_bytes.size();
    m_bytes = {};
    m_pos = 0;
    while (have < size) {
        const std::size_t got = m_source(out + have, size - have);
        if (got == 0)
            throw ArchiveError("the file ends early (it became shorter while it was read, at "
                               "offset " +
                               std::to_string(m_offset) + ")");
        have += got;
        m_offset += got;
    }
}

std::string ArchiveReader::readString()
{
    std::uint64_t length = readU8();
    if (length == 0xFF) {
        length = readU16();
        // 0xFFFE is never written as a 16-bit length, so finding it here means the data is not in
        // this form.
        if (length == 0xFFFE)
            throw ArchiveError("a text has an unknown length form at offset " +
                               std::to_string(position() - 2));
        if (length == 0xFFFF)
            length = readU32();
    }
    // Checked before allocating, so a corrupt length cannot reserve more than the file still
    // holds.
    require(length, "a text");
    std::string text(static_cast<std::size_t>(length), '\0');
    readInto(text.data(), text.size());
    return text;
}

std::uint64_t ArchiveReader::readCount()
{
    std::uint64_t count = readU16();
    if (count == 0xFFFF)
        count = readU32();
    return count;
}

void ArchiveReader::requireItems(std::uint64_t count, std::size_t minItemBytes,
                                 std::string_view what) const
{
    // Dividing the remaining bytes avoids overflowing count times size. For example, 1000000 items
    // of at least 8 bytes with 100 bytes left throws. A minimum of 0 skips the check.
    if (minItemBytes != 0 && count > remaining() / minItemBytes)
        throw ArchiveError("a count of " + std::to_string(count) + " " + std::string(what) +
                           " is larger than the rest of the file can hold (" +
                           std::to_string(remaining()) + " bytes remain at offset " +
                           std::to_string(position()) + ")");
}

std::uint32_t ArchiveReader::readIndexTag(std::uint16_t tag, bool &isClass)
{
    // The 0x7FFF escape reads the 32-bit form, whose top bit is the class flag.
    if (tag == kBigObjectTag) {
        const std::uint32_t big = readU32();
        isClass = (big & kBigClassFlag) != 0;
        return big & ~kBigClassFlag;
    }
    isClass = (tag & kClassTag) != 0;
    return tag & ~kClassTag;
}

ArchiveObjectTag ArchiveReader::newObject(std::uint32_t classIndex)
{
    // The new object gets the next entry index, so later references to it resolve. It takes its
    // class's name and schema.
    const Entry &cls = m_entries[classIndex];
    ArchiveObjectTag tag;
    tag.kind = ArchiveObjectTag::Kind::NewObject;
    tag.className = cls.className;
    tag.schema = cls.schema;
    tag.index = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back(Entry{false, cls.className, cls.schema});
    return tag;
}

ArchiveObjectTag ArchiveReader::readObjectTag()
{
    const std::uint64_t at = position();
    const std::uint16_t tag = readU16();
    // A null tag returns a default-built tag.
    if (tag == kNullTag)
        return {};
    if (tag == kNewClassTag) {
        Entry cls;
        cls.isClass = true;
        cls.schema = readU16();
        const std::uint16_t length = readU16();
        // The class entry is added before its first object's entry, matching the writer's order of
        // indexes.
        cls.className = std::string(readBytes(length));
        m_entries.push_back(std::move(cls));
        return newObject(static_cast<std::uint32_t>(m_entries.size() - 1));
    }
    bool isClass = false;
    const std::uint32_t index = readIndexTag(tag, isClass);
    const std::string where = " at offset " + std::to_string(at);
    // Index 0 and indexes not yet assigned are rejected before m_entries is indexed.
    if (index == 0 || index >= m_entries.size())
        throw ArchiveError("an object tag refers to index " + std::to_string(index) +
                           ", which was not read before" + where);
    const Entry &entry = m_entries[index];
    // A class tag starts a new object of a class already read. A plain index refers back to an
    // object already read.
    if (isClass) {
        if (!entry.isClass)
            throw ArchiveError("a class tag refers to an object instead of a class" + where);
        return newObject(index);
    }
    if (entry.isClass)
        throw ArchiveError("an object tag refers to a class instead of an object" + where);
    ArchiveObjectTag ref;
    ref.kind = ArchiveObjectTag::Kind::Reference;
    ref.className = entry.className;
    ref.schema = entry.schema;
    ref.index = index;
    return ref;
}
