// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytes.h"
#include "common/archive.h"
#include "qx50/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A test as a file holds it: the fixed 46 bytes (plus the old format's extra byte) and
// its comment. Threshold 1: 5, high, active, in Ohm, 4 decimals, crossed; threshold 2
// inactive; compensation on, ambient measured, aluminium, Fahrenheit.
D50Bytes &storedTest(D50Bytes &b, std::string_view comment, bool oldVersion = false)
{
    // The file stores type before range, the reverse of the clipboard record. The old format adds
    // one byte right after these four.
    b.u8(3).u8(12).u8(2).u8(1);  // object, test, type, range
    if (oldVersion)
        b.u8(0xEE);
    // Threshold 1 is its value, then way, active, in-Ohm, decimals and crossed bytes.
    // expectStoredTest shows these packed into one flags byte with decimals at bit 3.
    b.u32(5).u8(1).u8(1).u8(1).u8(4).u8(1);
    // Threshold 2 has value 0x12345 and only decimals set to 7.
    b.u32(0x12345).u8(0).u8(0).u8(0).u8(7).u8(0);
    // These four bytes become the temperature flags: compensation, ambient measured, metal 2 and
    // Fahrenheit.
    b.u8(1).u8(1).u8(2).u8(1);
    // These are Tref, Tamb (-550 as two's complement), Alpha, Measured and Reserved. The comment
    // follows as a prefixed string.
    b.u32(2000).u32(static_cast<std::uint32_t>(-550)).u32(393).u32(0xFF07).u32(0xCAFE);
    return b.str(comment);
}

D50Bytes oneTestFile(std::string_view header, bool oldVersion = false)
{
    D50Bytes b;
    // The file order is header, object count, and for each object a reserved word, name, test
    // count, then its tests.
    b.str(header)
        .count(1)
        .u32(77)
        .str("Object  n\xB0"
             "3")
        .count(1);
    storedTest(b, "first", oldVersion);
    return b;
}

void expectStoredTest(const CTest &t)
{
    EXPECT_EQ(t.ObjectNumber(), 3);
    EXPECT_EQ(t.TestNumber(), 12);
    EXPECT_EQ(t.Type(), 2);
    EXPECT_EQ(t.Range(), 1);
    EXPECT_EQ(t.ThresholdValue(1), 5);
    EXPECT_EQ(t.ThresholdFlags(1),
              CTest::kWayHigh | CTest::kActive | CTest::kInOhm | (4 << 3) | CTest::kCrossed);
    EXPECT_EQ(t.ThresholdValue(2), 0x12345);
    EXPECT_EQ(t.ThresholdFlags(2), 7 << 3);
    EXPECT_EQ(t.TemperatureFlags(), CTest::kCompensation | CTest::kAmbientMeasured |
                                        (2 << CTest::kMetalShift) | CTest::kFahrenheit);
    EXPECT_EQ(t.Tref(), 2000);
    EXPECT_EQ(t.Tamb(), -550);
    EXPECT_EQ(t.Alpha(), 393);
    EXPECT_EQ(t.Measured(), 0xFF07);
    EXPECT_EQ(t.Reserved(), 0xCAFE);
    EXPECT_EQ(t.Comment(), "first");
}

TEST(D50File, ReadsAHandMadeFileAndWritesItBackByteForByte)
{
    const D50Bytes file = oneTestFile("ZARN,KELVANE,0,B.05\n");
    CQX50Doc doc;
    doc.Load(file);
    ASSERT_EQ(doc.GetObjects().size(), 1u);
    const CDut &object = doc.GetObjects()[0];
    EXPECT_EQ(object.GetReserved(), 77u);
    EXPECT_EQ(object.GetName(), "Object  n\xB0"
                                "3");
    ASSERT_EQ(object.GetTestCount(), 1u);
    expectStoredTest(object.GetTests()[0]);
    // The version is the field after the last comma.
    EXPECT_EQ(doc.GetDocVersion(), "B.05");
    EXPECT_EQ(doc.Serialize(), file.bytes());
}

