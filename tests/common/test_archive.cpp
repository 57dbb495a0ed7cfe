// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Two lowercase hex digits per byte, high nibble first.
std::string hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Integers are written low byte first; −2 appears as its two's-complement bytes. The double is
// written as its IEEE bits, also low byte first (1.0 is 0x3FF0000000000000).
TEST(Archive, IntegersAndDoublesAreLittleEndian)
{
    ArchiveWriter w;
    w.writeU8(0x12);
    w.writeU16(0x3456);
    w.writeU32(0x789ABCDE);
    w.writeI32(-2);
    w.writeDouble(1.0);
    EXPECT_EQ(hex(w.bytes()), "12"
                              "5634"
                              "debc9a78"
                              "feffffff"
                              "000000000000f03f");

    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.readU8(), 0x12);
    EXPECT_EQ(r.readU16(), 0x3456);
    EXPECT_EQ(r.readU32(), 0x789ABCDEu);
    EXPECT_EQ(r.readI32(), -2);
    EXPECT_EQ(r.readDouble(), 1.0);
    EXPECT_TRUE(r.atEnd());
}

// Compares bit patterns, because == would fail for NaN and would not tell 0.0 from −0.0.
TEST(Archive, DoublesKeepEveryBit)
{
    const double values[] = {0.0,
                             -0.0,
                             1e-308,
                             std::numeric_limits<double>::denorm_min(),
                             -123456.789,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    ArchiveWriter w;
    for (double v : values)
        w.writeDouble(v);
    ArchiveReader r(w.bytes());
    for (double v : values) {
        const double back = r.readDouble();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v));
    }
}

// Each length switches the prefix form at its boundary.
TEST(Archive, StringLengthForms)
{
    struct Case {
        std::size_t length;
        std::string prefixHex;
    };
    // Lengths up to 254 take one byte. From 255 the prefix is 0xFF followed by a 16-bit length.
    // From 65534 it is 0xFF, then 0xFFFF, then a 32-bit length. For example, 70000 = 0x11170 gives
    // 70110100.
    const Case cases[] = {
        {0, "00"},
        {254, "fe"},
        {255, "ffff00"},
        {65533, "fffdff"},
        {65534, "fffffffeff0000"},
        {65535, "ffffffffff0000"},
        {70000, "ffffff70110100"},
    };
    for (const Case &c : cases) {
        std::string text(c.length, 'a');
        ArchiveWriter w;
        w.writeString(text);
        // The output is the prefix followed by the text, with nothing else.
        ASSERT_EQ(w.bytes().size(), c.prefixHex.size() / 2 + c.length) << c.length;
        EXPECT_EQ(hex(w.bytes().substr(0, c.prefixHex.size() / 2)), c.prefixHex) << c.length;
        ArchiveReader r(w.bytes());
        EXPECT_EQ(r.readString(), text) << c.length;
        EXPECT_TRUE(r.atEnd());
    }
}

// Counts below 0xFFFF take 16 bits. 0xFFFF itself and anything larger take an 0xFFFF marker
// followed by 32 bits.
TEST(Archive, CountForms)
{
    struct Case {
        std::uint64_t count;
        std::string expectedHex;
    };
    const Case cases[] = {
        {0, "0000"},
        {0xFFFE, "feff"},
        {0xFFFF, "ffffffff0000"},
        {0x12345678, "ffff78563412"},
    };
    for (const Case &c : cases) {
        ArchiveWriter w;
        w.writeCount(c.count);
        EXPECT_EQ(hex(w.bytes()), c.expectedHex);
        ArchiveReader r(w.bytes());
        EXPECT_EQ(r.readCount(), c.count);
    }
}

TEST(Archive, TruncatedInputIsAnErrorNotARead)
{
    const std::string cut = "\x05"
                            "abc";
    ArchiveReader r(cut);
    // The prefix declares 5 bytes but only 3 follow, so the read throws instead of returning a
    // short text.
    EXPECT_THROW(r.readString(), ArchiveError);

    ArchiveReader r2(std::string_view("\x01\x02\x03", 3));
    EXPECT_THROW(r2.readU32(), ArchiveError);
    // A failed read consumes nothing: after readU32 fails on 3 bytes, readU16 still gets the first
    // two.
    EXPECT_EQ(r2.readU16(), 0x0201);
}

