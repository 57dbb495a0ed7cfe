// SPDX-License-Identifier: GPL-3.0-or-later
// The printed graph: the chart across the page width, then the burst list and the cursor lines
// in the fixed-pitch print font, ruled apart. Rows that do not fit under the chart go on to the
// following pages.
#pragma once

#include "print/page_painter.h"

#include <QPicture>
#include <QSize>
#include <QStringList>
#include <vector>

class QCustomPlot;

class CGraphPrintJob : public CPageSource {
public:
    // `rows` holds the list's header and then its rows, cell by cell; `widths` the width of each
    // column in characters. The chart is taken as it is now, at `chartSize`.
    CGraphPrintJob(QCustomPlot &chart, QSize chartSize, std::vector<QStringList> rows,
                   std::vector<int> widths, QStringList cursorLines);

    double MarginMillimetres() const override { return 15; }
    void Layout(QPaintDevice &device) override;
    int PageCount() const override { return m_pages; }
    bool HasPage(int page) const override { return page >= 1 && page <= m_pages; }
    void DrawPage(QPainter &painter, int page) const override;

    // The text lines in print order: the header, the rows, then the cursor lines.
    const QStringList &Lines() const { return m_lines; }

private:
    struct Block {
        int first = 0;  // first line of m_lines on the page
        int count = 0;
    };

    QPicture m_chart;
    QSize m_chartSize;
    QStringList m_lines;
    // Lines before which a rule is drawn: under the header, and above the cursor lines.
    std::vector<int> m_rules;

    double m_width = 0;
    double m_chartHeight = 0;
    CPrintFonts m_fonts;
    std::vector<Block> m_blocks;
    int m_pages = 1;
};