TEST(D50File, HeaderForms)
{
    // A nullptr version marks a refused header. Matching ignores case and the version comes back
    // uppercased, while a bare "Z.00" is accepted on its own.
    struct {
        const char *header;
        const char *version;  // nullptr: refused
    } cases[] = {
        {"ZARN,KELVANE,0,B.05\n", "B.05"},
        {"zarn,Kelvane,0,b.05\n", "B.05"},
        {"ZARN,APPLICATION QX50,0,A.01\n", "A.01"},
        {"ZARN,APPLICATION QX50 V2,1,A.02X\n", "A.02\n"},
        {"Z.00", "Z.00"},
        {"Z.00\n", "Z.00"},
        {"Z.00,A,B,C.01", "C.01"},
        {"ZARN,KELVANE,0,", ""},
        {"ZARN,KELVANE,0", nullptr},
        {"ZARN,APPLICATION QX50", nullptr},
        {"Z.00,1", nullptr},
        {"ZARN,OTHER,0,B.05\n", nullptr},
        {"ZARN,KELVANEX,0,B.05\n", nullptr},
        {"Z.0", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const auto version = D50VersionOfHeader(c.header);
        if (c.version == nullptr)
            EXPECT_FALSE(version.has_value()) << c.header;
        else
            EXPECT_EQ(version.value_or("(refused)"), c.version) << c.header;
    }
}

TEST(D50File, TheOldFormatHasOneMoreByteInEveryTest)
{
    // Both the bare old header and a full header with version Z.00 make the reader expect the
    // extra byte.
    for (const char *header : {"Z.00", "ZARN,KELVANE,0,Z.00\n"}) {
        CQX50Doc doc;
        doc.Load(oneTestFile(header, true));
        ASSERT_EQ(doc.GetObjects().at(0).GetTestCount(), 1u) << header;
        expectStoredTest(doc.GetObjects()[0].GetTests()[0]);
        // Saved again it is a current file, without the extra byte.
        EXPECT_EQ(doc.Serialize(), oneTestFile("ZARN,KELVANE,0,B.05\n").bytes());
    }
}

TEST(D50File, ARefusedHeaderIsAnErrorAndKeepsTheOpenDocument)
{
    CQX50Doc doc;
    doc.Load(oneTestFile("ZARN,KELVANE,0,B.05\n"));
    // The counter proves that a failed load notifies no view.
    int updates = 0;
    doc.AddView([&] { ++updates; });
    try {
        doc.Load(oneTestFile("ZARN,SOMETHING ELSE,0,B.05\n"));
        FAIL() << "a foreign header was accepted";
    } catch (const ArchiveError &e) {
        EXPECT_NE(std::string(e.what()).find("not a QX50 document"), std::string::npos) << e.what();
    }
    // The earlier document and its header survive the refused load.
    EXPECT_EQ(doc.GetObjects().size(), 1u);
    EXPECT_EQ(doc.GetHeader(), "ZARN,KELVANE,0,B.05\n");
    EXPECT_EQ(updates, 0);
}

TEST(D50File, StringLengthFormsAndLongCounts)
{
    // Names across the three length prefixes, and a test count that needs the long form.
    for (std::size_t length : {254u, 255u, 65533u, 65534u, 70000u}) {
        D50Bytes b;
        b.str(CQX50Doc::kHeader).count(1).u32(0).str(std::string(length, 'n')).count(0);
        CQX50Doc doc;
        doc.Load(b);
        EXPECT_EQ(doc.GetObjects().at(0).GetName().size(), length);
        EXPECT_EQ(doc.Serialize(), b.bytes()) << length;
    }
    // 0xFFFE still takes two bytes, while 0xFFFF and 0x10000 need the long form. 65536 tests with
    // empty comments are written.
    for (std::uint32_t count : {0xFFFEu, 0xFFFFu, 0x10000u}) {
        D50Bytes b;
        b.str(CQX50Doc::kHeader).count(1).u32(0).str("many").count(count);
        for (std::uint32_t i = 0; i < count; ++i)
            storedTest(b, "");
        CQX50Doc doc;
        doc.Load(b);
        EXPECT_EQ(doc.GetObjects().at(0).GetTestCount(), count);
        EXPECT_EQ(doc.Serialize(), b.bytes()) << count;
    }
}

TEST(D50File, LoadingMasksCodesAndCutsComments)
{
    D50Bytes b;
    b.str(CQX50Doc::kHeader).count(1).u32(0).str("x").count(1);
    // Type 0xFF is masked to 3 and range 0x0F to 7.
    b.u8(1).u8(1).u8(0xFF).u8(0x0F);  // type and range beyond their widths
    // The active byte 0xFE leaves active off, while the others set their flag and decimals are
    // clipped to 7.
    b.u32(0).u8(0xFF).u8(0xFE).u8(0xFF).u8(0xFF).u8(0xFF);
    b.u32(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF);
    // A 300-byte comment uses the long prefix and is cut to 128 on load.
    b.u32(0).u32(0).u32(0).u32(0).u32(0).str(std::string(300, 'c'));
    CQX50Doc doc;
    doc.Load(b);
    const CTest &t = doc.GetObjects()[0].GetTests()[0];
    EXPECT_EQ(t.Type(), 3);
    EXPECT_EQ(t.Range(), 7);
    EXPECT_EQ(t.ThresholdFlags(1), CTest::kWayHigh | CTest::kInOhm | (7 << 3) | CTest::kCrossed);
    EXPECT_EQ(t.TemperatureFlags(), 0x1F);
    EXPECT_EQ(t.Comment(), std::string(128, 'c'));
}

TEST(D50File, DamagedFilesAreErrorsThatLeaveTheDocumentAlone)
{
    const D50Bytes good = oneTestFile("ZARN,KELVANE,0,B.05\n");
    CQX50Doc doc;
    doc.Load(good);
    // Every truncation of a good file.
    for (std::size_t n = 0; n < good.bytes().size(); ++n)
        EXPECT_THROW(doc.Load(std::string_view(good.bytes()).substr(0, n)), ArchiveError) << n;

    // These counts and lengths far exceed the bytes present, and each must throw. After all of
    // them the document still serializes as the good file.
    D50Bytes hugeObjects;
    hugeObjects.str(CQX50Doc::kHeader).count(0xFFFFFFFFu);
    D50Bytes hugeTests;
    hugeTests.str(CQX50Doc::kHeader).count(1).u32(0).str("x").count(0x7FFFFFFFu);
    D50Bytes hugeName;
    hugeName.str(CQX50Doc::kHeader).count(1).u32(0).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFFu);
    D50Bytes hugeHeader;
    hugeHeader.u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFFu).raw("ZARN,KELVANE,0,B.05\n");
    for (const D50Bytes *bad : {&hugeObjects, &hugeTests, &hugeName, &hugeHeader})
        EXPECT_THROW(doc.Load(*bad), ArchiveError);
    EXPECT_EQ(doc.Serialize(), good.bytes());
}

