// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/safe_file.h"
#include "print/description_print.h"
#include "print/qx50_print.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <sys/resource.h>

namespace {

// 2026-12-31 23:59:59 in the UTC the tests run under.
constexpr std::time_t kMoment = 1798761599;

// Builds one measured test whose value is 100 plus its test number, so test 1 holds 101, which the
// statistics test expects to be printed as 0.0101 mOhm. When crossed is set, threshold 2 is marked
// both active and crossed, and that is what the bold-face test looks for.
CTest measured(std::uint8_t object, std::uint8_t test, bool crossed = false)
{
    CTest t;
    t.SetObjectNumber(object);
    t.SetTestNumber(test);
    t.SetRange(1);
    t.SetType(1);
    t.SetMeasured(100 + test);
    if (crossed)
        t.SetThreshold(2, 50, CTest::kActive | CTest::kCrossed);
    return t;
}

// Returns count tests for one object, numbered 1 to count in order, so the row checks can expect
// (object, 1) through (object, count). A count of zero or less gives an empty list.
std::vector<CTest> tests(std::uint8_t object, int count)
{
    std::vector<CTest> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(measured(object, static_cast<std::uint8_t>(i)));
    return list;
}

// Runs the command through the shell and returns all it wrote to standard output. The exit status
// is never checked, so a failing command just yields whatever text came out, possibly none;
// callers wrap paths in single quotes for the shell.
std::string output(const std::string &command)
{
    std::string text;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    std::size_t n;
    // fread returns zero at the end of the output or on an error, and either ends the loop.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

// The pages as pdftotext lays them out; only what lies on the A4 paper counts.
std::vector<std::string> pageTexts(const std::string &pdf)
{
    std::vector<std::string> pages;
    // The -layout option keeps the columns of a table row on one text line, which rowsOf relies
    // on. Pages come out separated by form feeds.
    std::istringstream text(output("pdftotext -layout -x 0 -y 0 -W 595 -H 842 '" + pdf + "' -"));
    std::string page;
    while (std::getline(text, page, '\f'))
        pages.push_back(page);
    // A trailing piece after the last form feed that holds only spaces and newlines is not a page,
    // so it is dropped and pages.size() equals the number of printed pages.
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

// Object and test numbers of the rows on a page, in the order printed.
std::vector<std::pair<int, int>> rowsOf(const std::string &page)
{
    // A row starts with two integers, the object and then the test, followed by a number with a
    // point or a comma and the unit Ohm or mOhm. Header lines and statistics lines (which start
    // with a name or "*") fail this pattern, which is why a statistics page yields no rows.
    static const std::regex row(R"(^\s*(\d+)\s+(\d+)\s+\d+[.,]\d+\s+m?Ohm)");
    std::vector<std::pair<int, int>> rows;
    std::istringstream lines(page);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_search(line, m, row))
            rows.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
    return rows;
}

// Lays out an empty document on an in-memory A4 writer with the given settings and reads back how
// many table rows fit on one page. Tests then size their data to spill exactly one row onto a
// following page.
int rowsPerA4Page(const QX50PrintSettings &settings)
{
    const CQX50Doc doc;
    CQX50PrintJob job(doc, "", {}, settings);
    QBuffer buffer;
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    PreparePages(writer, job);
    return job.Rows().rowsPerPage;
}

// Fixture that gives each test a fresh temporary directory for the PDFs it writes.
class PrintPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the created
        // directory's name.
        char pattern[] = "/tmp/kelvane-print-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // After a failure the directory is kept, so the PDFs that were written can be inspected.
        if (!HasFailure())
            std::filesystem::remove_all(m_dir);
    }

    // Returns the path even when the write failed; the failure is then reported here with its
    // error text, and a later pdftotext run simply finds no pages.
    std::string write(CPageSource &source, const std::string &name = "out.pdf")
    {
        const std::string path = m_dir + "/" + name;
        std::string error;
        EXPECT_TRUE(WritePdf(path, source, "Kelvane test", error)) << error;
        return path;
    }

    std::string m_dir;
};

