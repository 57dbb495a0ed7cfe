// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/plot_annotation.h"

#include "graph/burst_list.h"
#include "graph/graph_view.h"

#include <QSet>
#include <qcustomplot.h>

// Duplicates collapse in the set, so "1,3,1" ticks rows 0 and 2 only. Blank text leaves every tick
// mark as the view set it.
bool ChoosePlottedBursts(CGraphView &view, const QString &numbers, QString &error)
{
    if (numbers.trimmed().isEmpty())
        return true;
    CBurstList *list = view.List();
    const int rows = list->topLevelItemCount();
    QSet<int> chosen;
    // Empty pieces are dropped, so "1,,3" is accepted. A piece of spaces only, as in "1, ,3",
    // fails toInt and is reported.
    for (const QString &part : numbers.split(u',', Qt::SkipEmptyParts)) {
        bool number = false;
        const int row = part.trimmed().toInt(&number);
        // Every piece is checked before any mark changes, so a rejected number leaves the list as
        // it was. With 4 rows, "0" and "5" both fail.
        if (!number || row < 1 || row > rows) {
            error = QStringLiteral("--bursts: \"%1\" is not the number of a burst of the folder; "
                                   "give numbers from 1 to %2, separated by commas.")
                        .arg(part.trimmed())
                        .arg(rows);
            return false;
        }
        chosen.insert(row - 1);
    }
    // A change of mark on a selected row reaches every selected row: none is selected here.
    list->clearSelection();
    // Each row gets an explicit mark, so rows not named are unticked even if they were ticked
    // before.
    for (int row = 0; row < rows; ++row)
        list->topLevelItem(row)->setCheckState(0, chosen.contains(row) ? Qt::Checked
                                                                       : Qt::Unchecked);
    return true;
}

// Column 2 holds each row's unit. Only the first two distinct units among ticked rows count; a
// third unit stays on the scale it already had.
void AnnotatePlot(CGraphView &view, const QString &title)
{
    CBurstList *list = view.List();
    const int rows = list->topLevelItemCount();
    QString first, second;
    for (int row = 0; row < rows; ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        const QString unit = item->text(2);
        if (item->checkState(0) != Qt::Checked || unit.isEmpty())
            continue;
        if (first.isEmpty())
            first = unit;
        else if (second.isEmpty() && unit != first)
            second = unit;
    }
    // Every row with the second unit is selected, ticked or not, and moved with the same call the
    // buttons use. With units Ω, A, Ω the A rows go to scale 2.
    if (!second.isEmpty()) {
        list->clearSelection();
        for (int row = 0; row < rows; ++row)
            list->topLevelItem(row)->setSelected(list->topLevelItem(row)->text(2) == second);
        view.SetScaleOfSelection(2);
        list->clearSelection();
    }

    QCustomPlot *chart = view.Chart();
    // The new top row pushes the axes down, and the title goes into it.
    chart->plotLayout()->insertRow(0);
    QFont font = chart->font();
    font.setBold(true);
    chart->plotLayout()->addElement(0, 0, new QCPTextElement(chart, title, font));
    // Hidden curves leave the legend so that it names only what is drawn.
    for (int row = 0; row < rows; ++row)
        if (QCPGraph *plot = view.Plot(row); plot && !plot->visible())
            plot->removeFromLegend();
    chart->legend->setVisible(true);
    chart->legend->setBrush(QColor(255, 255, 255, 220));
    chart->replot();
}
