#include "print/qx50_print.h"

#include "common/codepage.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

std::string formatMoment(std::time_t moment, const char *format)
{
    std::tm parts{};
    localtime_r(&moment, &parts);
    std::ostringstream out;
    // A locale the environment names but the system lacks leaves the neutral one.
    try {
        out.imbue(std::locale(""));
    } catch (const std::runtime_error &) {
    }
    out << std::put_time(&parts, format);
    return out.str();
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
    m_width = device.width();
    m_height = device.height();
    m_stops = PrintTabStops(m_settings.columns);
    const double plainWidth = MakePrintFonts(device).charWidth;
    const double ratio = PrintFontRatio(m_width, m_stops.back(), plainWidth);
    m_fonts = MakePrintFonts(device, static_cast<int>(ratio * 100));
    m_maxColumns =
        m_fonts.charWidth > 0 ? static_cast<std::size_t>(m_width / m_fonts.charWidth) : 0;
    m_titleLine =
        QString::fromUtf8(ExpandTabs(PrintTitleLine(m_settings.columns), m_stops, m_maxColumns));
    m_footerLines = BandLineCount(m_settings.footer);
    m_rows =
        RowsPerPage(m_height, m_fonts.lineHeight, BandLineCount(m_settings.header), m_footerLines);
    m_pages = PrintPageCount(m_doc, m_scope, m_rows.rowsPerPage);
}

bool CQX50PrintJob::HasPage(int page) const
{
    return page <= m_pages && LocatePrintPage(m_doc, m_scope, m_rows.rowsPerPage, page);
}

void CQX50PrintJob::DrawPage(QPainter &painter, int page) const
{
    const std::optional<PrintPage> located =
        LocatePrintPage(m_doc, m_scope, m_rows.rowsPerPage, page);
    if (!located)
        return;
    const CDut &object = m_doc.GetObjects()[located->object];
    const PrintFields fields{page,   m_pages, m_date,
                             m_time, m_title, Cp1252ToUtf8(object.GetName())};
    const int lineHeight = m_fonts.lineHeight;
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
        if (crossed != bold) {
            bold = crossed;
            painter.setFont(bold ? m_fonts.bold : m_fonts.normal);
        }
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
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (std::size_t s = 0; s < band.size(); ++s) {
        int lineY = y;
        for (const std::string &line : ExpandSection(band[s], fields)) {
            DrawLine(painter, lineY, m_width, QString::fromUtf8(line), aligns[s]);
            lineY += m_fonts.lineHeight;
        }
    }
}

QString CQX50PrintJob::LayoutWarning() const
{
    switch (m_rows.fit) {
    case PrintFit::Fits: return {};
    case PrintFit::Crowded:
        return QStringLiteral("The header and footer leave no room for the table: each page "
                              "prints one row over them. Shorten the header or footer texts.");
    case PrintFit::LineTooTall:
        return QStringLiteral("The page is too small for one line of print: each page prints "
                              "one row, cut at the page's edge. Choose a larger paper size.");
    }
    return {};
}