TEST_F(PrintPdf, EveryTestOnceInOrderEachObjectOnItsOwnPagesWithTheCodesExpanded)
{
    QX50PrintSettings settings;
    settings.header = {"Left &[Pages]", "&[Object]", "&[Date] &[Time]"};
    settings.footer = {"", "&[File]", "Page &[Page] of &[Pages]"};
    // Fewer than eleven rows per page would make the page-split checks below meaningless.
    const int rows = rowsPerA4Page(settings);
    ASSERT_GT(rows, 10);

    CQX50Doc doc;
    doc.AddObject("Busbar A");
    // The first argument is the object's position in the document, counted from zero; the tests'
    // own object number is what the printed rows show. Busbar C is at position 2 but its tests
    // carry object 3.
    doc.AppendTests(0, tests(1, rows + 1));
    doc.AddObject("Empty");
    doc.AddObject("Busbar C");
    doc.AppendTests(2, tests(3, 2));
    // With rows rows per page, the rows + 1 tests of Busbar A take two pages. "Empty" has no tests
    // and gets no page, and Busbar C starts its own page, so three pages in all. The fixed moment
    // makes the date and time codes predictable.
    CQX50PrintJob job(doc, "campaign.d50", {}, settings, kMoment);
    const std::vector<std::string> pages = pageTexts(write(job));
    ASSERT_EQ(pages.size(), 3u);

    std::vector<std::pair<int, int>> expected;
    for (int t = 1; t <= rows; ++t)
        expected.emplace_back(1, t);
    EXPECT_EQ(rowsOf(pages[0]), expected);
    EXPECT_EQ(rowsOf(pages[1]), (std::vector<std::pair<int, int>>{{1, rows + 1}}));
    EXPECT_EQ(rowsOf(pages[2]), (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));

    // Page 2 continues Busbar A, so its header still names that object.
    const char *objects[] = {"Busbar A", "Busbar A", "Busbar C"};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string &page = pages[p];
        EXPECT_NE(page.find("Left 3"), std::string::npos) << page;
        EXPECT_NE(page.find(objects[p]), std::string::npos) << page;
        // The expected text is month/day/two-digit year followed by a 24-hour time, the form the C
        // locale set in main gives.
        EXPECT_NE(page.find("12/31/26 23:59:59"), std::string::npos) << page;
        EXPECT_NE(page.find("campaign.d50"), std::string::npos) << page;
        EXPECT_NE(page.find("Page " + std::to_string(p + 1) + " of 3"), std::string::npos);
        EXPECT_NE(page.find("Obj/Test Measure Unit"), std::string::npos) << page;
        EXPECT_EQ(page.find("&["), std::string::npos) << page;
    }
}

