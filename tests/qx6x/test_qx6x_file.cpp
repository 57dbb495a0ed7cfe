// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/qx6x_doc.h"

#include "bytes.h"
#include "common/archive.h"
#include "common/safe_file.h"
#include "qx6x/burst.h"
#include "qx6x/clipboard.h"
#include "qx6x/qx6x.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Builds a 234-byte configuration record: current at 0, measCount 7 at 36, memoryOn at 62, the
// differenceOn carrier at 64, and zeros elsewhere. The zero runs fill 4 to 36, 38 to 62 and 66 to
// 234.
std::string Record(std::uint32_t current, std::uint16_t memoryOn, std::uint16_t carrier)
{
    Qx6Bytes r;
    r.u32(current);
    r.raw(std::string(32, '\0'));
    r.u16(7);  // measCount at 36
    r.raw(std::string(24, '\0'));
    r.u16(memoryOn).u16(carrier);
    r.raw(std::string(234 - 66, '\0'));
    return r.data;
}

// A file as another writer of the format would make it: two configurations (the second
// with the class tag 0x8001), then a folder holding a burst.
std::string HandMadeFile()
{
    Qx6Bytes b;
    // The root's name and creation value, then its count of three children.
    b.base("My root", 45000.0).u16(3);
    b.newClass("CQX6x").base("Cnf1").raw(Record(5, 1, 1));  // class 1, object 2
    // A tag with the high bit set reuses a class already read, here class 1, instead of naming it
    // again.
    b.u16(0x8001).base("Cnf2").raw(Record(2, 0, 0));        // object 3
    b.newClass("CRep").base("Sub").u16(1);                  // class 4, object 5
    b.newClass("CBurst").base("B_01");                      // class 6, object 7
    // The burst's header fields. The test checks ref15, measType and a count of two, and the
    // byte-identical save checks the rest.
    b.u32(1).u32(2).u32(0x80000002u).f64(1.5).u32(3).f64(100.0).u32(0).f64(0.25);
    for (double v : {1.0, 2.0, 1.5, 20.0, 0.4, 0.0})
        b.f64(v);
    b.u8(1).u8(1).u8(1).u8(1).u8(1).u32(1);
    // The two measurements, each a double followed by two bytes; the second carries 2.0 with 3
    // decimals.
    b.f64(1.0).u8(1).u8(3).f64(2.0).u8(1).u8(3);
    return b.data;
}

