// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_stats_panel.h"

#include "common/codepage.h"
#include "framework/column_repaint.h"
#include "qx50/object_stats.h"
#include "qx50/ui/object_statistics.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_tree_view.h"

#include <QHeaderView>
#include <QStyle>

// The panel holds exactly two rows, the selected object and the whole document. It fills them at
// once and again each time the tree reports a selection.
CQX50StatsPanel::CQX50StatsPanel(CQX50Document *document, CQX50TreeView *tree, QWidget *parent)
    : QTreeWidget(parent), m_document(document), m_tree(tree)
{
    setObjectName(QStringLiteral("statistics"));
    PaintColumnResizesAtOnce(*this);
    setAccessibleName(tr("Statistics of the objects"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // There are twelve columns: the row's label, then the eleven figures that ShowRow writes into
    // columns 1 to 11.
    setHeaderLabels({tr("Statistics"), tr("Tests"), tr("Measured"), tr("Errors"),
                     tr("Crossed 1"), tr("Crossed 2"), tr("Min"), tr("Max"), tr("Mean"),
                     tr("Std dev"), tr("Span"), tr("Unit")});
    setToolTip(tr("Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was "
                  "crossed; the figures are those of the tests with a measure."));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Both rows are made once here, and later only their texts change. Columns 1 to 10 are
    // right-aligned; the label column and the unit column keep the default alignment.
    for (int row = 0; row < 2; ++row) {
        auto *item = new QTreeWidgetItem(this);
        for (int c = 1; c < columnCount() - 1; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    topLevelItem(1)->setText(0, tr("Whole document"));
    // The header, two rows and the scroll bar of a narrow window: nothing to scroll up or down.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height covers the header, two rows, the frame on both sides and a horizontal scroll bar,
    // plus a margin of 4 pixels.
    setFixedHeight(header()->sizeHint().height() + 2 * sizeHintForRow(0) + 2 * frameWidth() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4);
    connect(tree, &CQX50TreeView::ObjectSelected, this, &CQX50StatsPanel::Refresh);
    Refresh();
}

void CQX50StatsPanel::ShowRow(int row, const ObjectStats *stats)
{
    // With no stats, a default-built set of texts fills the row, so the figures of the previous
    // object do not stay.
    const ObjectFigureTexts f = stats ? ObjectFigures(*stats) : ObjectFigureTexts{};
    const QString cells[] = {f.tests,    f.measured, f.errors, f.crossed1, f.crossed2, f.minimum,
                             f.maximum,  f.mean,     f.stddev, f.span,     f.unit};
    // cells[c - 1] maps columns 1..11 onto the eleven texts, from tests in column 1 to the unit in
    // column 11.
    for (int c = 1; c < columnCount(); ++c)
        topLevelItem(row)->setText(c, cells[c - 1]);
}

void CQX50StatsPanel::Refresh()
{
    const auto &objects = m_document->Doc().GetObjects();
    const std::optional<std::size_t> object = m_tree->SelectedObject();
    // The index is checked against the document's current size, so a selection the document no
    // longer has shows as none.
    if (object && *object < objects.size()) {
        const ObjectStats stats = SummariseObject(objects[*object]);
        topLevelItem(0)->setText(0,
                                 QString::fromStdString(Cp1252ToUtf8(objects[*object].GetName())));
        ShowRow(0, &stats);
    } else {
        topLevelItem(0)->setText(0, tr("No object selected"));
        ShowRow(0, nullptr);
    }
    // The whole-document row is summed again on every refresh, even when only the selection
    // changed.
    const ObjectStats whole = SummariseObjects(objects);
    ShowRow(1, &whole);
}
