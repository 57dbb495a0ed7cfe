// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qx50_print.h"

#include "common/codepage.h"
#include "common/figure_text.h"
#include "qx50/object_stats.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

std::string formatMoment(std::time_t moment, const char *format)
{
    std::tm parts{};
    // localtime_r turns the moment into local time. "%x" and "%X" then format it as the imbued
    // locale writes dates and times.
    localtime_r(&moment, &parts);
    std::ostringstream out;
    // A locale the environment names but the system lacks leaves the neutral one.
    try {
        // std::locale("") throws std::runtime_error when the environment names a locale the system
        // lacks; the catch keeps the stream's classic locale.
        out.imbue(std::locale(""));
    } catch (const std::runtime_error &) {
    }
    out << std::put_time(&parts, format);
    return out.str();
}

// Names are cut to their column; figures never are, they push the line on instead.
QString Cell(const QString &text, int width, bool name = false)
{
    // A name longer than `width` is cut and a short one is padded on the right. A figure is padded
    // on the left only, so "1234567" in a width of 6 stays 7 characters and shifts the rest of the
    // line.
    return name ? text.left(width).leftJustified(width) : text.rightJustified(width);
}

// Fixed columns for the fixed-pitch print font: name, counts, figures, unit.
QString StatisticsLine(const QString &name, const ObjectStats *stats)
{
    // A null `stats` gives the title line. Its name cell is padded to 16 like every row's, so the
    // headings sit over their columns.
    if (!stats)
        return Cell(name, 16, true) +
               QCoreApplication::translate("QX50Print", " Tests Meas. Errors Cr.1 Cr.2      "
                                                        "Min      Max     Mean      Std dev"
                                                        "         Span Unit");
    const SeriesStats &v = stats->values;
    // In milliohms every value is divided by 0.001 before it is formatted, so 0.0042 ohm reaches
    // LevelText as 4.2.
    const bool milli = ShownInMilliohms(v);
    const double m = milli ? 0.001 : 1.0;
    const auto level = [m](std::optional<double> ohms) {
        return QString::fromStdString(LevelText(ohms ? std::optional(*ohms / m) : std::nullopt));
    };
    const auto spread = [m](std::optional<double> ohms) {
        return QString::fromStdString(SpreadText(ohms ? std::optional(*ohms / m) : std::nullopt));
    };
    return Cell(name, 16, true) + Cell(QString::number(stats->tests), 6) +
           Cell(QString::number(v.Count()), 6) + Cell(QString::number(stats->errors), 7) +
           Cell(QString::number(stats->crossed1), 5) + Cell(QString::number(stats->crossed2), 5) +
           Cell(level(v.Minimum()), 9) + Cell(level(v.Maximum()), 9) + Cell(level(v.Mean()), 9) +
           Cell(spread(v.StdDev()), 13) + Cell(spread(v.Span()), 13) + u' ' +
           (v.Count() == 0 ? QString() : milli ? QStringLiteral("mOhm") : QStringLiteral("Ohm"));
}

QStringList MakeStatisticsLines(const CQX50Doc &doc, const PrintScope &scope)
{
    // The title is always element 0. drawStatisticsPage prints it at the top of every statistics
    // page and takes rows from index 1 onwards.
    QStringList lines{StatisticsLine(QCoreApplication::translate("QX50Print", "Object"), nullptr)};
    const std::vector<CDut> &objects = doc.GetObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A `printRange` of 1 keeps only the selected object. In that case no totals row follows,
        // since it would repeat that object's own row.
        if (scope.printRange == 1 && scope.selected != i)
            continue;
        const ObjectStats stats = SummariseObject(objects[i]);
        lines.push_back(
            StatisticsLine(QString::fromStdString(Cp1252ToUtf8(objects[i].GetName())), &stats));
    }
    // The "*" row summarises every object of the document together.
    if (scope.printRange != 1) {
        const ObjectStats whole = SummariseObjects(objects);
        lines.push_back(StatisticsLine(QStringLiteral("*"), &whole));
    }
    return lines;
}

}  // namespace