TEST(Archive, HugeLengthsAreRefusedBeforeAllocating)
{
    // 0xFF, 0xFFFF, then a 4 GB length with three bytes of text behind it.
    const std::string huge("\xff\xff\xff\xff\xff\xff\xff"
                           "abc",
                           10);
    ArchiveReader r(huge);
    try {
        r.readString();
        FAIL() << "a 4 GB text was accepted";
    } catch (const ArchiveError &e) {
        // The declared length is checked against the bytes that remain before any text is taken.
        EXPECT_NE(std::string(e.what()).find("ends early"), std::string::npos) << e.what();
    }

    ArchiveReader r2(std::string_view("\xff\xff\xff\xff\xff\xff"
                                      "abcdefgh",
                                      14));
    const std::uint64_t count = r2.readCount();
    // The count comes from the 0xFFFF marker and 32 set bits. Eight bytes remain, so items of 2
    // bytes fit up to 4, and 5 (10 bytes) throws.
    EXPECT_EQ(count, 0xFFFFFFFFu);
    EXPECT_THROW(r2.requireItems(count, 2, "elements"), ArchiveError);
    EXPECT_NO_THROW(r2.requireItems(4, 2, "elements"));
    EXPECT_THROW(r2.requireItems(5, 2, "elements"), ArchiveError);
}

TEST(Archive, UnicodeMarkerLengthIsRefused)
{
    // The writer never puts 0xFFFE in the 16-bit slot, since 65534 takes the 32-bit form, and the
    // reader refuses it.
    ArchiveReader r(std::string_view("\xff\xfe\xff"
                                     "ab",
                                     5));
    EXPECT_THROW(r.readString(), ArchiveError);
}

// Two objects of class A, one of class B, then a second reference to the first A:
// new class + object take indexes 1 and 2, the second A is index 3 (tag 0x8001),
// class B and its object 4 and 5, and the repeated A is written as plain index 2.
TEST(Archive, ObjectTagsNumberClassesAndObjectsTogether)
{
    int a1 = 0, a2 = 0, b1 = 0;
    ArchiveWriter w;
    EXPECT_TRUE(w.writeObjectTag(&a1, "CA", 1));
    EXPECT_TRUE(w.writeObjectTag(&a2, "CA", 1));
    EXPECT_TRUE(w.writeObjectTag(&b1, "CBee", 3));
    // It returns true only when it writes a new object. A repeated object and a null pointer are
    // written as plain indexes (2 and 0) and return false.
    EXPECT_FALSE(w.writeObjectTag(&a1, "CA", 1));
    EXPECT_FALSE(w.writeObjectTag(nullptr, "CA", 1));
    EXPECT_EQ(hex(w.bytes()), "ffff"
                              "0100"
                              "0200"
                              "4341"
                              "0180"
                              "ffff"
                              "0300"
                              "0400"
                              "43426565"
                              "0200"
                              "0000");

    ArchiveReader r(w.bytes());
    ArchiveObjectTag t = r.readObjectTag();
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::NewObject);
    EXPECT_EQ(t.className, "CA");
    EXPECT_EQ(t.schema, 1);
    EXPECT_EQ(t.index, 2u);
    t = r.readObjectTag();
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::NewObject);
    EXPECT_EQ(t.className, "CA");
    EXPECT_EQ(t.index, 3u);
    t = r.readObjectTag();
    EXPECT_EQ(t.className, "CBee");
    EXPECT_EQ(t.schema, 3);
    EXPECT_EQ(t.index, 5u);
    t = r.readObjectTag();
    // A reference gets its class name from the reader's table of objects already seen.
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::Reference);
    EXPECT_EQ(t.index, 2u);
    EXPECT_EQ(t.className, "CA");
    EXPECT_EQ(r.readObjectTag().kind, ArchiveObjectTag::Kind::Null);
    EXPECT_TRUE(r.atEnd());
}

TEST(Archive, BadObjectTagsAreErrors)
{
    struct Case {
        const char *name;
        std::string bytes;
    };
    const std::string newA("\xff\xff\x01\x00\x02\x00"
                           "CA",
                           8);
    // Each case breaks a numbering rule. The loop reads tags until the end and expects a throw
    // somewhere along the way.
    const Case cases[] = {
        {"forward object index", std::string("\x05\x00", 2)},
        {"class index before any class", std::string("\x01\x80", 2)},
        {"class tag naming an object", newA + std::string("\x02\x80", 2)},
        {"object tag naming a class", newA + std::string("\x01\x00", 2)},
        {"big tag naming nothing", std::string("\xff\x7f\x00\x00\x01\x00", 6)},
        {"class name cut short", std::string("\xff\xff\x01\x00\x09\x00"
                                             "CA",
                                             8)},
    };
    for (const Case &c : cases) {
        ArchiveReader r(c.bytes);
        EXPECT_THROW(
            {
                while (!r.atEnd())
                    r.readObjectTag();
            },
            ArchiveError)
            << c.name;
    }
}

