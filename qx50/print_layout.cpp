// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/print_layout.h"

#include <algorithm>

namespace {

// Widths of the optional columns in their order; each threshold has a value and a way.
struct OptionalColumn {
    CTest::Column column;
    std::vector<int> widths;
    StringId title;
};

// Built once; this order sets both the tab stops and the order of the titles.
const std::array<OptionalColumn, 9> &optionalColumns()
{
    static const std::array<OptionalColumn, 9> columns{{
        {CTest::ColType, {10}, IDS_TYPE},
        {CTest::ColThreshold1, {7, 5}, IDS_THRESHOLD1},
        {CTest::ColThreshold2, {7, 5}, IDS_THRESHOLD2},
        {CTest::ColTref, {8}, IDS_TREF},
        {CTest::ColTamb, {8}, IDS_TAMB},
        {CTest::ColTambMode, {8}, IDS_MODE},
        {CTest::ColMetal, {7}, IDS_METAL},
        {CTest::ColAlpha, {9}, IDS_ALPHA},
        {CTest::ColComment, {129}, IDS_COMMENT},
    }};
    return columns;
}

// Walks the pages of the scope in order until `visit` returns true; gives the page number
// reached, or the page count when nothing stopped the walk.
template <typename Visit>
int walkPages(const CQX50Doc &doc, const PrintScope &scope, int rowsPerPage, Visit visit)
{
    // At least one row per page, so the loop below always advances.
    const auto rows = static_cast<std::size_t>(std::max(rowsPerPage, 1));
    const std::vector<CDut> &objects = doc.GetObjects();
    std::size_t first = 0;
    std::size_t end = objects.size();
    // With scope 1, no selection or a selection past the last object gives no pages at all.
    if (scope.printRange == 1) {
        if (!scope.selected || *scope.selected >= objects.size())
            return 0;
        first = *scope.selected;
        end = first + 1;
    }
    int page = 0;
    for (std::size_t o = first; o < end; ++o) {
        const std::size_t tests = objects[o].GetTestCount();
        // 25 tests at 10 rows give three pages holding 10, 10 and 5 tests; an object without tests
        // gives none.
        for (std::size_t t = 0; t < tests; t += rows) {
            ++page;
            if (visit(page, PrintPage{o, t, std::min(rows, tests - t)}))
                return page;
        }
    }
    return page;
}

}  // namespace

std::vector<int> PrintTabStops(const CTest::Columns &columns)
{
    // The stops of the object, test, measure and unit columns; each enabled optional column adds
    // its widths: with only the type enabled, 22 + 10 = 32.
    std::vector<int> stops{1, 5, 9, 16, 22};
    for (const OptionalColumn &c : optionalColumns())
        if (columns[c.column])
            for (int width : c.widths)
                stops.push_back(stops.back() + width);
    // The final stop, one past the last column, is where the line ends.
    stops.push_back(stops.back() + 1);
    return stops;
}

std::string PrintTitleLine(const CTest::Columns &columns)
{
    std::string line(LoadString(IDS_OBJ_TEST));
    for (StringId title : {IDS_MEASURE, IDS_UNIT})
        (line += '\t') += LoadString(title);
    line += '\t';
    for (const OptionalColumn &c : optionalColumns())
        if (columns[c.column])
            (line += LoadString(c.title)) += '\t';
    // The closing tab comes after the tab that follows the unit or the last optional title.
    return line + '\t';
}

std::string ExpandTabs(std::string_view line, const std::vector<int> &stops, std::size_t maxColumns)
{
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        out += line.substr(0, tab);
        // The walk stops after the last field, or once the page width is already reached.
        if (tab == std::string_view::npos || out.size() >= maxColumns)
            break;
        line.remove_prefix(tab + 1);
        const std::size_t end = out.size();
        // The first stop past the previous field's start that the current text has not passed.
        const auto next = std::find_if(stops.begin(), stops.end(), [&](int stop) {
            const auto s = static_cast<std::size_t>(stop);
            return s > start && s >= end;
        });
        std::size_t column = end + 1;
        // "12\t3" from start 0: the end is 2 and the stop found is 5, so three spaces follow. A
        // text ending exactly on its stop gets one space instead, unless it is empty.
        if (next != stops.end() && (static_cast<std::size_t>(*next) > end || end == start))
            column = static_cast<std::size_t>(*next);
        out.append(column - end, ' ');
        start = column;
    }
    // Cut here, since the last field's text can run past the width.
    if (out.size() > maxColumns)
        out.resize(maxColumns);
    return out;
}

