// SPDX-License-Identifier: GPL-3.0-or-later
// The printed description of a family element: its lines page by page under a centred header
// "title - folder - Page n/N".
#pragma once

#include "print/page_painter.h"

#include <string>
#include <string_view>
#include <vector>

// The lines of a description: one more than its line feeds unless it ends with one; carriage
// returns are dropped.
std::vector<std::string> DescriptionLines(std::string_view text);

class CDescriptionPrintJob : public CPageSource {
public:
    // All three texts are UTF-8: the document's title, the current folder's name and the text.
    CDescriptionPrintJob(std::string title, std::string folder, std::string_view description);

    double MarginMillimetres() const override { return 15; }
    void Layout(QPaintDevice &device) override;
    int PageCount() const override { return m_pages; }
    bool HasPage(int page) const override { return page >= 1 && page <= m_pages; }
    void DrawPage(QPainter &painter, int page) const override;
    QString LayoutWarning() const override;

    int LinesPerPage() const { return m_linesPerPage; }

private:
    std::string m_title;
    std::string m_folder;
    std::vector<std::string> m_lines;

    double m_width = 0;
    CPrintFonts m_fonts;
    int m_linesPerPage = 1;
    bool m_crowded = false;
    int m_pages = 1;
};
