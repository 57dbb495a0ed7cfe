// SPDX-License-Identifier: GPL-3.0-or-later
// One page painter for everything the program prints. The printer, a PDF file and the print
// preview are all paged devices, so the preview shows what the printer gets.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <string>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// What a job prints, page by page. Coordinates start at the top-left corner of the printable
// area, in the device's units.
class CPageSource {
public:
    virtual ~CPageSource() = default;

    // On every side, before the device's unprintable border is taken off.
    virtual double MarginMillimetres() const = 0;
    // Builds fonts and counts pages for the device; the device's margins are already set.
    virtual void Layout(QPaintDevice &device) = 0;
    virtual int PageCount() const = 0;
    // False for a page the job does not have (any more: a document can change while its
    // preview is open).
    virtual bool HasPage(int page) const = 0;
    virtual void DrawPage(QPainter &painter, int page) const = 0;
    // Why the pages do not look as asked (no room for the rows, say); empty when they do.
    virtual QString LayoutWarning() const { return {}; }
};

// Sets the source's margins on the device and lays the source out for it; gives the page count.
int PreparePages(QPagedPaintDevice &device, CPageSource &source);

// Prints pages `first` to `last` (0: to the end); the first page the source does not have ends
// the job, so no blank page is fed. Gives the number of pages printed, or -1 when the device
// cannot be painted on.
int PrintPages(QPagedPaintDevice &device, CPageSource &source, int first = 1, int last = 0);

// The source's pages as an A4 PDF in `pdf`, for a file named `path` in the messages. False with
// `error` saying why; a job of no pages is refused.
bool RenderPdf(const std::string &path, CPageSource &source, const QString &title, QByteArray &pdf,
               std::string &error);

// Writes the source's pages as an A4 PDF through a temporary file renamed over `path`: a failure
// leaves an earlier file as it was. False with `error` saying why; a job of no pages is refused.
bool WritePdf(const std::string &path, CPageSource &source, const QString &title,
              std::string &error);

// The print font of the columns: "Courier New" where the system has it, else a font of the same
// metrics, so the columns keep their widths.
QString PrintFontFamily();

struct CPrintFonts {
    QFont normal;
    QFont bold;
    // Measured on the bold font, which lays out every line.
    double charWidth = 0;
    int lineHeight = 0;
};

// The 10 point fonts for the device, their characters widened or narrowed to `stretch` percent.
CPrintFonts MakePrintFonts(QPaintDevice &device, int stretch = 100);

// Draws `text` in the painter's font with the top of its line at `y`, against the left edge, the
// middle or the right edge of a line `width` wide.
void DrawLine(QPainter &painter, int y, double width, const QString &text,
              Qt::Alignment align = Qt::AlignLeft);
