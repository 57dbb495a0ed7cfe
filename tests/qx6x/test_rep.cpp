// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/rep.h"

#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"

#include <gtest/gtest.h>

namespace {

// Builds a configuration that already carries a chosen name, so the tests can see how Add renames
// it against the folder's other names.
std::unique_ptr<CQX6x> Named(const char *name)
{
    return std::make_unique<CQX6x>(name);
}

TEST(Rep, NamingRule)
{
    CRep folder;
    // Each default configuration takes the next number in the Cnf series, counting from 1.
    EXPECT_EQ(folder.Add(std::make_unique<CQX6x>())->name, "Cnf1");
    CObjQX6x *second = folder.Add(std::make_unique<CQX6x>());
    EXPECT_EQ(second->name, "Cnf2");
    // Names are compared without case, so "cnf2" clashes with "Cnf2" and gets the first free
    // suffix, -1.
    EXPECT_EQ(folder.Add(Named("cnf2"))->name, "cnf2-1");
    // "CNF2" clashes with "Cnf2" and with "cnf2-1" without case, so it moves on to the suffix -2.
    EXPECT_EQ(folder.Add(Named("CNF2"))->name, "CNF2-2");
    folder.Remove(folder.GetAt(0));
    // After Cnf1 is removed, Cnf2 is still present, so the next default is Cnf3: the number
    // follows the highest one present and does not refill the gap.
    EXPECT_EQ(folder.Add(std::make_unique<CQX6x>())->name, "Cnf3");

    CRep gaps;
    gaps.Add(Named("Cnf1"));
    gaps.Add(Named("Cnf4"));
    gaps.Add(Named("Cnfx"));
    // Cnfx has no number, so it is ignored; the highest number is Cnf4, which gives Cnf5 even
    // though Cnf2 and Cnf3 are free.
    EXPECT_EQ(gaps.Add(std::make_unique<CQX6x>())->name, "Cnf5");
    gaps.Add(Named("Cnf2147483647"));
    // When the highest number is already the largest int, adding one would overflow, so the
    // default falls back to a suffix on that name.
    EXPECT_EQ(gaps.Add(std::make_unique<CQX6x>())->name, "Cnf2147483647-1")
        << "no overflow past the largest int";

    CRep bursts;
    auto burst = std::make_unique<CBurst>();
    // A burst added with no name set comes out as "Salve 0".
    EXPECT_EQ(bursts.Add(std::move(burst))->name, "Salve 0");
    auto read = std::make_unique<CBurst>();
    read->name = "Burst 2";
    bursts.Add(std::move(read));
    auto again = std::make_unique<CBurst>();
    again->name = "burst 2";
    EXPECT_EQ(bursts.Add(std::move(again))->name, "burst 2-1");

    CRep folders;
    EXPECT_EQ(folders.Add(std::make_unique<CRep>())->name, "New folder");
    EXPECT_EQ(folders.Add(std::make_unique<CRep>())->name, "New folder-1");
    // A folder with an empty name is given "1", where the default folder name would collide.
    EXPECT_EQ(folders.Add(std::make_unique<CRep>(""))->name, "1");
    EXPECT_TRUE(SameNameNoCase("\xC9t\xE9", "\xE9T\xC9"));
}

// Pasting many elements names them as adding them one by one would.
TEST(Rep, AddAllNamesLikeAddOneByOne)
{
    // The list mixes repeats, empty names, names that look already suffixed, an unnamed folder and
    // two default bursts, so names must clash with the folder's own members and with earlier
    // entries of the same batch.
    auto makeList = [] {
        std::vector<std::unique_ptr<CObjQX6x>> list;
        for (const char *name : {"a", "A", "", "a-1", "a", "Cnf3", "", "cnf4-1", "a-2"})
            list.push_back(std::make_unique<CQX6x>(name));
        list.push_back(std::make_unique<CRep>(""));
        list.push_back(std::make_unique<CBurst>());
        list.push_back(std::make_unique<CBurst>());
        return list;
    };
    CRep oneByOne, all;
    // Both folders start from the same Cnf4 and a-3, so each batch has the same existing names to
    // work around.
    for (CRep *folder : {&oneByOne, &all}) {
        folder->Add(Named("Cnf4"));
        folder->Add(Named("a-3"));
    }
    for (auto &element : makeList())
        oneByOne.Add(std::move(element));
    all.AddAll(makeList());
    ASSERT_EQ(all.GetCount(), oneByOne.GetCount());
    for (std::size_t i = 0; i < all.GetCount(); ++i)
        EXPECT_EQ(all.GetAt(i)->name, oneByOne.GetAt(i)->name) << i;
    // Index 4 holds the first empty name: Cnf4 is already present, so it becomes Cnf5.
    EXPECT_EQ(all.GetAt(4)->name, "Cnf5");
    // The second "a" finds "a" taken and "a-1" taken (by the earlier "A", compared without case),
    // so it ends at a-2; a batch must therefore see its own earlier renames.
    EXPECT_EQ(all.GetAt(6)->name, "a-2");

    std::vector<std::unique_ptr<CObjQX6x>> many;
    for (int i = 0; i < 20000; ++i)
        many.push_back(std::make_unique<CQX6x>("same"));
    CRep big;
    big.AddAll(std::move(many));
    // Each of the 20000 duplicates takes the next suffix, so the last one gets -19999 while the
    // first keeps the bare name.
    EXPECT_EQ(big.GetAt(19999)->name, "same-19999");
}

TEST(Rep, NavigationAndDescription)
{
    CQX6xDoc doc;
    CRep &root = doc.Root();
    EXPECT_EQ(root.name, "Folders Root");
    CRep *a = doc.NewFolder(root);
    CRep *b = doc.NewFolder(*a);
    auto burst = std::make_unique<CBurst>();
    burst->name = "B";
    CObjQX6x *b1 = root.Add(std::move(burst));
    CQX6x *cnf = doc.NewConfiguration(root);
    CObjQX6x *b2 = root.Add(std::make_unique<CBurst>());

    // Contains searches nested folders: b sits inside a, which sits inside root. A folder does not
    // count as containing itself.
    EXPECT_TRUE(root.Contains(b));
    EXPECT_FALSE(a->Contains(a));
    EXPECT_TRUE(doc.Contains(&root));
    // Depth is counted from the root: root is 0, a is 1 and b is 2.
    EXPECT_EQ(doc.DepthOf(b), 2);
    EXPECT_EQ(doc.ParentOf(b), a);
    EXPECT_EQ(root.CountBursts(), 2);
    EXPECT_EQ(root.NextBurst(nullptr), b1);
    EXPECT_EQ(root.NextBurst(static_cast<CBurst *>(b1)), b2);
    EXPECT_EQ(root.NextBurst(static_cast<CBurst *>(b2)), nullptr);
    // The root holds a, b1, cnf and b2 in that order, which puts cnf at index 2.
    EXPECT_EQ(root.IndexOf(cnf), 2);

    const InstrumentType t = kQX61;
    // The configuration is described before b1 although b1 was added first, and folder a adds
    // nothing. Each part is followed by a blank line.
    EXPECT_EQ(root.GetDescription(t), cnf->GetDescription(t) + "\r\n\r\n" + b1->GetDescription(t) +
                                          "\r\n\r\n" + b2->GetDescription(t) + "\r\n\r\n");
    EXPECT_EQ(root.GetSummary(), "Folder");
    EXPECT_EQ(root.GetImageIndex(true), 1);

    int updates = 0;
    doc.AddObserver([&updates] { ++updates; });
    doc.SetModifiedFlag(false);
    // Root cannot be removed but a can, so the call returns true, notifies observers once and
    // leaves b1, cnf and b2.
    EXPECT_TRUE(doc.RemoveElements({a, &root}));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(root.GetCount(), 3u);
    EXPECT_FALSE(doc.RemoveElements({&root}));
}

}  // namespace
