// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the graph window: Copy (the chart as SVG and image, the list and the statistics
// between the cursors as text), Print and Print Preview (the chart, the list and the cursor
// lines on paper), and Save graph as (PNG, SVG or PDF).
#pragma once

#include <QSize>
#include <QString>
#include <memory>

class CGraphCursors;
class CGraphForm;
class CGraphPrintJob;
class QMimeData;
class QWidget;

class CGraphExport {
public:
    // `view` parents the dialogs and warnings.
    CGraphExport(QWidget &view, const CGraphForm &form, const CGraphCursors &cursors);

    // The list as text: every cell followed by a TAB, each row ended by a line feed.
    QString ListText() const;
    // The statistics between the cursors as tab-separated text.
    QString StatisticsText() const;
    std::unique_ptr<QMimeData> ClipboardData() const;
    std::unique_ptr<CGraphPrintJob> MakePrintJob() const;
    // Writes the chart as PNG, SVG or PDF, chosen by the file's suffix, at `size` pixels (the
    // chart's own size when empty); a failure leaves an earlier file as it was.
    bool Save(const QString &path, QSize size, QString &error) const;

    void Copy() const;
    void Print() const;
    void PrintPreview() const;
    void SaveAs() const;

private:
    QWidget &m_view;
    const CGraphForm &m_form;
    const CGraphCursors &m_cursors;
};
