// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/print_layout.h"

#include <gtest/gtest.h>

namespace {

CTest::Columns only(std::initializer_list<CTest::Column> on)
{
    CTest::Columns columns{};
    for (CTest::Column c : on)
        columns[c] = true;
    return columns;
}

CQX50Doc documentWithTests(std::initializer_list<std::size_t> counts)
{
    CQX50Doc doc;
    for (std::size_t count : counts) {
        doc.AddObject("object " + std::to_string(doc.GetObjects().size()));
        doc.AppendTests(doc.GetObjects().size() - 1, std::vector<CTest>(count));
    }
    return doc;
}

}  // namespace

TEST(PrintLayout, TabStopsFollowTheColumnsThatAreOn)
{
    struct Case {
        CTest::Columns columns;
        std::vector<int> stops;
    } cases[] = {
        {{}, {1, 5, 9, 16, 22, 23}},
        {only({CTest::ColType}), {1, 5, 9, 16, 22, 32, 33}},
        {only({CTest::ColThreshold2, CTest::ColMetal}), {1, 5, 9, 16, 22, 29, 34, 41, 42}},
        {only({CTest::ColComment}), {1, 5, 9, 16, 22, 151, 152}},
        {CTest::kAllColumns, {1, 5, 9, 16, 22, 32, 39, 44, 51, 56, 64, 72, 80, 87, 96, 225, 226}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintTabStops(c.columns), c.stops);
}

TEST(PrintLayout, TitlesAndRowsStandInTheirColumns)
{
    const std::vector<int> stops = PrintTabStops(CTest::kAllColumns);
    const std::string title = ExpandTabs(PrintTitleLine(CTest::kAllColumns), stops, 500);
    // "Measure" and "Threshold  2" fill their columns exactly and keep one space before the
    // next title instead of pushing it a whole column on.
    const std::pair<const char *, std::size_t> titles[] = {
        {"Obj/Test", 0},     {"Measure", 9},       {"Unit", 17},  {"Type", 22},
        {"Threshold 1", 32}, {"Threshold  2", 44}, {"Tref", 57},  {"Tamb", 64},
        {"Mode", 72},        {"Metal", 80},        {"Alpha", 87}, {"Comment", 96},
    };
    for (const auto &[text, column] : titles)
        EXPECT_EQ(title.find(text), column) << text;
    EXPECT_EQ(title.size(), 226u);

    const std::vector<int> some = PrintTabStops(only({CTest::ColType, CTest::ColThreshold2}));
    struct Case {
        std::vector<int> stops;
        std::string line;
        std::string shown;
    } cases[] = {
        {PrintTabStops({}), "\t1\t12\t0,0005\tmOhm\t\t", " 1   12  0,0005 mOhm   "},
        {some, "\t1\t1\t2\tmOhm\tBipolar\t10\tLow\t\t",
         " 1   1   2      mOhm  Bipolar   10     Low   "},
        // An inactive threshold leaves its columns empty.
        {some, "\t1\t1\t2\tmOhm\tBipolar\t\t\t\t",
         " 1   1   2      mOhm  Bipolar" + std::string(16, ' ')},
        // A field wider than its column pushes the next one to the following stop.
        {some, "\t99\t99\t1234567890\tOhm\t", " 99  99  1234567890   Ohm       "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExpandTabs(c.line, c.stops, 500), c.shown);
}

TEST(PrintLayout, WhatDoesNotFitThePageIsCutAtItsEdge)
{
    const std::string comment(128, 'c');
    const std::string shown = ExpandTabs("\t1\t1\t2\tmOhm\t" + comment + "\t",
                                         PrintTabStops(only({CTest::ColComment})), 40);
    EXPECT_EQ(shown, " 1   1   2      mOhm  " + std::string(18, 'c'));
}

TEST(PrintLayout, HeaderAndFooterLines)
{
    EXPECT_EQ(SectionLineCount(""), 0);
    EXPECT_EQ(SectionLineCount("a"), 1);
    EXPECT_EQ(SectionLineCount("a\n"), 2);
    EXPECT_EQ(SectionLineCount("a\r\nb\r\nc"), 3);

    EXPECT_EQ(BandLineCount({"", "", ""}), 0);
    EXPECT_EQ(BandLineCount(QX50PrintSettings().header), 2);
    // Three lines in the centre and one on the left: three plus the blank line.
    EXPECT_EQ(BandLineCount({"left", "one\ntwo\nthree", ""}), 4);
}

TEST(PrintLayout, RowsPerPage)
{
    struct Case {
        int height, lineHeight, header, footer;
        PrintRows rows;
    } cases[] = {
        {1000, 10, 2, 2, {100, 94, 2, PrintFit::Fits}},
        // No header or footer: the table gains their lines.
        {1000, 10, 0, 0, {100, 98, 0, PrintFit::Fits}},
        {1009, 10, 0, 0, {100, 98, 0, PrintFit::Fits}},
        // The last row that fits, then header and footer texts that leave no room: the title
        // and its row move up over the header to stay on the page.
        {100, 10, 4, 3, {10, 1, 4, PrintFit::Fits}},
        {100, 10, 4, 4, {10, 1, 4, PrintFit::Crowded}},
        {100, 10, 40, 30, {10, 1, 7, PrintFit::Crowded}},
        // A line taller than the printable height, or no usable font: nothing divides by 0.
        {50, 60, 0, 0, {0, 1, 0, PrintFit::LineTooTall}},
        {50, 0, 2, 0, {0, 1, 0, PrintFit::LineTooTall}},
        {-5, 10, 2, 2, {0, 1, 0, PrintFit::LineTooTall}},
    };
    for (const Case &c : cases) {
        const PrintRows rows = RowsPerPage(c.height, c.lineHeight, c.header, c.footer);
        const std::string at = std::to_string(c.height) + "/" + std::to_string(c.header);
        EXPECT_EQ(rows.linesPerPage, c.rows.linesPerPage) << at;
        EXPECT_EQ(rows.rowsPerPage, c.rows.rowsPerPage) << at;
        EXPECT_EQ(rows.titleLine, c.rows.titleLine) << at;
        EXPECT_EQ(rows.fit, c.rows.fit) << at;
    }
}

TEST(PrintLayout, PageCounts)
{
    const int rows = 5;
    // Exactly rows-per-page tests, one more, none, one.
    const CQX50Doc doc = documentWithTests({5, 6, 0, 1});
    struct Case {
        PrintScope scope;
        int pages;
    } cases[] = {
        {{0, std::nullopt}, 4}, {{0, 2}, 4}, {{1, 0}, 1}, {{1, 1}, 2}, {{1, 2}, 0}, {{1, 4}, 0},
        {{1, std::nullopt}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintPageCount(doc, c.scope, rows), c.pages)
            << c.scope.printRange << " " << c.scope.selected.value_or(99);
    EXPECT_EQ(PrintPageCount(doc, {}, 1), 12);
    EXPECT_EQ(PrintPageCount(documentWithTests({}), {}, rows), 0);
}

TEST(PrintLayout, EachObjectStartsANewPageAndAPageBeyondTheLastIsNothing)
{
    CQX50Doc doc = documentWithTests({5, 6, 0, 1});
    const std::vector<std::optional<PrintPage>> expected{
        std::nullopt,       PrintPage{0, 0, 5}, PrintPage{1, 0, 5},
        PrintPage{1, 5, 1}, PrintPage{3, 0, 1}, std::nullopt,
    };
    for (int page = 0; page < static_cast<int>(expected.size()); ++page)
        EXPECT_EQ(LocatePrintPage(doc, {}, 5, page), expected[page]) << page;
    EXPECT_EQ(LocatePrintPage(doc, {1, 1}, 5, 2), (PrintPage{1, 5, 1}));
    EXPECT_EQ(LocatePrintPage(doc, {1, 1}, 5, 3), std::nullopt);

    // Tests removed while a preview shows the old page count: its last pages are gone.
    doc.RemoveTests(1, {5});
    EXPECT_EQ(LocatePrintPage(doc, {}, 5, 3), (PrintPage{3, 0, 1}));
    EXPECT_EQ(LocatePrintPage(doc, {}, 5, 4), std::nullopt);
}

TEST(PrintLayout, SectionsWithTheirCodesExpanded)
{
    const PrintFields fields{3, 7, "12/31/26", "23:59:58", "campaign.d50", "Busbar &[Page]"};
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"Page &[Page] of &[Pages]", {"Page 3 of 7"}},
        {"&[Date] &[Time]&[Page]&[Pages]", {"12/31/26 23:59:5837"}},
        {"&[File]\r\n&[Object]\r\n", {"campaign.d50", "Busbar &[Page]", ""}},
        {"&[Foo] &[page] &[", {"&[Foo] &[page] &["}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExpandSection(c.text, fields), c.lines) << c.text;
}

TEST(PrintLayout, FontRatioStaysWithinAQuarterOfTheFont)
{
    EXPECT_DOUBLE_EQ(PrintFontRatio(2260, 226, 10), 1.0);
    EXPECT_DOUBLE_EQ(PrintFontRatio(2000, 200, 11), 2000.0 / 2200.0);
    EXPECT_DOUBLE_EQ(PrintFontRatio(1000, 226, 10), 0.75);
    EXPECT_DOUBLE_EQ(PrintFontRatio(9000, 23, 10), 1.25);
    EXPECT_DOUBLE_EQ(PrintFontRatio(1000, 23, 0), 1.0);
}
