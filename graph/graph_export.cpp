// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_export.h"

#include "framework/file_dialogs.h"
#include "framework/message_box.h"
#include "framework/modal.h"
#include "graph/burst_list.h"
#include "graph/cursor_stats_panel.h"
#include "graph/graph_cursors.h"
#include "graph/graph_form.h"
#include "graph/graph_image.h"
#include "graph/graph_print.h"
#include "graph/graph_view.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <vector>

CGraphExport::CGraphExport(QWidget &view, const CGraphForm &form, const CGraphCursors &cursors)
    : m_view(view), m_form(form), m_cursors(cursors)
{
}

QString CGraphExport::ListText() const
{
    // Only top-level items are written. Every cell, including the last of a row, is followed by a
    // tab.
    const CBurstList &list = *m_form.list;
    QString text;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list.topLevelItem(row);
        for (int c = 0; c < list.columnCount(); ++c)
            text += item->text(c) + u'\t';
        text += u'\n';
    }
    return text;
}

QString CGraphExport::StatisticsText() const
{
    return m_form.statistics->TableText();
}

std::unique_ptr<QMimeData> CGraphExport::ClipboardData() const
{
    QCustomPlot &chart = *m_form.chart;
    auto data = std::make_unique<QMimeData>();
    // An empty size asks for the chart's own size, as in Save.
    const QSize size = ChartSize(chart, {});
    data->setData(QStringLiteral("image/svg+xml"), ChartSvg(chart, size));
    data->setImageData(ChartImage(chart, size));
    // The list and the statistics table are separated by one empty line.
    data->setText(ListText() + u'\n' + StatisticsText());
    return data;
}

std::unique_ptr<CGraphPrintJob> CGraphExport::MakePrintJob() const
{
    const CBurstList &list = *m_form.list;
    std::vector<QStringList> rows;
    QStringList header;
    // The header titles come first, so the printed table starts with the column names.
    for (int c = 0; c < list.columnCount(); ++c)
        header.push_back(list.headerItem()->text(c));
    rows.push_back(header);
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c)
            cells.push_back(list.topLevelItem(row)->text(c));
        rows.push_back(cells);
    }
    // Each printed column is as many characters wide as the list's column holds letters X.
    const double x = QFontMetricsF(list.font()).horizontalAdvance(QLatin1Char('X'));
    std::vector<int> widths;
    for (int c = 0; c < list.columnCount(); ++c)
        widths.push_back(std::max(1, static_cast<int>(list.columnWidth(c) / x)));
    QCustomPlot &chart = *m_form.chart;
    return std::make_unique<CGraphPrintJob>(chart, ChartSize(chart, {}), std::move(rows),
                                            std::move(widths), m_cursors.Lines());
}

bool CGraphExport::Save(const QString &path, QSize size, QString &error) const
{
    QCustomPlot &chart = *m_form.chart;
    return SaveChart(chart, path, ChartSize(chart, size), error);
}

void CGraphExport::Copy() const
{
    // release hands the data to the clipboard, which takes ownership of it.
    QApplication::clipboard()->setMimeData(ClipboardData().release());
}

void CGraphExport::Print() const
{
    std::unique_ptr<CGraphPrintJob> job = MakePrintJob();
    QPrinter printer(QPrinter::HighResolution);
    // The pages are laid out before the dialog opens, so it can offer only real page numbers. With
    // zero pages the maximum stays 1, so the range is never empty.
    const int pages = PreparePages(printer, *job);
    QPrintDialog dialog(&printer, &m_view);
    dialog.setMinMax(1, std::max(pages, 1));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Without a chosen range, printing runs from page 1 with 0 as the end. A negative result means
    // the printer failed.
    if (PrintPages(printer, *job, range ? printer.fromPage() : 1, range ? printer.toPage() : 0) < 0)
        MessageBoxText(&m_view,
                       CGraphView::tr("The printer could not be used: nothing was printed."), 0,
                       QMessageBox::Warning);
}

void CGraphExport::PrintPreview() const
{
    std::unique_ptr<CGraphPrintJob> job = MakePrintJob();
    QPrintPreviewDialog preview(&m_view);
    preview.setObjectName(QStringLiteral("graphPreview"));
    // The lambda holds job by reference. That is enough because RunModal returns before job goes
    // out of scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter *printer) { PrintPages(*printer, *job); });
    RunModal(preview);
}

void CGraphExport::SaveAs() const
{
    const QString path = AskSaveFileName(
        &m_view, CGraphView::tr("Save graph as"),
        CGraphView::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"),
        QStringLiteral("png"), QString());
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty())
        return;
    QString error;
    // The empty size saves the chart at its current size.
    if (!Save(path, {}, error))
        MessageBoxText(&m_view, error, 0, QMessageBox::Warning);
}
