// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/cursor_stats_panel.h"

#include "common/codepage.h"
#include "common/figure_text.h"
#include "qx6x/burst.h"
#include "qx6x/value_texts.h"

#include <QHeaderView>
#include <QStyle>

namespace {

// Burst texts are held in code page 1252 and converted before Qt shows them.
QString Text(const std::string &cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::optional<double> Scaled(std::optional<double> ohms, double multiplier)
{
    // A statistic that is absent, such as the minimum of an empty stretch, stays absent instead of
    // being scaled.
    return ohms ? std::optional(*ohms / multiplier) : std::nullopt;
}

}  // namespace

CCursorStatsPanel::CCursorStatsPanel(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("cursorStatistics"));
    setAccessibleName(tr("Statistics between the cursors"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // The table only displays figures: it has no selection and takes no focus.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHeaderLabels({tr("N\u00B0"), tr("Burst"), tr("Count"), tr("Min"), tr("Max"), tr("Mean"),
                     tr("Std dev"), tr("Slope /s"), tr("Unit")});
    setToolTip(tr("The measurements of the ticked bursts between the two cursors (the whole "
                  "burst on the side of a cursor that is off); the slope is that of the "
                  "least-squares line, in the burst's unit per second."));
    header()->setStretchLastSection(false);
    // Titles of the numeric columns, from Count onward, are right-aligned. Every column starts at
    // its title's width, which Show only widens.
    for (int c = 0; c < columnCount(); ++c) {
        if (c >= 2)
            headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        setColumnWidth(c, header()->sectionSizeHint(c));
    }
}

void CCursorStatsPanel::Show(const std::vector<Source> &bursts, const TimeWindow &window)
{
    // Rows are reused while the same bursts stay ticked: a moving cursor only changes figures,
    // and only the cells whose text changes are touched.
    while (topLevelItemCount() > static_cast<int>(bursts.size()))
        delete takeTopLevelItem(topLevelItemCount() - 1);
    while (topLevelItemCount() < static_cast<int>(bursts.size())) {
        auto *item = new QTreeWidgetItem(this);
        // New rows right-align Count to Slope; the last column (Unit) and the first two keep the
        // default alignment.
        for (int c = 2; c < columnCount() - 1; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    const QFontMetrics metrics(font());
    // Room for the item's margins beside its text.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const CBurst &burst = *bursts[i].burst;
        // Only the measurements inside `window` are summarised; an open side reaches the burst's
        // end.
        const BurstStats stats = SummariseBurst(burst, window);
        const SeriesStats &v = stats.values;
        // Minimum, maximum, mean and standard deviation are divided by this multiplier; the count
        // is not, and the slope comes already scaled from DisplaySlope.
        const double m = qx6x::UnitMultiplier(burst.displayUnit);
        const QStringList cells{
            QString::asprintf("%03d", bursts[i].row + 1),
            Text(burst.name),
            QString::number(v.Count()),
            Text(LevelText(Scaled(v.Minimum(), m))),
            Text(LevelText(Scaled(v.Maximum(), m))),
            Text(LevelText(Scaled(v.Mean(), m))),
            Text(SpreadText(Scaled(v.StdDev(), m))),
            Text(SpreadText(DisplaySlope(burst, window))),
            Text(burst.DisplayUnitText()).trimmed(),
        };
        QTreeWidgetItem *item = topLevelItem(static_cast<int>(i));
        for (int c = 0; c < cells.size(); ++c) {
            // Unchanged cells are skipped, so a cursor move touches only the figures that differ.
            if (item->text(c) == cells[c])
                continue;
            item->setText(c, cells[c]);
            // Columns widen to their texts and never narrow while a cursor moves, so that the
            // figures stand still under the user's eyes.
            const int wanted = metrics.horizontalAdvance(cells[c]) + padding;
            if (wanted > columnWidth(c))
                setColumnWidth(c, wanted);
        }
    }
}

QString CCursorStatsPanel::TableText() const
{
    QString text;
    for (int c = 0; c < columnCount(); ++c)
        text += headerItem()->text(c) + u'\t';
    text += u'\n';
    for (int row = 0; row < topLevelItemCount(); ++row) {
        for (int c = 0; c < columnCount(); ++c)
            text += topLevelItem(row)->text(c) + u'\t';
        text += u'\n';
    }
    return text;
}
