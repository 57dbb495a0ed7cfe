// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_print.h"

#include "graph/graph_image.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <qcustomplot.h>

namespace {

// Each cell is padded to its column width and then followed by one blank. Cells beyond `widths`
// get width 0, and leftJustified does not cut long cells. For example, {"001", "Temp"} with widths
// {3, 6} gives "001 Temp   ".
QString Padded(const QStringList &cells, const std::vector<int> &widths)
{
    QString line;
    for (int c = 0; c < cells.size(); ++c) {
        const int width = c < static_cast<int>(widths.size()) ? widths[c] : 0;
        // A blank always parts two columns, even when a cell fills its width.
        line += cells[c].leftJustified(width) + u' ';
    }
    // A line of nothing but blanks becomes empty, while other lines keep their trailing blanks.
    return line.trimmed().isEmpty() ? QString() : line;
}

}  // namespace

// The chart is recorded into a QPicture now, so later zooming or ticking does not change what is
// printed.
CGraphPrintJob::CGraphPrintJob(QCustomPlot &chart, QSize chartSize, std::vector<QStringList> rows,
                               std::vector<int> widths, QStringList cursorLines)
    : m_chart(ChartPicture(chart, chartSize)), m_chartSize(chartSize)
{
    for (const QStringList &row : rows)
        m_lines.push_back(Padded(row, widths));
    // Index 1 is the first row after the header at 0, which puts the rule under the header.
    if (!rows.empty())
        m_rules.push_back(1);
    if (!cursorLines.isEmpty()) {
        // The count of table lines is the index of the first cursor line, so the rule falls above
        // the cursor lines.
        m_rules.push_back(static_cast<int>(m_lines.size()));
        m_lines += cursorLines;
    }
}

void CGraphPrintJob::Layout(QPaintDevice &device)
{
    m_fonts = MakePrintFonts(device);
    m_width = device.width();
    const double height = device.height();
    // The chart takes the page width, but never so much height that no line fits under it.
    m_chartHeight = m_width * m_chartSize.height() / std::max(m_chartSize.width(), 1);
    m_chartHeight = std::min(m_chartHeight, height * 2 / 3);
    const int line = std::max(m_fonts.lineHeight, 1);
    const int gap = line;
    // Continuing the example with 50-unit lines, (1500 - 1000 - 50) / 50 gives 9 lines on the
    // first page. At least one line is always allowed, even when the chart leaves no room.
    const int firstPageLines = std::max(1, static_cast<int>((height - m_chartHeight - gap) / line));
    const int otherPageLines = std::max(1, static_cast<int>(height / line));
    m_blocks.clear();
    const int total = static_cast<int>(m_lines.size());
    int first = 0;
    // The first block is pushed even with no lines at all, so there is always a page 1 to carry
    // the chart.
    m_blocks.push_back({0, std::min(total, firstPageLines)});
    first = m_blocks.back().count;
    while (first < total) {
        m_blocks.push_back({first, std::min(total - first, otherPageLines)});
        first += m_blocks.back().count;
    }
    m_pages = static_cast<int>(m_blocks.size());
}

void CGraphPrintJob::DrawPage(QPainter &painter, int page) const
{
    if (!HasPage(page))
        return;
    int y = 0;
    if (page == 1) {
        painter.save();
        // With scale 1.8 and a 600-high chart the natural height is 1080. Capped at 1000, squeeze
        // is about 0.93, and only the vertical direction shrinks.
        const double scale = m_width / std::max(m_chartSize.width(), 1);
        const double squeeze = m_chartHeight / (m_chartSize.height() * scale);
        painter.scale(scale, scale * std::min(squeeze, 1.0));
        painter.drawPicture(0, 0, m_chart);
        painter.restore();
        // The text starts one line below the chart, which is the gap reserved in Layout.
        y = static_cast<int>(m_chartHeight) + m_fonts.lineHeight;
    }
    const Block &block = m_blocks[page - 1];
    const int line = m_fonts.lineHeight;
    QPen rule(Qt::black);
    rule.setWidthF(std::max(1.0, line / 16.0));
    for (int i = block.first; i < block.first + block.count; ++i, y += line) {
        // Besides the listed rules, page 1 draws one above its first line, separating the chart
        // from the text.
        if (std::find(m_rules.begin(), m_rules.end(), i) != m_rules.end() ||
            (page == 1 && i == block.first)) {
            painter.setPen(rule);
            painter.drawLine(QPointF(0, y - line / 4.0), QPointF(m_width, y - line / 4.0));
        }
        painter.setPen(Qt::black);
        painter.setFont(i == 0 ? m_fonts.bold : m_fonts.normal);
        DrawLine(painter, y, m_width, m_lines[i]);
    }
}