CQX50PrintJob::CQX50PrintJob(const CQX50Doc &doc, std::string title, PrintScope scope,
                             QX50PrintSettings settings, std::time_t moment)
    : m_doc(doc), m_title(std::move(title)), m_scope(scope), m_settings(std::move(settings)),
      m_date(formatMoment(moment, "%x")), m_time(formatMoment(moment, "%X"))
{
}

void CQX50PrintJob::Layout(QPaintDevice &device)
{
    // The device's size already excludes the margins that PreparePages set, so everything below is
    // laid out inside them.
    m_width = device.width();
    m_height = device.height();
    m_stops = PrintTabStops(m_settings.columns);
    // A font at 100 percent is measured first to get the plain character width. PrintFontRatio
    // turns the page width, the last tab stop and that width into a ratio, so 0.85 asks for a
    // stretch of 85 percent.
    const double plainWidth = MakePrintFonts(device).charWidth;
    const double ratio = PrintFontRatio(m_width, m_stops.back(), plainWidth);
    m_fonts = MakePrintFonts(device, static_cast<int>(ratio * 100));
    // A character width of zero gives 0 columns instead of dividing by zero.
    m_maxColumns =
        m_fonts.charWidth > 0 ? static_cast<std::size_t>(m_width / m_fonts.charWidth) : 0;
    m_titleLine =
        QString::fromUtf8(ExpandTabs(PrintTitleLine(m_settings.columns), m_stops, m_maxColumns));
    m_footerLines = BandLineCount(m_settings.footer);
    m_rows =
        RowsPerPage(m_height, m_fonts.lineHeight, BandLineCount(m_settings.header), m_footerLines);
    m_tablePages = PrintPageCount(m_doc, m_scope, m_rows.rowsPerPage);
    m_statistics = m_settings.statistics ? MakeStatisticsLines(m_doc, m_scope) : QStringList();
    if (!m_statistics.isEmpty()) {
        // The statistics have a font of their own, narrowed as far as the table's may be so
        // that their longest line fits the page.
        qsizetype longest = 0;
        for (const QString &line : m_statistics)
            longest = std::max(longest, line.size());
        // The longest statistics line stands in for the last tab stop, so the statistics font is
        // narrowed by the same rule as the table's.
        m_statisticsFonts = MakePrintFonts(
            device, static_cast<int>(PrintFontRatio(m_width, static_cast<int>(longest), plainWidth) * 100));
    }
    // The title line repeats on every page of statistics.
    const int rows = static_cast<int>(m_statistics.size()) - 1;
    // The rows are the lines after the title, shared out with ceiling division. With 23 lines
    // there are 22 rows, and at 20 rows per page that gives 2 statistics pages.
    const int statisticsPages = rows > 0 ? (rows + m_rows.rowsPerPage - 1) / m_rows.rowsPerPage : 0;
    m_pages = m_tablePages + statisticsPages;
}

bool CQX50PrintJob::HasPage(int page) const
{
    // Statistics pages exist by count alone. A table page is looked up in the document again, so
    // an object that has lost tests since Layout gives false.
    if (page > m_tablePages)
        return page <= m_pages;
    return LocatePrintPage(m_doc, m_scope, m_rows.rowsPerPage, page).has_value();
}

void CQX50PrintJob::drawStatisticsPage(QPainter &painter, int page) const
{
    const PrintFields fields{page, m_pages, m_date, m_time, m_title, std::string()};
    const int lineHeight = m_fonts.lineHeight;
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(m_fonts.normal);
    drawBand(painter, m_settings.header, fields, 0);
    painter.setFont(m_statisticsFonts.normal);
    const int titleY = m_rows.titleLine * lineHeight;
    DrawLine(painter, titleY, m_width, m_statistics.front());
    // The rule lies on the last device row of the title line.
    const int ruleY = titleY + lineHeight - 1;
    painter.drawLine(QLineF(0, ruleY, m_width, ruleY));
    // The first table page after the table, `m_tablePages` + 1, starts at row 1, and each
    // following page starts `rowsPerPage` rows later. Index 0 is the title.
    const auto first = static_cast<qsizetype>(1 + (page - m_tablePages - 1) * m_rows.rowsPerPage);
    // The rows start one and a half lines below the top of the title, leaving half a line under
    // the rule. With a line height of 50, that is 75 below `titleY`.
    int y = titleY + lineHeight * 3 / 2;
    // The loop stops at the end of the list, so the last statistics page may be short.
    for (qsizetype i = first; i < m_statistics.size() && i < first + m_rows.rowsPerPage; ++i) {
        DrawLine(painter, y, m_width, m_statistics[i]);
        y += lineHeight;
    }
    painter.setFont(m_fonts.normal);
    drawBand(painter, m_settings.footer, fields, m_height - (m_footerLines - 1) * lineHeight);
}