int SectionLineCount(std::string_view text)
{
    if (text.empty())
        return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int BandLineCount(const PrintBand &band)
{
    int lines = 0;
    for (const std::string &section : band)
        lines = std::max(lines, SectionLineCount(section));
    // The extra line separates the band from the table.
    return lines == 0 ? 0 : lines + 1;
}

double PrintFontRatio(double printableWidth, int lastStop, double charWidth)
{
    if (lastStop <= 0 || charWidth <= 0)
        return 1.0;
    // Width 2000, last stop 100, character width 25: 2000 / 2500 = 0.8; a scale beyond the bounds
    // stops at 0.75 or 1.25.
    return std::clamp(printableWidth / (lastStop * charWidth), 0.75, 1.25);
}

PrintRows RowsPerPage(int printableHeight, int lineHeight, int headerLines, int footerLines)
{
    PrintRows rows;
    // A negative height counts as zero lines.
    rows.linesPerPage = lineHeight > 0 ? std::max(printableHeight, 0) / lineHeight : 0;
    // Two lines go to the title line and what lies below it.
    const int room = rows.linesPerPage - headerLines - footerLines - 2;
    if (rows.linesPerPage == 0)
        rows.fit = PrintFit::LineTooTall;
    else if (room < 1)
        rows.fit = PrintFit::Crowded;
    rows.rowsPerPage = std::max(room, 1);
    // Five lines with a header of 4 and a footer of 1 leave -2: Crowded, one row, and the title on
    // line clamp(2, 0, 4) = 2.
    rows.titleLine = rows.fit == PrintFit::Fits
                         ? headerLines
                         : std::clamp(rows.linesPerPage - 3, 0, std::max(headerLines, 0));
    return rows;
}

int PrintPageCount(const CQX50Doc &doc, const PrintScope &scope, int rowsPerPage)
{
    // The walk is never stopped, so it returns the page count.
    return walkPages(doc, scope, rowsPerPage, [](int, const PrintPage &) { return false; });
}

std::optional<PrintPage> LocatePrintPage(const CQX50Doc &doc, const PrintScope &scope,
                                         int rowsPerPage, int page)
{
    std::optional<PrintPage> found;
    // The walk stops at the requested page; page 0 or a page past the last leaves `found` empty.
    walkPages(doc, scope, rowsPerPage, [&](int number, const PrintPage &p) {
        if (number == page)
            found = p;
        return number == page;
    });
    return found;
}

std::vector<std::string> ExpandSection(std::string_view text, const PrintFields &fields)
{
    const std::string page = std::to_string(fields.page);
    const std::string pages = std::to_string(fields.pages);
    const std::array<std::pair<std::string_view, const std::string *>, 6> codes{{
        {LoadString(IDS_CODE_PAGE), &page},
        {LoadString(IDS_CODE_PAGES), &pages},
        {LoadString(IDS_CODE_DATE), &fields.date},
        {LoadString(IDS_CODE_TIME), &fields.time},
        {LoadString(IDS_CODE_FILE), &fields.file},
        {LoadString(IDS_CODE_OBJECT), &fields.object},
    }};
    std::vector<std::string> lines;
    // An empty section has no lines, not one empty line.
    if (text.empty())
        return lines;
    lines.emplace_back();
    while (!text.empty()) {
        // A replaced code's value is appended and skipped over, so it is never searched for codes.
        const auto code = std::find_if(codes.begin(), codes.end(),
                                       [&](const auto &c) { return text.starts_with(c.first); });
        if (code != codes.end()) {
            lines.back() += *code->second;
            text.remove_prefix(code->first.size());
            continue;
        }
        // A line feed starts a new line and carriage returns are dropped, so CR LF and LF give the
        // same lines.
        if (text.front() == '\n')
            lines.emplace_back();
        else if (text.front() != '\r')
            lines.back() += text.front();
        text.remove_prefix(1);
    }
    return lines;
}