class D50Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the X's in place, so pattern then names the new directory. TearDown
        // removes it.
        char pattern[] = "/tmp/kelvane-d50-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(D50Files, SaveAndOpenKeepEveryField)
{
    CQX50Doc doc;
    // The file is loaded with an older header. Once saved it carries kHeader, as checked below.
    doc.Load(oneTestFile("ZARN,APPLICATION QX50,0,A.01\n"));
    doc.AddObject("second");
    CTest extra = doc.GetObjects()[0].GetTests()[0];
    // The comment is full width with bytes above 0x7F.
    extra.SetComment(std::string(128, '\xE9'));
    extra.SetTemperatureFlags(0);
    doc.AppendTests(1, {extra, extra});
    ASSERT_TRUE(doc.IsModified());

    const std::string path = m_dir + "/campaign.d50";
    std::string error;
    ASSERT_TRUE(doc.SaveFile(path, error)) << error;
    // A successful save clears the modified flag.
    EXPECT_FALSE(doc.IsModified());
    CQX50Doc back;
    ASSERT_TRUE(back.OpenFile(path, error)) << error;
    EXPECT_EQ(back.GetObjects(), doc.GetObjects());
    EXPECT_EQ(back.GetHeader(), CQX50Doc::kHeader);
    EXPECT_EQ(back.Serialize(), doc.Serialize());
}

TEST_F(D50Files, OpenErrorsNameTheFileAndTheCause)
{
    const std::string path = m_dir + "/notes.d50";
    // "\x05hello" is a well-formed length-5 string, but it is not a known header.
    std::ofstream(path, std::ios::binary) << "\x05hello";
    CQX50Doc doc;
    std::string error;
    EXPECT_FALSE(doc.OpenFile(path, error));
    // The error must name both the path and the reason.
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("not a QX50 document"), std::string::npos) << error;
    EXPECT_FALSE(doc.OpenFile(m_dir + "/missing.d50", error));
    EXPECT_NE(error.find("missing.d50"), std::string::npos) << error;
}

TEST_F(D50Files, AnEmptyDocumentIsTheHeaderAndACountOfZero)
{
    CQX50Doc doc;
    // An empty document is just the header and a two-byte zero object count.
    EXPECT_EQ(doc.Serialize(), D50Bytes().str("ZARN,KELVANE,0,B.05\n").u16(0).bytes());
}

}  // namespace
