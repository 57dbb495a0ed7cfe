// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_painter.h"

#include "common/safe_file.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

int PreparePages(QPagedPaintDevice &device, CPageSource &source)
{
    // A printer that cannot print as near to the edge keeps its own border instead.
    QPageLayout layout = device.pageLayout();
    // The minimum margins come back in the layout's units, so the units are set to millimetres
    // first; otherwise std::max below would compare the source's millimetres with points or
    // another unit.
    layout.setUnits(QPageLayout::Millimeter);
    const double m = source.MarginMillimetres();
    const QMarginsF least = layout.minimumMargins();
    // Each side takes the larger of the two values. A 10 mm margin with a 4.2 mm printer border
    // gives 10 mm, and with a 12 mm border it gives 12 mm.
    device.setPageMargins(QMarginsF(std::max(m, least.left()), std::max(m, least.top()),
                                    std::max(m, least.right()), std::max(m, least.bottom())),
                          QPageLayout::Millimeter);
    // Layout runs only after the margins are set, so the device's width and height already
    // describe the printable area that the source measures.
    source.Layout(device);
    return source.PageCount();
}

int PrintPages(QPagedPaintDevice &device, CPageSource &source, int first, int last)
{
    const int count = PreparePages(device, source);
    // A `last` of zero, below zero or past the count means "to the end". With 5 pages and `last`
    // 9, the job prints up to page 5.
    if (last <= 0 || last > count)
        last = count;
    first = std::max(first, 1);
    if (first > last)
        return 0;
    QPainter painter;
    // This failure returns -1, which callers tell apart from 0 for a range that holds nothing.
    if (!painter.begin(&device))
        return -1;
    int printed = 0;
    // HasPage is asked for each page because the source can lose pages after Layout. The loop
    // stops at the first missing page instead of skipping it.
    for (int page = first; page <= last && source.HasPage(page); ++page) {
        // A new sheet is asked for only between pages: the first page uses the sheet that begin()
        // opened, and no blank sheet follows the last one. If newPage fails, the job ends with the
        // pages already counted.
        if (printed > 0 && !device.newPage())
            break;
        // save and restore stop one page's font, pen and transform from carrying into the next
        // page.
        painter.save();
        source.DrawPage(painter, page);
        painter.restore();
        ++printed;
    }
    painter.end();
    return printed;
}

bool RenderPdf(const std::string &path, CPageSource &source, const QString &title, QByteArray &pdf,
               std::string &error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int printed = 0;
    {
        // The writer has its own scope, so it is destroyed before `printed` is checked and the
        // buffer is read.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kelvane"));
        printed = PrintPages(writer, source);
    }
    if (printed < 0) {
        error = "cannot draw the pages of " + path;
        return false;
    }
    // Zero pages means `first` lies past the end, or the first page asked for is missing. The job
    // is refused rather than writing a PDF with no pages.
    if (printed == 0) {
        error = "nothing to print into " + path + ": the pages chosen hold no tests";
        return false;
    }
    // `pdf` is assigned only on success; on failure the caller's array keeps whatever it held.
    pdf = buffer.data();
    return true;
}

bool WritePdf(const std::string &path, CPageSource &source, const QString &title,
              std::string &error)
{
    QByteArray pdf;
    // The && stops before the file is written when rendering fails, so a failed render leaves the
    // file at `path` untouched.
    return RenderPdf(path, source, title, pdf, error) &&
           WriteFileSafely(path, std::string_view(pdf.constData(), pdf.size()), error);
}

QString PrintFontFamily()
{
    const QString wanted = QStringLiteral("Courier New");
    // Only the first family is checked; when it is missing, the second name is returned as is.
    return QFontDatabase::hasFamily(wanted) ? wanted : QStringLiteral("Liberation Mono");
}

CPrintFonts MakePrintFonts(QPaintDevice &device, int stretch)
{
    QFont font(PrintFontFamily());
    // The typewriter hint and fixed pitch steer font matching towards a monospaced face. Turning
    // kerning off keeps every character one charWidth wide, so text lines up with the tab stops.
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPointSizeF(10);
    font.setStretch(stretch);
    CPrintFonts fonts;
    fonts.normal = font;
    font.setWeight(QFont::Bold);
    fonts.bold = font;
    // The measuring is done on the device, so charWidth and lineHeight are in the same units as
    // device.width() and device.height().
    const QFontMetricsF metrics(fonts.bold, &device);
    fonts.charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    fonts.lineHeight = QFontMetrics(fonts.bold, &device).lineSpacing();
    return fonts;
}

void DrawLine(QPainter &painter, int y, double width, const QString &text, Qt::Alignment align)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    double x = 0;
    // Left alignment keeps x at 0 without measuring. With width 500 and an advance of 100, right
    // alignment gives x 400 and centring gives 200.
    if (align & (Qt::AlignHCenter | Qt::AlignRight)) {
        const double advance = metrics.horizontalAdvance(text);
        x = (align & Qt::AlignRight) ? width - advance : (width - advance) / 2;
    }
    // drawText places text on its baseline, so the ascent is added to put the top of the line at
    // `y`.
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
}
