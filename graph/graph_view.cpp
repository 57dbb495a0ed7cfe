// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/graph_view.h"

#include "common/codepage.h"
#include "framework/wait_cursor.h"
#include "graph/burst_list.h"
#include "graph/graph_cursors.h"
#include "graph/graph_curves.h"
#include "graph/graph_export.h"
#include "graph/graph_form.h"
#include "graph/graph_print.h"
#include "graph/graph_scales.h"
#include "graph/plot_colours.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <array>
#include <qcustomplot.h>

namespace {

// The scale of each row is kept as data on column 0; column 3 only shows it as text.
constexpr int kScaleRole = Qt::UserRole;

QString Text(const std::string &cp1252)
{
    // Burst names and units are held as Windows-1252 bytes and converted to UTF-8 before they
    // become a QString.
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

}  // namespace

CGraphView::CGraphView(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<CGraphForm>(*this)),
      m_curves(std::make_unique<CGraphCurves>(*m_form->chart))
{
    setObjectName(QStringLiteral("CGraphView"));
    // The scales and cursors are made after the form and curves because they use them. The cursors
    // look curves up by row through the lambda, so they see each refill of the curves.
    m_scales = std::make_unique<CGraphScales>(*m_form, *this);
    m_cursors =
        std::make_unique<CGraphCursors>(*m_form, [this](int row) { return m_curves->Plot(row); });
    // The export helper uses the cursors, so it is made last.
    m_export = std::make_unique<CGraphExport>(*this, *m_form, *m_cursors);

    connect(m_form->list, &QTreeWidget::itemChanged, this, &CGraphView::OnItemChanged);
    connect(m_form->toScale1, &QPushButton::clicked, this, [this] { SetScaleOfSelection(1); });
    connect(m_form->toScale2, &QPushButton::clicked, this, [this] { SetScaleOfSelection(2); });
    connect(m_form->connect, &QCheckBox::toggled, this, &CGraphView::Refresh);
    connect(m_form->grid, &QCheckBox::toggled, this, &CGraphView::Refresh);
    connect(m_scales.get(), &CGraphScales::Changed, this, &CGraphView::Refresh);
    connect(m_cursors.get(), &CGraphCursors::Changed, this, &CGraphView::Refresh);
    connect(m_cursors.get(), &CGraphCursors::GlobalViewRequested, m_scales.get(),
            &CGraphScales::GlobalView);
    connect(m_cursors.get(), &CGraphCursors::MovedOffScreen, this, &CGraphView::Draw);
    // Any replot, whatever triggers it, clears the pending draw.
    connect(m_form->chart, &QCustomPlot::beforeReplot, this, [this] { m_drawWhenShown = false; });
    m_form->chart->installEventFilter(this);
    Refresh();
}

CGraphView::~CGraphView()
{
    // Stopping the watch keeps the document from calling OnUpdate on a destroyed view.
    WatchDocument(nullptr);
}

void CGraphView::WatchDocument(CQX6xDoc *document)
{
    // An m_observer of 0 means nothing is registered.
    if (m_document && m_observer)
        m_document->RemoveObserver(m_observer);
    m_observer = 0;
    m_document = document;
    if (m_document)
        m_observer = m_document->AddObserver([this] { OnUpdate(); });
}

QCustomPlot *CGraphView::Chart() const
{
    return m_form->chart;
}

CBurstList *CGraphView::List() const
{
    return m_form->list;
}

QCPAxis *CGraphView::ScaleAxis(int scale) const
{
    return m_scales->Axis(scale);
}

bool CGraphView::IsAutomatic(int scale) const
{
    return m_scales->IsAutomatic(scale);
}

QCPGraph *CGraphView::Plot(int row) const
{
    return m_curves->Plot(row);
}

QString CGraphView::SkippedNotice() const
{
    return m_form->notice->text();
}

void CGraphView::SetBurstSource(CQX6xDoc &document, CRep *folder)
{
    m_folder = folder;
    // For the same document the existing observer is kept, so it is never registered twice.
    if (m_document != &document)
        WatchDocument(&document);
    OnUpdate();
}

void CGraphView::OnUpdate()
{
    if (!m_document)
        return;
    const CWaitCursor wait;
    // Contains is checked before CountBursts, so a folder that left the document is never read.
    if (!m_folder || !m_document->Contains(m_folder) || m_folder->CountBursts() == 0) {
        // Nothing is left to show; the bursts of a folder that is gone must not be read again.
        m_folder = nullptr;
        m_cursors->ForgetCurves();
        m_curves->Forget();
        // Without a document, later updates return at once, and NewWindow opens nothing.
        WatchDocument(nullptr);
        emit CloseRequested();
        return;
    }

    std::vector<const CBurst *> bursts;
    // NextBurst(nullptr) gives the first burst, and null ends the walk.
    for (const CBurst *burst = m_folder->NextBurst(nullptr); burst;
         burst = m_folder->NextBurst(burst))
        bursts.push_back(burst);
    // Show returns one text per burst it skipped; the notice shows them and is hidden when there
    // are none.
    const QStringList skipped = m_curves->Show(bursts, m_scales->Axis(1));
    m_form->notice->setText(skipped.join(u'\n'));
    m_form->notice->setVisible(!skipped.isEmpty());
    FillList();

    // Every axis follows the curves again. The curves are put on their axes and the axes
    // fitted once, the cursors placed at the ends of the time axis and then on their curves;
    // the statistics are read and the chart drawn once, at the end: a chart of many long bursts
    // is costly to fit, to draw and to read.
    m_scales->FollowCurves();
    const std::vector<CCursorStatsPanel::Source> shown = PlaceCurves();
    m_cursors->Reconcile(shown, false);
    m_cursors->PlaceAtEnds();
    m_cursors->Reconcile(shown, true);
    Draw();
}

void CGraphView::FillList()
{
    CBurstList &list = *m_form->list;
    // Every item change emits itemChanged; the flag makes OnItemChanged ignore the ones made while
    // filling.
    m_bulkUpdate = true;
    list.clear();
    // m_ticked mirrors the check boxes, all ticked at first, so OnItemChanged can tell a real tick
    // from other changes to an item.
    m_ticked.assign(static_cast<std::size_t>(m_curves->Count()), true);
    QList<QTreeWidgetItem *> items;
    for (int row = 0; row < m_curves->Count(); ++row) {
        const CBurst &burst = *m_curves->Burst(row);
        auto *item = new QTreeWidgetItem;
        // Row numbers start at 1 with three digits: row 0 gives "001", and row 999 gives "1000".
        item->setText(0, QString::asprintf("%03d", row + 1));
        item->setText(1, Text(burst.name));
        // A burst without measurements has no unit to show, whatever its display unit says.
        if (burst.Count() > 0)
            item->setText(2, Text(burst.DisplayUnitText()));
        // Every burst starts on scale Y1.
        item->setText(3, QStringLiteral("1"));
        item->setData(0, kScaleRole, 1);
        item->setIcon(0, PlotColourIcon(static_cast<std::size_t>(row)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        items.push_back(item);
    }
    // The items are added in one call once all of them are built.
    list.addTopLevelItems(items);
    m_bulkUpdate = false;
}

bool CGraphView::IsRowTicked(int row) const
{
    return m_form->list->topLevelItem(row)->checkState(0) == Qt::Checked;
}

int CGraphView::RowScale(int row) const
{
    // Any stored value other than 2 reads as scale 1.
    return m_form->list->topLevelItem(row)->data(0, kScaleRole).toInt() == 2 ? 2 : 1;
}

void CGraphView::Refresh()
{
    m_cursors->Reconcile(PlaceCurves(), true);
    Draw();
}

void CGraphView::Draw()
{
    QCustomPlot &chart = *m_form->chart;
    if (chart.isVisible()) {
        chart.replot();
        return;
    }
    // A chart not on screen is drawn when it is shown, at the size it is shown at: drawing
    // every point now would be thrown away. Its layout is brought up to date at once, so
    // that pixel positions and the images made of it agree with its axes.
    QCPLayoutGrid &layout = *chart.plotLayout();
    layout.update(QCPLayoutElement::upPreparation);
    layout.update(QCPLayoutElement::upMargins);
    layout.update(QCPLayoutElement::upLayout);
    // The flag stays set until the next replot, whose beforeReplot clears it.
    m_drawWhenShown = true;
}

bool CGraphView::eventFilter(QObject *watched, QEvent *event)
{
    // A chart shown for the first time is drawn by its first resize; one shown again at the
    // same size is not, and is drawn here.
    if (watched == m_form->chart && event->type() == QEvent::Show && m_drawWhenShown)
        m_form->chart->replot(QCustomPlot::rpQueuedReplot);
    return QWidget::eventFilter(watched, event);
}

std::vector<CCursorStatsPanel::Source> CGraphView::PlaceCurves()
{
    std::array<CGraphScales::Use, 2> scales;
    std::vector<CCursorStatsPanel::Source> shown;
    const int rows = m_form->list->topLevelItemCount();
    for (int row = 0; row < rows; ++row) {
        QCPGraph *plot = m_curves->Plot(row);
        const bool ticked = IsRowTicked(row);
        // Unticked curves are hidden and moved off Y1 and Y2 to the parking axis, so the two
        // scales hold only shown curves.
        plot->setVisible(ticked);
        if (!ticked) {
            plot->setValueAxis(m_form->parking);
            continue;
        }
        const int scale = RowScale(row);
        plot->setValueAxis(m_scales->Axis(scale));
        // The unit comes from column 2, which is empty for a burst without measurements; such a
        // burst shows its scale but adds no caption.
        scales[scale - 1].Add(m_form->list->topLevelItem(row)->text(2).trimmed());
        shown.push_back({row, m_curves->Burst(row)});
    }
    // The scales are reconciled only after every curve has its axis, so fitting sees the final
    // placement.
    m_scales->Reconcile(scales);

    const bool grid = m_form->grid->isChecked();
    for (QCPAxis *axis : {m_form->chart->xAxis, m_form->chart->yAxis, m_form->chart->yAxis2})
        axis->grid()->setVisible(grid);
    m_curves->SetConnected(m_form->connect->isChecked());
    return shown;
}

void CGraphView::SetScaleOfSelection(int scale)
{
    const QList<QTreeWidgetItem *> selected = m_form->list->selectedItems();
    // With nothing selected, nothing changes and nothing is redrawn.
    if (selected.isEmpty())
        return;
    m_bulkUpdate = true;
    for (QTreeWidgetItem *item : selected) {
        item->setData(0, kScaleRole, scale);
        item->setText(3, QString::asprintf("%d", scale));
    }
    m_bulkUpdate = false;
    Refresh();
}

void CGraphView::OnItemChanged(QTreeWidgetItem *item, int column)
{
    // Only column 0 holds the check box.
    if (m_bulkUpdate || column != 0)
        return;
    CBurstList &list = *m_form->list;
    const int row = list.indexOfTopLevelItem(item);
    // Items outside m_ticked, such as those met during a refill, are ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= m_ticked.size())
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    // itemChanged also fires for texts and icons; comparing with m_ticked keeps only real tick
    // changes.
    if (ticked == m_ticked[row])
        return;
    m_ticked[row] = ticked;
    // Ticking a selected row gives every selected row the same state. For example, with rows 2, 5
    // and 7 selected, unticking 5 unticks all three, followed by one refresh.
    if (item->isSelected()) {
        m_bulkUpdate = true;
        for (QTreeWidgetItem *other : list.selectedItems()) {
            other->setCheckState(0, item->checkState(0));
            m_ticked[list.indexOfTopLevelItem(other)] = ticked;
        }
        m_bulkUpdate = false;
    }
    Refresh();
}

// The cursor readings come from the cursor helper.
QString CGraphView::CursorX(int cursor) const
{
    return m_cursors->X(cursor);
}

QString CGraphView::CursorY(int cursor) const
{
    return m_cursors->Y(cursor);
}

QString CGraphView::DeltaX() const
{
    return m_cursors->DeltaX();
}

QString CGraphView::DeltaY() const
{
    return m_cursors->DeltaY();
}

QStringList CGraphView::CursorLines() const
{
    return m_cursors->Lines();
}

// Text, clipboard, print and file output are built by the export helper, which was given the form
// and cursors when it was made.
QString CGraphView::StatisticsText() const
{
    return m_export->StatisticsText();
}

QString CGraphView::ListText() const
{
    return m_export->ListText();
}

std::unique_ptr<QMimeData> CGraphView::ClipboardData()
{
    return m_export->ClipboardData();
}

std::unique_ptr<CGraphPrintJob> CGraphView::MakePrintJob()
{
    return m_export->MakePrintJob();
}

bool CGraphView::SaveGraph(const QString &path, QSize size, QString &error)
{
    return m_export->Save(path, size, error);
}

// The commands that the frame routes to this view are handed to the export helper.
void CGraphView::OnEditCopy()
{
    m_export->Copy();
}

void CGraphView::OnFilePrint()
{
    m_export->Print();
}

void CGraphView::OnFilePrintPreview()
{
    m_export->PrintPreview();
}

void CGraphView::OnSaveGraphAs()
{
    m_export->SaveAs();
}
