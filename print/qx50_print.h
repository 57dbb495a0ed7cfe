// SPDX-License-Identifier: GPL-3.0-or-later
// The printed QX50 table: one object per page run, header and footer with their codes, the
// title line and its rule, and bold rows for tests that crossed a threshold.
#pragma once

#include "print/page_painter.h"
#include "qx50/print_layout.h"

#include <QStringList>
#include <ctime>
#include <string>
#include <vector>

class CQX50PrintJob : public CPageSource {
public:
    // `title` is what "&[File]" prints; it, the header and the footer texts are UTF-8. The
    // date and time the codes print are those of `moment`, in the user's locale.
    CQX50PrintJob(const CQX50Doc &doc, std::string title, PrintScope scope,
                  QX50PrintSettings settings, std::time_t moment = std::time(nullptr));

    double MarginMillimetres() const override { return 10; }
    void Layout(QPaintDevice &device) override;
    int PageCount() const override { return m_pages; }
    bool HasPage(int page) const override;
    void DrawPage(QPainter &painter, int page) const override;
    QString LayoutWarning() const override;

    const PrintRows &Rows() const { return m_rows; }
    const CPrintFonts &Fonts() const { return m_fonts; }

    // The statistics pages' title and rows, when the settings ask for them.
    const QStringList &StatisticsLines() const { return m_statistics; }

private:
    void drawStatisticsPage(QPainter &painter, int page) const;
    void drawBand(QPainter &painter, const PrintBand &band, const PrintFields &fields, int y) const;

    const CQX50Doc &m_doc;
    std::string m_title;
    PrintScope m_scope;
    QX50PrintSettings m_settings;
    std::string m_date;
    std::string m_time;

    double m_width = 0;
    int m_height = 0;
    CPrintFonts m_fonts;
    std::vector<int> m_stops;
    std::size_t m_maxColumns = 0;
    QString m_titleLine;
    int m_footerLines = 0;
    PrintRows m_rows;
    int m_tablePages = 0;
    QStringList m_statistics;
    CPrintFonts m_statisticsFonts;
    int m_pages = 0;
};