void CQX50PrintJob::DrawPage(QPainter &painter, int page) const
{
    if (page > m_tablePages) {
        // A page past `m_pages` draws nothing.
        if (page <= m_pages)
            drawStatisticsPage(painter, page);
        return;
    }
    const std::optional<PrintPage> located =
        LocatePrintPage(m_doc, m_scope, m_rows.rowsPerPage, page);
    // If the page cannot be located any more, for example after the document changed while the
    // preview is open, the page stays blank.
    if (!located)
        return;
    const CDut &object = m_doc.GetObjects()[located->object];
    const PrintFields fields{page,   m_pages, m_date,
                             m_time, m_title, Cp1252ToUtf8(object.GetName())};
    const int lineHeight = m_fonts.lineHeight;
    // A transparent background keeps each line's text from painting over the rule or a
    // neighbouring band.
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(m_fonts.normal);
    drawBand(painter, m_settings.header, fields, 0);

    const int titleY = m_rows.titleLine * lineHeight;
    DrawLine(painter, titleY, m_width, m_titleLine);
    const int ruleY = titleY + lineHeight - 1;
    painter.drawLine(QLineF(0, ruleY, m_width, ruleY));

    int y = titleY + lineHeight * 3 / 2;
    bool bold = false;
    const std::vector<CTest> &tests = object.GetTests();
    for (std::size_t t = located->firstTest; t < located->firstTest + located->count; ++t) {
        const CTest &test = tests[t];
        const bool crossed = test.IsCrossed(1) || test.IsCrossed(2);
        // The font is switched only when a row's crossed state differs from the previous row's, so
        // a run of rows in the same state keeps one font.
        if (crossed != bold) {
            bold = crossed;
            painter.setFont(bold ? m_fonts.bold : m_fonts.normal);
        }
        // The tabs at both ends make ExpandTabs place the first column at the first stop and close
        // the last column. Tabs are expanded on the code-page bytes before they are converted to
        // UTF-8.
        const std::string line = '\t' + test.LineText(m_settings.columns) + '\t';
        DrawLine(painter, y, m_width,
                 QString::fromUtf8(Cp1252ToUtf8(ExpandTabs(line, m_stops, m_maxColumns))));
        y += lineHeight;
    }

    painter.setFont(m_fonts.normal);
    drawBand(painter, m_settings.footer, fields, m_height - (m_footerLines - 1) * lineHeight);
}

void CQX50PrintJob::drawBand(QPainter &painter, const PrintBand &band, const PrintFields &fields,
                             int y) const
{
    // Section 0 of a band is drawn left-aligned, section 1 centred and section 2 right-aligned.
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (std::size_t s = 0; s < band.size(); ++s) {
        // Each section starts again at `y`, so the sections of a band sit side by side on the same
        // lines.
        int lineY = y;
        for (const std::string &line : ExpandSection(band[s], fields)) {
            DrawLine(painter, lineY, m_width, QString::fromUtf8(line), aligns[s]);
            // Band lines always advance by the table font's line height, including on statistics
            // pages.
            lineY += m_fonts.lineHeight;
        }
    }
}

QString CQX50PrintJob::LayoutWarning() const
{
    switch (m_rows.fit) {
    case PrintFit::Fits: return {};
    case PrintFit::Crowded:
        return QCoreApplication::translate(
            "QX50Print", "The header and footer leave no room for the table: each page "
                         "prints one row over them. Shorten the header or footer texts.");
    case PrintFit::LineTooTall:
        return QCoreApplication::translate(
            "QX50Print", "The page is too small for one line of print: each page prints "
                         "one row, cut at the page's edge. Choose a larger paper size.");
    }
    // Reached only for a value outside the three listed cases.
    return {};
}