// Past 0x7FFE the indexes no longer fit a 16-bit tag and follow the tag 0x7FFF as 32 bits.
TEST(Archive, LargeIndexesUseTheLongTag)
{
    // 0x8000 objects of class A take indexes 2 to 0x8001.
    std::vector<int> objects(0x8000);
    ArchiveWriter w;
    for (int &o : objects)
        w.writeObjectTag(&o, "CA", 1);  // class A is index 1, its objects 2..0x8001
    int b1 = 0, b2 = 0;
    w.writeObjectTag(&b1, "CB", 1);  // class B 0x8002, object 0x8003
    std::size_t mark = w.bytes().size();
    // Class B's index 0x8002 is past 0x7FFE, so it follows the 0x7FFF tag as 32 bits with the high
    // bit set to mark a class.
    w.writeObjectTag(&b2, "CB", 1);
    EXPECT_EQ(hex(w.bytes().substr(mark)), "ff7f"
                                           "02800080");
    mark = w.bytes().size();
    // A reference to b1 (0x8003) uses the long form without the high bit.
    w.writeObjectTag(&b1, "CB", 1);
    EXPECT_EQ(hex(w.bytes().substr(mark)), "ff7f"
                                           "03800000");
    mark = w.bytes().size();
    // An index that still fits keeps the short 16-bit form.
    w.writeObjectTag(&objects[0], "CA", 1);
    EXPECT_EQ(hex(w.bytes().substr(mark)), "0200");

    ArchiveReader r(w.bytes());
    // Skips the 0x8000 A tags and b1's tag, leaving b2's tag next.
    for (std::size_t i = 0; i < objects.size() + 1; ++i)
        r.readObjectTag();
    ArchiveObjectTag t = r.readObjectTag();
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::NewObject);
    EXPECT_EQ(t.className, "CB");
    EXPECT_EQ(t.index, 0x8004u);
    t = r.readObjectTag();
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::Reference);
    EXPECT_EQ(t.index, 0x8003u);
    EXPECT_EQ(t.className, "CB");
    t = r.readObjectTag();
    EXPECT_EQ(t.kind, ArchiveObjectTag::Kind::Reference);
    EXPECT_EQ(t.className, "CA");
    EXPECT_TRUE(r.atEnd());
}

// A source that hands out at most `step` bytes a call, as a file or a pipe may.
ArchiveSource Trickle(std::string_view bytes, std::size_t step)
{
    return [bytes, step, at = std::size_t{0}](char *into, std::size_t size) mutable {
        // Never hands out past the end, so the source returns 0 once the bytes run out. Step 1
        // forces every multi-byte read to span calls.
        const std::size_t n = std::min({size, step, bytes.size() - at});
        std::memcpy(into, bytes.data() + at, n);
        at += n;
        return n;
    };
}

// Writes one of everything to `w`, a block larger than any slice among them.
void WriteOneOfEach(ArchiveWriter &w, const std::string &block)
{
    w.writeU8(7);
    w.writeString(std::string(300, 't'));
    w.writeBytes(block);
    w.writeDouble(-2.5);
    w.writeCount(70000);
    int object = 0;
    w.writeObjectTag(&object, "CThing", 1);
    w.writeObjectTag(&object, "CThing", 1);
    w.writeU32(0xCAFEBABE);
}

