// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the largest QX50 document with every column to PDF through the page painter, against
// a bare PDF writer drawing the same lines in the same fonts (limit: 1.5 times as long) and
// against writing the document's text export, all in the same run.
#include "common/codepage.h"
#include "common/safe_file.h"
#include "full_document.h"
#include "print/qx50_print.h"
#include "qx50/text_export.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The run fails when the painter's median time exceeds the bare writer's by more than this factor.
constexpr double kLimit = 1.5;

// One line of text as the painter places it: x and y in device units, with y the top of the line
// (the ascent is added when it is drawn), and bold set for crossed-out tests.
struct Line {
    double x;
    int y;
    bool bold;
    QString text;
};

// Every line the painter draws on each page, made ready beforehand, so the bare writer does
// nothing but draw.
std::vector<std::vector<Line>> sameLines(const CQX50Doc &doc, const QX50PrintSettings &settings,
                                         const CQX50PrintJob &job, const CPrintFonts &fonts,
                                         QPaintDevice &device)
{
    const double width = device.width();
    const std::vector<int> stops = PrintTabStops(settings.columns);
    // How many characters fit across the page, for example a width of 4000 and a char width of 40
    // gives 100 columns.
    const auto columns = static_cast<std::size_t>(width / fonts.charWidth);
    const int lineHeight = fonts.lineHeight;
    const QFontMetricsF metrics(fonts.normal, &device);
    const int titleY = job.Rows().titleLine * lineHeight;
    // The footer's first line sits (lines − 1) line heights above the device's height; with a
    // three-line footer, that is two line heights up.
    const int footerY = device.height() - (BandLineCount(settings.footer) - 1) * lineHeight;
    const QString title =
        QString::fromUtf8(ExpandTabs(PrintTitleLine(settings.columns), stops, columns));
    std::vector<std::vector<Line>> pages;
    for (int page = 1; page <= job.PageCount(); ++page) {
        const PrintPage p = *LocatePrintPage(doc, {}, job.Rows().rowsPerPage, page);
        const CDut &object = doc.GetObjects()[p.object];
        // Fixed date, time and file name, so every run draws the same text.
        const PrintFields fields{page,       job.PageCount(), "12/31/26",
                                 "23:59:59", "full.d50",      Cp1252ToUtf8(object.GetName())};
        std::vector<Line> lines;
        auto band = [&](const PrintBand &texts, int y) {
            // The band's three sections each start at the same y: section 0 is left-aligned, 1 is
            // centred and 2 is right-aligned, using the advance measured with the device's
            // metrics.
            for (std::size_t s = 0; s < 3; ++s) {
                int lineY = y;
                for (const std::string &text : ExpandSection(texts[s], fields)) {
                    const QString shown = QString::fromUtf8(text);
                    const double advance = metrics.horizontalAdvance(shown);
                    lines.push_back({s == 0   ? 0
                                     : s == 1 ? (width - advance) / 2
                                              : width - advance,
                                     lineY, false, shown});
                    lineY += lineHeight;
                }
            }
        };
        band(settings.header, 0);
        lines.push_back({0, titleY, false, title});
        // The first test row starts one and a half line heights below the title; with a line
        // height of 40 that is 60 units lower.
        int y = titleY + lineHeight * 3 / 2;
        for (std::size_t t = p.firstTest; t < p.firstTest + p.count; ++t, y += lineHeight) {
            const CTest &test = object.GetTests()[t];
            // Tabs are added at both ends before the row is expanded with the same stops and
            // column count as the title.
            const std::string row = '\t' + test.LineText(settings.columns) + '\t';
            // A row is bold when either cross mark, 1 or 2, is set.
            lines.push_back({0, y, test.IsCrossed(1) || test.IsCrossed(2),
                             QString::fromUtf8(Cp1252ToUtf8(ExpandTabs(row, stops, columns)))});
        }
        band(settings.footer, footerY);
        pages.push_back(std::move(lines));
    }
    return pages;
}

