// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the printed QX50 table: where its columns start, how many lines the
// header and footer take, how many rows fit a page and which tests each page holds. Lengths
// are in whatever unit the page painter measures (device units, or characters for the
// columns of the fixed-pitch font); nothing here knows a font or a device.
#pragma once

#include "common/string_table.h"
#include "qx50/document.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The left, centre and right sections of the header or of the footer.
using PrintBand = std::array<std::string, 3>;

// The choices of the print options dialog; each run starts from these values.
struct QX50PrintSettings {
    CTest::Columns columns{};
    // m_nPrintRange: 1 the selected object only, 0 all objects.
    int printRange = 0;
    PrintBand header{"", std::string(LoadString(IDS_CODE_OBJECT)),
                     std::string(LoadString(IDS_CODE_DATE))};
    PrintBand footer{"", std::string(LoadString(IDS_CODE_FILE)),
                     std::string(LoadString(IDS_CODE_PAGE))};
    // Pages of statistics after the table: a row per printed object, and one for the whole
    // document when all objects are printed.
    bool statistics = false;
};

// The columns' starting positions in characters; the last one is where the line ends.
std::vector<int> PrintTabStops(const CTest::Columns &columns);

// The title line, its titles separated by tabs like the rows' fields.
std::string PrintTitleLine(const CTest::Columns &columns);

// The line as a fixed-pitch font shows it with these stops: each field starts at the first
// stop past its predecessor's start that its predecessor's text has not passed; a text that
// fills its column exactly keeps one space before the next. At most `maxColumns` characters
// are kept, so what does not fit the page is cut at its right edge.
std::string ExpandTabs(std::string_view line, const std::vector<int> &stops,
                       std::size_t maxColumns);

// A non-empty text has one line more than its line feeds.
int SectionLineCount(std::string_view text);
// The most lines among the three sections, plus one blank line when there are any.
int BandLineCount(const PrintBand &band);

// The horizontal scale that makes the line of `lastStop` characters fill the printable width,
// kept within 0.75..1.25.
double PrintFontRatio(double printableWidth, int lastStop, double charWidth);

enum class PrintFit {
    Fits,
    // Header and footer leave less than one row: one row is printed per page anyway.
    Crowded,
    // Not even one line fits the printable height: one row per page, cut by the page edge.
    LineTooTall,
};

struct PrintRows {
    int linesPerPage = 0;
    // Never below 1, so pages can always be counted and every test is printed.
    int rowsPerPage = 1;
    // The line the title stands on: below the header, or where the title and its row still
    // fit on the page when the header leaves no room.
    int titleLine = 0;
    PrintFit fit = PrintFit::Fits;
};

// The title line, its rule and the half line below take two lines.
PrintRows RowsPerPage(int printableHeight, int lineHeight, int headerLines, int footerLines);

// The tests one page prints: `count` tests of object `object` from `firstTest` on.
struct PrintPage {
    std::size_t object = 0;
    std::size_t firstTest = 0;
    std::size_t count = 0;
    friend bool operator==(const PrintPage &, const PrintPage &) = default;
};

// Which objects a job prints: every object, or only `selected` with scope 1 (none when no
// object is selected).
struct PrintScope {
    int printRange = 0;
    std::optional<std::size_t> selected;
};

// Each object starts on a new page; an object without tests has no page.
int PrintPageCount(const CQX50Doc &doc, const PrintScope &scope, int rowsPerPage);
// Counted against the document as it is now, so a page the document no longer holds, or one
// beyond the last, is nothing and ends the job.
std::optional<PrintPage> LocatePrintPage(const CQX50Doc &doc, const PrintScope &scope,
                                         int rowsPerPage, int page);

// What the codes of a header or footer section stand for on one page.
struct PrintFields {
    int page = 0;
    int pages = 0;
    std::string date;
    std::string time;
    std::string file;
    std::string object;
};

// The section with "&[Page]", "&[Pages]", "&[Date]", "&[Time]", "&[File]" and "&[Object]"
// replaced and carriage returns removed, cut into its lines. A field's own text is never
// read for codes, so an object named "&[Page]" prints as named.
std::vector<std::string> ExpandSection(std::string_view text, const PrintFields &fields);