// The second value of the selection is the object's position: {1, 1} prints Busbar B only, and {1,
// 2} picks the empty object added later.
TEST_F(PrintPdf, TheSelectedObjectAlone)
{
    CQX50Doc doc;
    doc.AddObject("Busbar A");
    doc.AppendTests(0, tests(1, 3));
    doc.AddObject("Busbar B");
    doc.AppendTests(1, tests(2, 2));
    CQX50PrintJob job(doc, "campaign.d50", {1, 1}, {}, kMoment);
    const std::vector<std::string> pages = pageTexts(write(job));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(rowsOf(pages[0]), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
    EXPECT_NE(pages[0].find("Busbar B"), std::string::npos);
    EXPECT_EQ(pages[0].find("Busbar A"), std::string::npos);

    // An object without tests gives nothing to print, and no file.
    doc.AddObject("Empty");
    CQX50PrintJob empty(doc, "campaign.d50", {1, 2}, {}, kMoment);
    std::string error;
    // An empty selection makes WritePdf fail with "nothing to print" and create no file at the
    // path.
    EXPECT_FALSE(WritePdf(m_dir + "/empty.pdf", empty, "", error));
    EXPECT_NE(error.find("nothing to print"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/empty.pdf"));
}

TEST_F(PrintPdf, StatisticsFollowTheTableOnlyWhenAskedFor)
{
    CQX50Doc doc;
    doc.AddObject("Busbar A");
    doc.AppendTests(0, tests(1, 3));
    doc.AddObject("Busbar B");
    // The second test of Busbar B crosses threshold 2, and a third test is appended with a raw
    // value, giving Busbar B three tests of which two are measured.
    std::vector<CTest> second = tests(2, 2);
    second[1].SetThreshold(2, 50, CTest::kActive | CTest::kCrossed);
    second.push_back(measured(2, 3));
    second.back().SetMeasured(0xFF07);
    doc.AppendTests(1, second);

    CQX50PrintJob plain(doc, "campaign.d50", {}, {}, kMoment);
    // Without statistics, two objects give exactly two pages, so the third page below comes from
    // the statistics alone.
    EXPECT_EQ(pageTexts(write(plain, "plain.pdf")).size(), 2u);

    QX50PrintSettings settings;
    settings.statistics = true;
    CQX50PrintJob job(doc, "campaign.d50", {}, settings, kMoment);
    const std::vector<std::string> pages = pageTexts(write(job));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(rowsOf(pages[2]), (std::vector<std::pair<int, int>>{}));
    // The standard deviation is the sample one, dividing by n - 1. For Busbar B, 0.0101 and 0.0102
    // each lie 0.00005 from the mean 0.01015, so the squares sum to 5e-9 and its root is
    // 7.07107E-05. For all five values the squares sum to 2.8e-8, which divided by 4 and rooted
    // gives 8.3666E-05.
    const std::string &page = pages[2];
    // 0.0101, 0.0102 and 0.0103 mOhm; then 0.0101 and 0.0102 with an error and a crossing.
    for (const char *line :
         {R"(Object\s+Tests\s+Meas\.\s+Errors\s+Cr\.1\s+Cr\.2\s+Min\s+Max\s+Mean\s+Std dev\s+Span\s+Unit)",
          R"(Busbar A\s+3\s+3\s+0\s+0\s+0\s+0\.0101\s+0\.0103\s+0\.0102\s+0\.0001\s+0\.0002\s+mOhm)",
          R"(Busbar B\s+3\s+2\s+1\s+0\s+1\s+0\.0101\s+0\.0102\s+0\.01015\s+7\.07107E-05\s+0\.0001\s+mOhm)",
          R"(\*\s+6\s+5\s+1\s+0\s+1\s+0\.0101\s+0\.0103\s+0\.01018\s+8\.3666E-05\s+0\.0002\s+mOhm)"})
        EXPECT_TRUE(std::regex_search(page, std::regex(line))) << line << "\n" << page;

    // The selected object alone has its own row and no row for the document.
    CQX50PrintJob selected(doc, "campaign.d50", {1, 1}, settings, kMoment);
    // With one object selected, statistics add a single page whose only row names that object, and
    // there is no "*" row for the whole document.
    const std::vector<std::string> one = pageTexts(write(selected, "selected.pdf"));
    ASSERT_EQ(one.size(), 2u);
    EXPECT_NE(one[1].find("Busbar B"), std::string::npos) << one[1];
    EXPECT_EQ(one[1].find("Busbar A"), std::string::npos) << one[1];
    EXPECT_EQ(one[1].find("*"), std::string::npos) << one[1];
}

TEST_F(PrintPdf, BoldFaceOnlyWhereAThresholdIsCrossed)
{
    for (bool crossed : {false, true}) {
        CQX50Doc doc;
        doc.AddObject("A");
        doc.AppendTests(0, {measured(1, 1), measured(1, 2, crossed), measured(1, 3)});
        CQX50PrintJob job(doc, "campaign.d50", {}, {}, kMoment);
        // pdffonts lists the family name with its spaces removed. A "-Bold" variant must appear
        // exactly when one test has a crossed threshold.
        const std::string fonts = output("pdffonts '" + write(job) + "'");
        EXPECT_NE(fonts.find(PrintFontFamily().remove(' ').toStdString()), std::string::npos)
            << fonts;
        EXPECT_EQ(fonts.find("-Bold") != std::string::npos, crossed) << fonts;
    }
}

TEST_F(PrintPdf, AllColumnsCutTheCommentAtThePageEdge)
{
    QX50PrintSettings settings;
    settings.columns = CTest::kAllColumns;
    CTest t = measured(1, 1);
    // A comment of 128 characters: the run of 'c' at its start shows at least in part, while the
    // trailing run of 'e' lies past the A4 edge that pageTexts crops to.
    t.SetComment(std::string(100, 'c') + std::string(28, 'e'));
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AppendTests(0, {t});
    CQX50PrintJob job(doc, "campaign.d50", {}, settings, kMoment);
    const std::vector<std::string> pages = pageTexts(write(job));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Comment"), std::string::npos);
    EXPECT_NE(pages[0].find("cccccccccc"), std::string::npos);
    EXPECT_EQ(pages[0].find("eeee"), std::string::npos) << pages[0];
}

TEST_F(PrintPdf, HeaderAndFooterTooLongForAnyRowStillPrintEveryTestOnePerPage)
{
    QX50PrintSettings settings;
    // One hundred newlines in a header and in a footer leave no room for any row. The layout is
    // then reported as Crowded, yet one test is still printed on each of three pages.
    settings.header[1] = std::string(100, '\n');
    settings.footer[0] = std::string(100, '\n');
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AppendTests(0, tests(1, 3));
    CQX50PrintJob job(doc, "campaign.d50", {}, settings, kMoment);
    const std::vector<std::string> pages = pageTexts(write(job));
    EXPECT_EQ(job.Rows().fit, PrintFit::Crowded);
    EXPECT_NE(job.LayoutWarning().indexOf("no room"), -1);
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(rowsOf(pages[p]), (std::vector<std::pair<int, int>>{{1, p + 1}}));
}

TEST_F(PrintPdf, APageShorterThanALineEndsAfterOneRowPerPage)
{
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AppendTests(0, tests(1, 4));
    CQX50PrintJob job(doc, "campaign.d50", {}, {}, kMoment);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // A 40 by 22 mm page is shorter than a line of text. PrintPages still returns 4 pages, one per
    // test, and reports LineTooTall.
    writer.setPageSize(QPageSize(QSizeF(40, 22), QPageSize::Millimeter));
    EXPECT_EQ(PrintPages(writer, job), 4);
    EXPECT_EQ(job.Rows().fit, PrintFit::LineTooTall);
    EXPECT_NE(job.LayoutWarning().indexOf("too small"), -1);
}

TEST_F(PrintPdf, APageBeyondTheLastEndsTheJob)
{
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AppendTests(0, tests(1, 2));
    doc.AddObject("B");
    doc.AppendTests(1, tests(2, 1));
    CQX50PrintJob job(doc, "campaign.d50", {}, {}, kMoment);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Pages 2 to 99 are asked for but the job has only two, so one page is printed and the
        // range ends there.
        EXPECT_EQ(PrintPages(writer, job, 2, 99), 1);
    }
    ASSERT_EQ(job.PageCount(), 2);
    // The document loses an object while its preview still counts two pages.
    doc.ClearObjectTests(1);
    EXPECT_TRUE(job.HasPage(1));
    EXPECT_FALSE(job.HasPage(2));
    EXPECT_FALSE(job.HasPage(3));
}

TEST_F(PrintPdf, AFailedWriteLeavesTheEarlierFileIntact)
{
    const std::string path = m_dir + "/out.pdf";
    std::string error, back;
    ASSERT_TRUE(WriteFileSafely(path, "earlier", error)) << error;
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AppendTests(0, tests(1, 5));
    CQX50PrintJob job(doc, "campaign.d50", {}, {}, kMoment);

    // A file size limit makes the write itself fail part way, even for root.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored so that exceeding the limit makes the write return an error instead of
    // killing the process. Both the limit and the signal handler are restored right after the
    // write, before any assertion can return early.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WritePdf(path, job, "", error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("out.pdf"), std::string::npos) << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_EQ(back, "earlier");
    // Only the earlier out.pdf remains, so the failed write left no other file behind in the
    // directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);

    // Once the limit is lifted, the same path is replaced by a complete PDF.
    ASSERT_TRUE(WritePdf(path, job, "", error)) << error;
    ASSERT_TRUE(ReadFileBytes(path, back, error)) << error;
    EXPECT_EQ(back.substr(0, 5), "%PDF-");
}

TEST_F(PrintPdf, DescriptionPagesUnderTheirCentredHeader)
{
    // The probe lays out an empty description only to learn how many lines fit on a page. perPage
    // + 1 lines then force exactly two pages.
    CDescriptionPrintJob probe("", "", "");
    {
        QBuffer buffer;
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        PreparePages(writer, probe);
    }
    const int perPage = probe.LinesPerPage();
    ASSERT_GT(perPage, 10);
    std::string text;
    for (int i = 1; i <= perPage + 1; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    CDescriptionPrintJob job("campaign.qx6", "Plant 2", text);
    const std::vector<std::string> pages = pageTexts(write(job));
    ASSERT_EQ(pages.size(), 2u);
    std::string all;
    for (int p = 0; p < 2; ++p) {
        EXPECT_NE(pages[p].find("campaign.qx6 - Plant 2 - Page " + std::to_string(p + 1) + "/2"),
                  std::string::npos)
            << pages[p];
        all += pages[p];
    }
    // Each line must be found after the previous one and exactly once, which proves the lines keep
    // their order and none repeats across the page break.
    std::size_t at = 0;
    for (int i = 1; i <= perPage + 1; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        const std::size_t found = all.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        EXPECT_EQ(all.find(line, found + 1), std::string::npos) << line;
        at = found;
    }
    EXPECT_EQ(pages[1].find("line 1\n"), std::string::npos);

    // An empty text gives one empty line, and CRLF splits like LF. A final line end adds no line,
    // but a blank line before it is kept.
    EXPECT_EQ(DescriptionLines(""), std::vector<std::string>{""});
    EXPECT_EQ(DescriptionLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(DescriptionLines("a\n\n"), (std::vector<std::string>{"a", ""}));
}

}  // namespace

// TZ and LC_ALL are fixed and tzset is called before Qt starts, so dates print in UTC and in the C
// locale's form, as the header checks expect.
int main(int argc, char **argv)
{
    ::setenv("TZ", "UTC", 1);
    ::setenv("LC_ALL", "C", 1);
    ::tzset();
    // Listing the tests for CTest runs without the test environment, and without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object lives for the whole run, since every test paints its pages with Qt.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