TEST(Archive, APulledSourceReadsLikeTheWholeBytes)
{
    const std::string text(300, 't');
    std::string block(700 * 1024, '\0');  // larger than a slice
    // The i × 31 mod 251 pattern makes a misplaced or repeated byte show up in the comparison.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 31 % 251);
    ArchiveWriter w;
    WriteOneOfEach(w, block);
    const std::string &bytes = w.bytes();

    // Steps of 1 and 7 cut across field boundaries, 4096 is a typical read size, and the last step
    // hands everything over at once.
    for (std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, bytes.size()}) {
        ArchiveReader r(Trickle(bytes, step), bytes.size());
        EXPECT_EQ(r.readU8(), 7) << step;
        EXPECT_EQ(r.readString(), text) << step;
        // The first bytes of the block come from the slice at hand, the rest straight in.
        EXPECT_EQ(r.readBytes(5), block.substr(0, 5)) << step;
        std::string rest(block.size() - 5, '\0');
        r.readInto(rest.data(), rest.size());
        EXPECT_TRUE(rest == block.substr(5)) << step;
        EXPECT_EQ(r.readDouble(), -2.5) << step;
        EXPECT_EQ(r.readCount(), 70000u) << step;
        EXPECT_EQ(r.readObjectTag().kind, ArchiveObjectTag::Kind::NewObject) << step;
        EXPECT_EQ(r.readObjectTag().kind, ArchiveObjectTag::Kind::Reference) << step;
        // position counts consumed bytes. Only the final u32 remains.
        EXPECT_EQ(r.position(), bytes.size() - 4) << step;
        EXPECT_EQ(r.readU32(), 0xCAFEBABEu) << step;
        EXPECT_TRUE(r.atEnd()) << step;
        // Reading past the size given to the reader throws.
        EXPECT_THROW(r.readU8(), ArchiveError) << step;
    }
}

TEST(Archive, APulledSourceShorterThanItsSizeIsAnError)
{
    ArchiveWriter w;
    w.writeU32(1);
    w.writeBytes(std::string(100000, 'x'));
    const std::string cut = w.bytes().substr(0, 50000);
    {
        // The source yields 50000 bytes while the reader was told more. readInto and skip must
        // throw when the source runs dry.
        ArchiveReader r(Trickle(cut, 1000), w.bytes().size());
        EXPECT_EQ(r.readU32(), 1u);
        std::string block(100000, '\0');
        EXPECT_THROW(r.readInto(block.data(), block.size()), ArchiveError);
    }
    {
        ArchiveReader r(Trickle(cut, 1000), w.bytes().size());
        r.readU32();
        EXPECT_THROW(r.skip(60000), ArchiveError);
    }
    // Counts are checked against the size given, before anything is read for them.
    ArchiveReader r(Trickle(cut, 1000), cut.size());
    EXPECT_THROW(r.requireItems(cut.size(), 2, "items"), ArchiveError);
    // cut.size() items of 2 bytes need twice the size, while half as many fit exactly.
    EXPECT_NO_THROW(r.requireItems(cut.size() / 2, 2, "items"));
}

TEST(Archive, ASinkGetsTheWholeBytesInSlices)
{
    std::string block(5000, '\0');
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 31 % 251);
    ArchiveWriter whole;
    WriteOneOfEach(whole, block);

    for (std::size_t slice : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
        std::string got;
        std::vector<std::size_t> pieces;
        bool blockPassedWhole = false;
        // The sink receives the bytes in pieces of about slice bytes as they fill.
        ArchiveWriter w(
            [&](std::string_view bytes) {
                got.append(bytes);
                pieces.push_back(bytes.size());
                blockPassedWhole = blockPassedWhole || bytes.data() == block.data();
            },
            slice);
        WriteOneOfEach(w, block);
        w.finish();
        // A second finish must send nothing more, or got would no longer equal the whole bytes.
        w.finish();
        EXPECT_TRUE(got == whole.bytes()) << slice;
        // With a sink, nothing stays in the writer after finish.
        EXPECT_TRUE(w.bytes().empty()) << slice;
        // Nothing is held beyond a slice, bar the integer that just filled it; a raw block (a
        // text, a class name, the large one) of a slice or more is handed over from where it
        // lies, never copied.
        for (std::size_t n : pieces)
            EXPECT_TRUE(n < slice + 8 || n == 300 || n == 6 || n == block.size())
                << slice << " " << n;
        // The block's own pointer reaches the sink exactly when the slice is no bigger than the
        // block: for slices 1, 7 and 4096, but not 1 MiB.
        EXPECT_EQ(blockPassedWhole, slice <= block.size()) << slice;
    }
}

TEST(Archive, WhatASinkThrowsStopsTheWriter)
{
    // The first 8 bytes stay held. The second write fills the 16-byte slice, so the sink's
    // exception surfaces from that write.
    ArchiveWriter w([](std::string_view) { throw ArchiveError("disk full"); }, 16);
    w.writeU64(1);
    EXPECT_THROW(w.writeU64(2), ArchiveError);
}

}  // namespace
