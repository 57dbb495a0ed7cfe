// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/document.h"

#include <gtest/gtest.h>

namespace {

CTest numbered(std::uint8_t number)
{
    CTest t;
    t.SetObjectNumber(1);
    t.SetTestNumber(number);
    t.SetRange(1);
    // Range 1 and type 1 keep these tests out of CountInvalidTests.
    t.SetType(1);
    return t;
}

std::vector<int> testNumbers(const CDut &object)
{
    std::vector<int> numbers;
    for (const CTest &t : object.GetTests())
        numbers.push_back(t.TestNumber());
    return numbers;
}

class Document : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_doc.AddObject("A");
        m_doc.AppendTests(0, {numbered(1), numbered(2), numbered(3), numbered(4)});
        // The flag is cleared and the view is added after filling, so each test starts unmodified
        // with zero updates.
        m_doc.SetModifiedFlag(false);
        m_view = m_doc.AddView([this] { ++m_updates; });
    }
    CQX50Doc m_doc;
    int m_updates = 0;
    int m_view = 0;
};

TEST_F(Document, EveryChangeMarksModifiedAndUpdatesTheViews)
{
    // The changes apply cumulatively to one document. Each must return true, set modified and
    // notify exactly once.
    const std::vector<std::function<bool()>> changes = {
        [&] {
            m_doc.AddObject("B");
            return true;
        },
        [&] { return m_doc.RenameObject(0, "renamed"); },
        [&] { return m_doc.ReplaceTest(0, 1, "note"); },
        [&] { return m_doc.AppendTests(0, {numbered(9)}); },
        [&] { return m_doc.RemoveTests(0, {0}); },
        [&] { return m_doc.ClearObjectTests(0); },
    };
    for (const auto &change : changes) {
        m_doc.SetModifiedFlag(false);
        const int before = m_updates;
        EXPECT_TRUE(change());
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_updates, before + 1);
    }
    EXPECT_EQ(m_doc.GetObjects()[0].GetName(), "renamed");
    // Clearing object 0 leaves it empty after the earlier append and remove.
    EXPECT_EQ(m_doc.GetObjects()[0].GetTestCount(), 0u);
    EXPECT_EQ(m_doc.GetObjects()[1].GetName(), "B");
}

TEST_F(Document, PositionsOutOfRangeChangeNothing)
{
    EXPECT_FALSE(m_doc.RenameObject(1, "x"));
    EXPECT_FALSE(m_doc.ClearObjectTests(5));
    EXPECT_FALSE(m_doc.AppendTests(1, {numbered(1)}));
    // Position 4 is one past the four tests.
    EXPECT_FALSE(m_doc.ReplaceTest(0, 4, "x"));
    // One bad position makes the whole call fail, and the valid position 1 is not removed either.
    EXPECT_FALSE(m_doc.RemoveTests(0, {1, 4}));
    EXPECT_EQ(testNumbers(m_doc.GetObjects()[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_updates, 0);
}

TEST_F(Document, RemoveTestsTakesTheGivenPositionsInAnyOrder)
{
    // Duplicates count once, so {3, 0, 3} removes positions 0 and 3 and leaves numbers 2 and 3.
    EXPECT_TRUE(m_doc.RemoveTests(0, {3, 0, 3}));
    EXPECT_EQ(testNumbers(m_doc.GetObjects()[0]), (std::vector<int>{2, 3}));
    EXPECT_TRUE(m_doc.RemoveTests(0, {0, 1}));
    EXPECT_EQ(m_doc.GetObjects()[0].GetTestCount(), 0u);
}

TEST_F(Document, AppendingTwiceDoublesAndKeepsRecordNumbers)
{
    const std::vector<CTest> copied = m_doc.GetObjects()[0].GetTests();
    m_doc.AddObject("B");
    m_doc.AppendTests(1, copied);
    m_doc.AppendTests(1, copied);
    // Appended copies keep their own test numbers and are not renumbered.
    EXPECT_EQ(testNumbers(m_doc.GetObjects()[1]), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST_F(Document, ReplaceTestChangesOnlyTheComment)
{
    const CTest before = m_doc.GetObjects()[0].GetTests()[2];
    // 150 characters are cut to 128, and every other field stays as it was.
    m_doc.ReplaceTest(0, 2, std::string(150, 'z'));
    CTest expected = before;
    expected.SetComment(std::string(128, 'z'));
    EXPECT_EQ(m_doc.GetObjects()[0].GetTests()[2], expected);
}

TEST_F(Document, RemovedViewsAreNoLongerTold)
{
    m_doc.RemoveView(m_view);
    m_doc.AddObject("B");
    EXPECT_EQ(m_updates, 0);

    // A view that closes another while being told: the closed one is not called again.
    int closing = 0;
    // The first view removes the later one while views are being notified, so the removed one
    // never runs.
    const int first = m_doc.AddView([&] { m_doc.RemoveView(closing); });
    closing = m_doc.AddView([&] { ++m_updates; });
    m_doc.AddObject("C");
    EXPECT_EQ(m_updates, 0);
    m_doc.RemoveView(first);
}

TEST_F(Document, CountsTestsWithInvalidCodes)
{
    CTest bad = numbered(5);
    // Range 0 is invalid, and so is compensation on with metal 0. Each bad test is counted once.
    bad.SetRange(0);
    CTest badMetal = numbered(6);
    badMetal.SetTemperatureFlags(CTest::kCompensation);
    m_doc.AppendTests(0, {bad, badMetal});
    EXPECT_EQ(m_doc.CountInvalidTests(), 2u);
}

}  // namespace