TEST(QX6xFile, ReadsAHandMadeFileAndWritesItBackIdentically)
{
    CQX6xDoc doc;
    const std::string file = HandMadeFile();
    doc.LoadFromBytes(file);
    const CRep &root = doc.Root();
    EXPECT_EQ(root.name, "My root");
    EXPECT_EQ(root.created.date, 45000.0);
    ASSERT_EQ(root.GetCount(), 3u);
    const auto *cnf1 = dynamic_cast<const CQX6x *>(root.GetAt(0));
    const auto *cnf2 = dynamic_cast<const CQX6x *>(root.GetAt(1));
    const auto *sub = dynamic_cast<const CRep *>(root.GetAt(2));
    ASSERT_TRUE(cnf1 && cnf2 && sub);
    EXPECT_EQ(cnf1->current, 5u);
    EXPECT_EQ(cnf1->measCount, 7);
    EXPECT_EQ(cnf1->differenceOn, 1u);
    EXPECT_EQ(cnf1->memoryOn, 1);
    EXPECT_EQ(cnf2->name, "Cnf2");
    EXPECT_EQ(cnf2->differenceOn, 0u);
    ASSERT_EQ(sub->GetCount(), 1u);
    const auto *burst = dynamic_cast<const CBurst *>(sub->GetAt(0));
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->ref15, 1u);
    EXPECT_EQ(burst->measType, 2u);
    EXPECT_EQ(burst->Count(), 2);
    EXPECT_EQ(burst->ValueAt(1), 2.0);
    EXPECT_EQ(burst->ValueDecimalsAt(1), 3);

    // Getting the same bytes back shows the writer assigns class tags and object numbers exactly
    // as the hand-made file does.
    EXPECT_EQ(doc.SaveToBytes(), file);
    // The process id in the name keeps test runs in parallel from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("qx6x_hand_made_" + std::to_string(::getpid()) + ".qx6");
    std::string error, saved;
    ASSERT_TRUE(doc.Save(path.string(), error)) << error;
    ASSERT_TRUE(ReadFileBytes(path.string(), saved, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(saved, file);
}

TEST(QX6xFile, SaveLoadKeepsEveryElementAndIsStable)
{
    CQX6xDoc doc;
    CRep &root = doc.Root();
    // The tree is: root holding Cnf1, a folder and Cnf2; the folder holds an inner folder with a
    // burst and a configuration. Names are numbered per folder, so the inner configuration is also
    // Cnf1.
    CQX6x *cnf = doc.NewConfiguration(root);
    cnf->lim1Value = 1.25;
    cnf->differenceOn = 1;
    cnf->memoryOn = 1;
    CRep *folder = doc.NewFolder(root);
    CRep *inner = doc.NewFolder(*folder);
    auto burst = std::make_unique<CBurst>();
    burst->name = "Burst 0";
    burst->SetMeasurements({1e-6, 2e-3, 3.0}, {3, 2, 1}, {1, 2, 3});
    inner->Add(std::move(burst));
    doc.NewConfiguration(*inner);
    doc.NewConfiguration(root);

    // Saving the loaded document must reproduce the first save byte for byte, and the root
    // configuration's creation value must survive.
    const std::string first = doc.SaveToBytes();
    CQX6xDoc back;
    back.LoadFromBytes(first);
    EXPECT_EQ(back.SaveToBytes(), first);
    EXPECT_EQ(back.Root().name, "Folders Root");
    ASSERT_EQ(back.Root().GetCount(), 3u);
    EXPECT_EQ(back.Root().GetAt(2)->name, "Cnf2");
    const auto *loadedInner =
        dynamic_cast<const CRep *>(dynamic_cast<const CRep *>(back.Root().GetAt(1))->GetAt(0));
    ASSERT_TRUE(loadedInner);
    EXPECT_EQ(loadedInner->GetAt(0)->name, "Burst 0");
    EXPECT_EQ(loadedInner->GetAt(1)->name, "Cnf1");
    EXPECT_EQ(dynamic_cast<const CBurst *>(loadedInner->GetAt(0))->displayUnit, 3u);
    EXPECT_EQ(back.Root().GetAt(0)->created, cnf->created);
}

TEST(QX6xFile, DamagedFilesAreRefused)
{
    struct Case {
        const char *name;
        std::string bytes;
    };
    auto rootWith = [](std::uint16_t count) { return Qx6Bytes().base("R").u16(count); };
    const std::string cnf = Qx6Bytes().newClass("CQX6x").base("C").raw(Record(1, 0, 0)).data;
    // A second reference to object 2 repeats an element, and a folder whose child is object 2
    // contains itself. Both are refused, as is tag 0x8002, which points at an object rather than a
    // class. The count and name cases claim far more than the bytes present, and an empty file
    // lacks even a root.
    const Case cases[] = {
        {"reference to an element read before", rootWith(2).raw(cnf).u16(2).data},
        {"folder holding itself", rootWith(1).newClass("CRep").base("F").u16(1).u16(2).data},
        {"class tag naming an object", rootWith(2).raw(cnf).u16(0x8002).data},
        {"unknown class", rootWith(1).newClass("CFoo").base("C").data},
        {"wrong schema", rootWith(1).newClass("CQX6x", 2).base("C").raw(Record(1, 0, 0)).data},
        {"null element", rootWith(1).u16(0).data},
        {"count beyond the file", Qx6Bytes().base("R").u16(0xFFFF).u32(0xFFFFFFFFu).raw(cnf).data},
        {"4 GB name", Qx6Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFFu).raw("abc").data},
        {"empty file", ""},
    };
    for (const Case &c : cases) {
        CQX6xDoc doc;
        // Each case loads into a fresh document so one failure cannot affect the next.
        EXPECT_THROW(doc.LoadFromBytes(c.bytes), ArchiveError) << c.name;
    }
}

