// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_frame.h"

#include "framework/commands.h"
#include "framework/window_layout.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_list_view.h"
#include "qx50/ui/qx50_stats_panel.h"
#include "qx50/ui/qx50_tree_view.h"

#include <QMdiArea>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTreeWidth = 175;
const QString kTreeWidthKey = QStringLiteral("QX50/TreeWidth");

}  // namespace

CQX50Frame::CQX50Frame(CQX50Document *document, QWidget *parent)
    : CMDIChildFrame(document, IDR_QX50TYPE, parent), m_document(document),
      m_splitter(new QSplitter(Qt::Horizontal))
{
    setObjectName(QStringLiteral("CQX50Frame"));
    m_tree = new CQX50TreeView(document, m_splitter);
    // The list and, under it, the statistics of the chosen object and of the whole document.
    auto *tests = new QWidget(m_splitter);
    auto *testsLayout = new QVBoxLayout(tests);
    testsLayout->setContentsMargins(0, 0, 0, 0);
    testsLayout->setSpacing(2);
    m_list = new CQX50ListView(document, m_tree, tests);
    m_statistics = new CQX50StatsPanel(document, m_tree, tests);
    testsLayout->addWidget(m_list, 1);
    testsLayout->addWidget(m_statistics);
    m_splitter->setChildrenCollapsible(false);
    m_tree->setMinimumWidth(10);
    m_splitter->setStretchFactor(1, 1);
    setWidget(m_splitter);
    resize(760, 420);
    // Where the user leaves the splitter is the tree's width from then on, in every window.
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { layout::Write(kTreeWidthKey, m_splitter->sizes().value(0)); });
    connect(m_tree, &CQX50TreeView::CommandStateChanged, this, &CQX50Frame::CommandStateChanged);
    connect(m_list, &CQX50ListView::CommandStateChanged, this, &CQX50Frame::CommandStateChanged);
    m_list->setFocus();
}

void CQX50Frame::showEvent(QShowEvent *event)
{
    CMDIChildFrame::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // A new window steps down from the ones already open, so that none hides another whole, and
    // takes the room left to the far corner of the main window, so that the test columns show
    // without the user enlarging every document.
    QMdiArea *area = mdiArea();
    if (!area || isMaximized())
        return;
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const auto others = area->subWindowList().size() - 1;
    if (others > 0)
        move(QPoint(step, step) * int(others % 8));
    const QSize room = area->viewport()->size() - QSize(x(), y());
    if (room.width() > width() || room.height() > height())
        resize(room.expandedTo(size()).boundedTo(area->viewport()->size()));
}

void CQX50Frame::resizeEvent(QResizeEvent *event)
{
    CMDIChildFrame::resizeEvent(event);
    // Every resize gives the tree the width the user last gave it, else its usual width or what
    // its labels need, up to two fifths of the window.
    const int total = m_splitter->width();
    const int needed = m_tree->LabelsWidth() + 2 * m_tree->frameWidth() + 4;
    const int chosen = layout::Read(kTreeWidthKey).toInt();
    const int tree = chosen > 0 ? std::min(chosen, total - 10)
                                : std::max(kTreeWidth, std::min(needed, total * 2 / 5));
    m_splitter->setSizes({tree, std::max(total - tree, 10)});
}
