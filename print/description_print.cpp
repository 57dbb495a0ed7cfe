// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/description_print.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

std::vector<std::string> DescriptionLines(std::string_view text)
{
    // It starts with one empty line, so an empty text gives one line; a line feed opens a new line
    // only when text follows it: "a\nb\n" gives "a" and "b", and "a\n\nb" gives "a", "" and "b".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            if (i + 1 < text.size())
                lines.emplace_back();
        } else if (text[i] != '\r') {
            lines.back() += text[i];
        }
    }
    return lines;
}

CDescriptionPrintJob::CDescriptionPrintJob(std::string title, std::string folder,
                                           std::string_view description)
    : m_title(std::move(title)), m_folder(std::move(folder)), m_lines(DescriptionLines(description))
{
}

void CDescriptionPrintJob::Layout(QPaintDevice &device)
{
    m_width = device.width();
    m_fonts = MakePrintFonts(device);
    // A floor of 1 keeps a zero line height from dividing by zero.
    const int lineHeight = std::max(m_fonts.lineHeight, 1);
    // Two line heights of every page belong to the header; a page too small even for one
    // line below it still prints one, so the job ends.
    const int lines = (device.height() - 2 * lineHeight) / lineHeight;
    m_crowded = lines < 1;
    m_linesPerPage = std::max(lines, 1);
    const int count = static_cast<int>(m_lines.size());
    m_pages = std::max(1, (count + m_linesPerPage - 1) / m_linesPerPage);
}

void CDescriptionPrintJob::DrawPage(QPainter &painter, int page) const
{
    painter.setFont(m_fonts.normal);
    const QString header =
        QString::fromUtf8(m_title + " - " + m_folder + " - ") +
        QCoreApplication::translate("DescriptionPrint", "Page %1/%2").arg(page).arg(m_pages);
    DrawLine(painter, 0, m_width, header, Qt::AlignHCenter);
    const std::size_t first = static_cast<std::size_t>(page - 1) * m_linesPerPage;
    const std::size_t end = std::min(m_lines.size(), first + m_linesPerPage);
    int y = 2 * m_fonts.lineHeight;
    for (std::size_t i = first; i < end; ++i, y += m_fonts.lineHeight)
        DrawLine(painter, y, m_width, QString::fromUtf8(m_lines[i]));
}

QString CDescriptionPrintJob::LayoutWarning() const
{
    if (!m_crowded)
        return {};
    return QCoreApplication::translate(
        "DescriptionPrint", "The page is too small for the header and one line of the "
                            "description: each page prints one line. Choose a larger paper size.");
}