TEST(QX6xFile, EveryTruncationIsRefused)
{
    const std::string file = HandMadeFile();
    // Every prefix shorter than the whole file, starting from empty, must be refused, so no field
    // may be read past the end.
    for (std::size_t n = 0; n < file.size(); ++n) {
        CQX6xDoc doc;
        EXPECT_THROW(doc.LoadFromBytes(std::string_view(file).substr(0, n)), ArchiveError) << n;
    }
}

// Builds a chain of levels folders below the root, each holding the next. The first defines the
// CRep class, the rest refer to it with 0x8001, and the last holds nothing.
std::string NestedFolders(int levels)
{
    Qx6Bytes b;
    b.base("R").u16(1);
    for (int i = 0; i < levels; ++i) {
        if (i == 0)
            b.newClass("CRep");
        else
            b.u16(0x8001);
        b.base("F").u16(i + 1 == levels ? 0 : 1);
    }
    return b.data;
}

TEST(QX6xFile, FoldersNestAtMost256Deep)
{
    CQX6xDoc doc;
    EXPECT_NO_THROW(doc.LoadFromBytes(NestedFolders(256)));
    EXPECT_EQ(doc.Root().SubfolderDepth(), 256);
    // The 257-level file fails partway, after the 256-level one was accepted.
    EXPECT_THROW(doc.LoadFromBytes(NestedFolders(257)), ArchiveError);
    EXPECT_EQ(doc.Root().SubfolderDepth(), 256) << "a failed load leaves the document as it was";

    // Follows the first child at each level down to the folder at depth 256.
    const CRep *deepest = &doc.Root();
    while (deepest->GetCount())
        deepest = static_cast<const CRep *>(deepest->GetAt(0));
    auto &bottom = const_cast<CRep &>(*deepest);
    // No folder may be created below the deepest level.
    EXPECT_EQ(doc.NewFolder(bottom), nullptr);

    CRep folder;
    std::string error;
    CRep *parent = static_cast<CRep *>(doc.ParentOf(&bottom));
    const std::string payload = EncodeClipboardElements({&folder});
    // Pasting the folder at the bottom would make level 257, so it fails with a message naming the
    // limit. Pasting it into the parent puts it at level 256 and succeeds.
    EXPECT_FALSE(doc.Paste(payload, bottom, error)) << "a folder pasted below the deepest level";
    EXPECT_NE(error.find("256"), std::string::npos) << error;
    EXPECT_TRUE(doc.Paste(payload, *parent, error)) << error;
}