// Empties and reopens the shared buffer, so each run's PDF starts from zero bytes; the earlier
// writer is released before the next call, as with probe.reset() below.
std::unique_ptr<QPdfWriter> a4Writer(QBuffer &buffer)
{
    buffer.close();
    buffer.setData({});
    buffer.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setPageSize(QPageSize(QPageSize::A4));
    return writer;
}

}  // namespace

int main(int argc, char **argv)
{
    // A platform the caller has already chosen is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    char pattern[] = "/tmp/kelvane-bench-print-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the new directory's name.
    if (::mkdtemp(pattern) == nullptr)
        return 1;
    const std::string dir = pattern;
    const CQX50Doc doc = FullDocument();
    QX50PrintSettings settings;
    settings.columns = CTest::kAllColumns;
    CQX50PrintJob job(doc, "full.d50", {}, settings);
    const int runs = 7;
    std::string error;

    QBuffer buffer;
    int printed = 0;
    // The median of seven runs; printed keeps the page count of the last run.
    const double painter = MedianSeconds(runs, [&] {
        const std::unique_ptr<QPdfWriter> writer = a4Writer(buffer);
        printed = PrintPages(*writer, job);
    });
    // The size of the PDF from the last painter run only, since each run cleared the buffer.
    const qint64 painterBytes = buffer.size();

    // The probe writer is used only so that PreparePages sets up fonts and layout for the device
    // whose metrics measure the lines; it is released before any timing.
    std::unique_ptr<QPdfWriter> probe = a4Writer(buffer);
    PreparePages(*probe, job);
    const CPrintFonts fonts = job.Fonts();
    const std::vector<std::vector<Line>> pages = sameLines(doc, settings, job, fonts, *probe);
    probe.reset();
    const double bare = MedianSeconds(runs, [&] {
        const std::unique_ptr<QPdfWriter> writer = a4Writer(buffer);
        writer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter p(writer.get());
        // drawText takes a baseline point, so the ascent turns each line's top y into its
        // baseline.
        const double ascent = QFontMetricsF(fonts.normal, writer.get()).ascent();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                writer->newPage();
            for (const Line &line : pages[page]) {
                p.setFont(line.bold ? fonts.bold : fonts.normal);
                p.drawText(QPointF(line.x, line.y + ascent), line.text);
            }
        }
    });

    const std::string pdf = dir + "/full.pdf";
    const double pdfFile = MedianSeconds(runs, [&] {
        // A failed write aborts instead of being timed as a quick run.
        if (!WritePdf(pdf, job, "full.d50", error))
            std::abort();
    });
    const double exportText = MedianSeconds(runs, [&] {
        if (!WriteFileSafely(dir + "/full.txt", ExportText(doc, "full.d50"), error))
            std::abort();
    });

    const double ratio = painter / bare;
    std::printf("QX50 document of 99 objects x 99 tests, all columns: %d A4 pages, %lld bytes\n",
                printed, static_cast<long long>(painterBytes));
    std::printf("  bare PDF writer, same lines  %9.1f ms (reference)\n", bare * 1e3);
    std::printf("  page painter to PDF          %9.1f ms  ratio %5.2f (limit %.1f) %s\n",
                painter * 1e3, ratio, kLimit, ratio <= kLimit ? "ok" : "OVER THE LIMIT");
    std::printf("  PDF file, safe save          %9.1f ms  ratio %5.2f\n", pdfFile * 1e3,
                pdfFile / bare);
    std::printf("  text export file             %9.1f ms  ratio %5.2f\n", exportText * 1e3,
                exportText / bare);
    std::filesystem::remove_all(dir);
    // Success needs both the ratio within the limit and the painter's page count equal to the
    // number of pages laid out beforehand.
    return ratio <= kLimit && printed == static_cast<int>(pages.size()) ? 0 : 1;
}
