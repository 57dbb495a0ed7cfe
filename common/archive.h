// SPDX-License-Identifier: GPL-3.0-or-later
// The binary document archive: little-endian integers and doubles, strings with their
// three length forms, element counts, and tagged objects (class tags with schema and
// class name on the first object of a class, class indexes afterwards, object indexes
// for objects already written; classes and objects are numbered together from 1).
//
// Every read is checked against the bytes that remain, so a damaged or hostile file
// ends in an ArchiveError, never in a crash or a huge allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an object reference read from an archive turned out to be.
struct ArchiveObjectTag {
    enum class Kind { Null, NewObject, Reference };
    Kind kind = Kind::Null;
    std::string className;     // the class of the new object, or of the object referred to
    std::uint16_t schema = 0;  // the schema stored with that class
    std::uint32_t index = 0;   // NewObject: index given to the object; Reference: index referred to
};

// Where a writer hands its bytes a slice at a time (to a file, say). May throw ArchiveError.
using ArchiveSink = std::function<void(std::string_view bytes)>;

class ArchiveWriter {
public:
    // Keeps the whole archive in memory, for bytes() or takeBytes().
    ArchiveWriter() = default;
    // Hands the bytes to `sink` as soon as `sliceBytes` of them have gathered, and a block of
    // that size or more straight from where it lies, so that a large document is never held
    // twice. finish() hands over what is left.
    explicit ArchiveWriter(ArchiveSink sink, std::size_t sliceBytes = 256 * 1024);

    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    const std::string &bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }
    void finish();

    void writeU8(std::uint8_t v)
    {
        m_bytes.push_back(static_cast<char>(v));
        wrote();
    }
    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeI32(std::int32_t v) { writeU32(static_cast<std::uint32_t>(v)); }
    void writeU64(std::uint64_t v);
    void writeDouble(double v);
    void writeBytes(std::string_view raw) { writeBytes(raw.data(), raw.size()); }
    void writeBytes(const void *data, std::size_t size);

    // Length prefix: one byte below 255, else 0xFF + u16 below 0xFFFE, else 0xFF 0xFFFF + u32.
    void writeString(std::string_view text);
    // u16 below 0xFFFF, else 0xFFFF + u32.
    void writeCount(std::uint64_t count);

    void writeNullObject() { writeU16(0); }
    // Writes the reference to `object` of class `className`. Returns true when the object
    // is new to this archive, in which case the caller writes the object's data next;
    // false when only the index of the object written earlier was written.
    bool writeObjectTag(const void *object, std::string_view className, std::uint16_t schema);

private:
    void writeIndexTag(std::uint32_t index, bool isClass);
    void append(const char *data, std::size_t size)
    {
        m_bytes.append(data, size);
        wrote();
    }
    void wrote()
    {
        if (m_sink && m_bytes.size() >= m_sliceBytes)
            finish();
    }

    std::string m_bytes;
    ArchiveSink m_sink;
    std::size_t m_sliceBytes = 0;
    std::uint32_t m_nextIndex = 1;
    std::unordered_map<std::string, std::uint32_t> m_classIndex;
    std::unordered_map<const void *, std::uint32_t> m_objectIndex;
};

// Bytes a reader pulls in slices (from a file, say): up to `size` of them into `into`; the number
// given, 0 at the end. May throw ArchiveError.
using ArchiveSource = std::function<std::size_t(char *into, std::size_t size)>;

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes), m_size(bytes.size()) {}
    // Reads an archive of `size` bytes from `source` a slice at a time, so that a large document
    // is never held twice. A source that ends before `size` bytes is a file cut short.
    ArchiveReader(ArchiveSource source, std::uint64_t size);

    std::uint64_t position() const { return m_offset + m_pos; }
    std::uint64_t remaining() const { return m_size - position(); }
    bool atEnd() const { return remaining() == 0; }

    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    std::uint64_t readU64();
    double readDouble();
    // The view lasts until the next read.
    std::string_view readBytes(std::size_t size);
    // Copies the next `size` bytes to `into`: the way to read a large block.
    void readInto(void *into, std::size_t size);
    void skip(std::size_t size) { readBytes(size); }

    std::string readString();
    std::uint64_t readCount();

    // Throws unless `count` items of at least `minItemBytes` bytes each can still follow.
    void requireItems(std::uint64_t count, std::size_t minItemBytes, std::string_view what) const;

    // Reads an object reference. A new object gets the next index; a reference must name
    // an object read earlier (a class index or a forward index is an error). Whether a
    // reference or a class is acceptable at that place is for the caller to decide.
    ArchiveObjectTag readObjectTag();

private:
    void require(std::uint64_t size, std::string_view what) const;
    // Makes the next `size` bytes available in m_bytes, checked against those that remain.
    const unsigned char *take(std::size_t size, std::string_view what)
    {
        if (size > m_bytes.size() - m_pos)
            pull(size, what);
        const auto *at = reinterpret_cast<const unsigned char *>(m_bytes.data() + m_pos);
        m_pos += size;
        return at;
    }
    void pull(std::size_t size, std::string_view what);
    std::uint32_t readIndexTag(std::uint16_t tag, bool &isClass);

    ArchiveObjectTag newObject(std::uint32_t classIndex);

    struct Entry {
        bool isClass = false;
        std::string className;  // for a class entry
        std::uint16_t schema = 0;
    };

    // The bytes at hand: all of them, or the slice of the source read last.
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    // Where m_bytes starts in the archive, and the archive's whole size.
    std::uint64_t m_offset = 0;
    std::uint64_t m_size = 0;
    ArchiveSource m_source;
    std::string m_slice;
    // Entry i stands for index i; entry 0 is the null reference. Every entry was paid
    // for by at least two bytes of input, so the table never outgrows the file.
    std::vector<Entry> m_entries{Entry{}};
};
