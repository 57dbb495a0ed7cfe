// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_image.h"

#include "common/safe_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace {

// This size is used only when neither a wanted size nor an on-screen size exists.
constexpr QSize kPaperSize(1000, 600);

// Draws the chart in vector form: no cached pixmaps of layers, no raster shortcuts.
void DrawVector(QCustomPlot &chart, QPaintDevice &device, QSize size)
{
    QCPPainter painter(&device);
    // Each setMode call adds its flag, so both vectorized and no-caching modes are on.
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    // The window maps logical coordinates 0..size onto the device, so the chart keeps its layout
    // whatever the device's resolution.
    painter.setWindow(0, 0, size.width(), size.height());
    chart.toPainter(&painter, size.width(), size.height());
    // The drawing is complete only after end, so the SVG and PDF bytes are read after this
    // returns.
    painter.end();
}

}  // namespace

QSize ChartSize(const QCustomPlot &chart, QSize wanted)
{
    // isEmpty holds when either side is zero or negative, so QSize(0, 400) falls through to the
    // next choice.
    if (!wanted.isEmpty())
        return wanted;
    // A hidden chart's size need not be the one it is shown at, so only a visible chart's size
    // counts.
    if (chart.isVisible() && !chart.size().isEmpty())
        return chart.size();
    return kPaperSize;
}

QImage ChartImage(QCustomPlot &chart, QSize size)
{
    return chart.toPixmap(size.width(), size.height()).toImage();
}

QByteArray ChartPng(QCustomPlot &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If encoding fails, bytes stay empty and SaveChart reports that the graph could not be drawn.
    ChartImage(chart, size).save(&buffer, "PNG");
    return bytes;
}

QByteArray ChartSvg(QCustomPlot &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size gives one SVG unit per chart pixel.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Kelvane graph"));
    DrawVector(chart, generator, size);
    return bytes;
}

QByteArray ChartPdf(QCustomPlot &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Kelvane"));
        // At 72 dpi a device pixel is one point, so a 1000 x 600 chart fills a 1000 x 600 point
        // page exactly.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(
            QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        DrawVector(chart, writer, size);
    }
    return bytes;
}

QPicture ChartPicture(QCustomPlot &chart, QSize size)
{
    QPicture picture;
    DrawVector(chart, picture, size);
    return picture;
}

bool SaveChart(QCustomPlot &chart, const QString &path, QSize size, QString &error)
{
    // The suffix is lower-cased, so "Graph.PNG" is written as PNG. A path without a suffix gives
    // an empty suffix and ends in the error branch.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("png"))
        bytes = ChartPng(chart, size);
    else if (suffix == QLatin1String("svg"))
        bytes = ChartSvg(chart, size);
    else if (suffix == QLatin1String("pdf"))
        bytes = ChartPdf(chart, size);
    else {
        error = QStringLiteral("\"%1\" was not written: the graph is saved as .png, .svg or .pdf.")
                    .arg(path);
        return false;
    }
    if (bytes.isEmpty()) {
        error = QStringLiteral("\"%1\" was not written: the graph could not be drawn at %2 x %3.")
                    .arg(path)
                    .arg(size.width())
                    .arg(size.height());
        return false;
    }
    std::string why;
    if (!WriteFileSafely(path.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                         why)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}