TEST(QX6xFile, LoadAndSaveThroughFiles)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("qx6x_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "doc.qx6").string();

    CQX6xDoc doc;
    doc.NewConfiguration(doc.Root());
    std::string error;
    ASSERT_TRUE(doc.Save(path, error)) << error;
    // A successful save clears the modified flag.
    EXPECT_FALSE(doc.IsModified());

    std::ofstream(dir / "bad.qx6", std::ios::binary) << "garbage";
    CQX6xDoc other;
    other.NewFolder(other.Root());
    int notified = 0;
    other.AddObserver([&notified] { ++notified; });
    // The garbage file fails to load: the error names it, the existing folder stays, and no
    // observer is told.
    EXPECT_FALSE(other.Load((dir / "bad.qx6").string(), error));
    EXPECT_NE(error.find("bad.qx6"), std::string::npos) << error;
    EXPECT_EQ(other.Root().GetCount(), 1u);
    EXPECT_EQ(notified, 0);

    // A view closing itself while told, as a graph window of a deleted folder does.
    int closing = 0;
    // This observer removes itself while it is being notified. The load reaches both observers
    // once, 2 in all, and the later update reaches only the first, so removal during notification
    // neither skips nor repeats an observer.
    closing = other.AddObserver([&other, &closing, &notified] {
        other.RemoveObserver(closing);
        ++notified;
    });
    ASSERT_TRUE(other.Load(path, error)) << error;
    EXPECT_EQ(notified, 2);
    other.UpdateAllViews();
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(other.Root().GetAt(0)->name, "Cnf1");

    // A folder where the file should go: the save fails and says why.
    std::filesystem::create_directories(dir / "taken.qx6");
    // A directory at the target path makes the save fail with a message, and the directory is left
    // in place.
    EXPECT_FALSE(doc.Save((dir / "taken.qx6").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.qx6"));
    std::filesystem::remove_all(dir);
}

// A file is read a slice at a time straight into the bursts: a burst larger than a slice
// comes back byte for byte, and a file cut anywhere is refused without touching the document.
TEST(QX6xFile, LargeBurstsLoadFromTheFileByteForByte)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("qx6x_large_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "large.qx6").string();

    CQX6xDoc doc;
    doc.NewConfiguration(doc.Root());
    CRep *folder = doc.NewFolder(doc.Root());
    for (int b = 0; b < 2; ++b) {
        // The two bursts hold 100000 and 100001 values. Values cycle every 9973, and units and
        // decimals cycle by 4 and 7, so a shifted slice reads back as different values.
        const std::size_t n = 100000 + static_cast<std::size_t>(b);
        std::vector<double> values(n);
        std::vector<std::uint8_t> units(n), decimals(n);
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = 1e-3 * static_cast<double>(i % 9973) - 2.0;
            units[i] = static_cast<std::uint8_t>(i % 4);
            decimals[i] = static_cast<std::uint8_t>(i % 7);
        }
        auto burst = std::make_unique<CBurst>();
        burst->SetMeasurements(std::move(values), std::move(units), std::move(decimals));
        folder->Add(std::move(burst));
    }
    std::string error, written;
    ASSERT_TRUE(doc.Save(path, error)) << error;
    const std::string bytes = doc.SaveToBytes();
    // The file is written a slice at a time, and each burst's measurements straight from the
    // burst: the bytes are those of the whole archive built in memory.
    ASSERT_TRUE(ReadFileBytes(path, written, error)) << error;
    // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of bytes.
    EXPECT_TRUE(written == bytes);

    CQX6xDoc back;
    ASSERT_TRUE(back.Load(path, error)) << error;
    EXPECT_TRUE(back.SaveToBytes() == bytes);
    const auto *burst =
        static_cast<const CBurst *>(static_cast<const CRep *>(back.Root().GetAt(1))->GetAt(1));
    EXPECT_EQ(burst->Count(), 100001);
    EXPECT_EQ(burst->ValueAt(100000), 1e-3 * (100000 % 9973) - 2.0);
    EXPECT_EQ(burst->ValueUnitAt(99999), 99999 % 4);
    EXPECT_EQ(burst->ValueDecimalsAt(99999), 99999 % 7);

    // Cuts fall in the first bytes, early in the file, halfway through, and one byte short of the
    // end.
    for (std::size_t cut : {std::size_t{3}, std::size_t{400}, bytes.size() / 2, bytes.size() - 1}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);
        EXPECT_FALSE(back.Load(path, error)) << cut;
        EXPECT_NE(error.find("large.qx6"), std::string::npos) << error;
        EXPECT_TRUE(back.SaveToBytes() == bytes) << "a failed load leaves the document as it was";
    }
    // A missing file and a directory are both refused: the messages name the file or say it is a
    // folder.
    EXPECT_FALSE(back.Load((dir / "missing.qx6").string(), error));
    EXPECT_NE(error.find("missing.qx6"), std::string::npos) << error;
    EXPECT_FALSE(back.Load(dir.string(), error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

// A save that fails part way (the file may grow no further, as on a full disk) leaves the
// previous file as it was and nothing beside it; the document stays modified, and saves once
// there is room.
TEST(QX6xFile, ASaveThatFailsPartWayLeavesThePreviousFile)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("qx6x_full_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "doc.qx6").string();
    CQX6xDoc doc;
    doc.NewConfiguration(doc.Root());
    std::string error, previous, back;
    ASSERT_TRUE(doc.Save(path, error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, previous, error)) << error;

    auto burst = std::make_unique<CBurst>();
    // This is far past the 1 MiB file size limit set below, so the write fails after some slices
    // have gone out.
    const std::size_t n = 300000;  // 3 MB, many slices
    burst->SetMeasurements(std::vector<double>(n, 1.5), std::vector<std::uint8_t>(n, 1),
                           std::vector<std::uint8_t>(n, 2));
    doc.Root().Add(std::move(burst));
    doc.SetModifiedFlag();

    // RLIMIT_FSIZE caps any file this process writes at 1 MiB, so a write past it fails with
    // EFBIG. SIGXFSZ is ignored because its default action ends the process.
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const rlimit small{1 << 20, was.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Nothing runs between this capped save and restoring the limit and handler, so the reads and
    // cleanup below are not capped.
    const bool saved = doc.Save(path, error);
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    // The message gives the path and the system's text for EFBIG.
    EXPECT_NE(error.find("cannot write " + path + ": " + std::strerror(EFBIG)), std::string::npos)
        << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_EQ(back, previous);
    // Only doc.qx6 remains: nothing written for the failed save stays in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(doc.IsModified());

    // With the limit lifted, the same document saves and the file matches the in-memory bytes.
    ASSERT_TRUE(doc.Save(path, error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_TRUE(back == doc.SaveToBytes());
    EXPECT_FALSE(doc.IsModified());
    std::filesystem::remove_all(dir);
}

TEST(QX6xClipboard, CopyPasteWithinOneFolderAndDamage)
{
    CQX6xDoc doc;
    CRep &root = doc.Root();
    CQX6x *cnf = doc.NewConfiguration(root);
    CRep *folder = doc.NewFolder(root);
    doc.NewConfiguration(*folder);
    const std::string payload = EncodeClipboardElements({cnf, folder});
    EXPECT_EQ(ReadU32(payload, 0), 2u);

    std::string error;
    // The pasted copies go after the originals and take a -1 suffix, since their names are already
    // used in the root.
    ASSERT_TRUE(doc.Paste(payload, root, error)) << error;
    ASSERT_EQ(root.GetCount(), 4u);
    EXPECT_EQ(root.GetAt(2)->name, "Cnf1-1");
    EXPECT_EQ(root.GetAt(3)->name, "New folder-1");
    EXPECT_EQ(static_cast<const CRep *>(root.GetAt(3))->GetCount(), 1u)
        << "a pasted folder brings its content";

    // The clipboard text is the elements' descriptions joined in order.
    const std::string text = ClipboardText({cnf, folder}, kQX61);
    EXPECT_EQ(text, cnf->GetDescription(kQX61) + folder->GetDescription(kQX61));

    // A payload padded by the clipboard still pastes; a damaged one changes nothing.
    ASSERT_TRUE(doc.Paste(payload + std::string(16, '\0'), *folder, error)) << error;
    const std::size_t before = folder->GetCount();
    // The bad payloads are one byte short, claim 1000 elements, or claim 2 while holding only 20
    // bytes after the count.
    for (std::string bad :
         {payload.substr(0, payload.size() - 1), Qx6Bytes().u32(1000).raw(payload.substr(4)).data,
          Qx6Bytes().u32(2).raw(payload.substr(4, 20)).data}) {
        // The flag is cleared first so that any change made by a failed paste would show as a
        // modified document.
        doc.SetModifiedFlag(false);
        EXPECT_FALSE(doc.Paste(bad, *folder, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(folder->GetCount(), before);
        EXPECT_FALSE(doc.IsModified());
    }
}

}  // namespace
