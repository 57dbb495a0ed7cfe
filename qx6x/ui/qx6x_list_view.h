// SPDX-License-Identifier: GPL-3.0-or-later
// CQX6xListView: the list beside the folder tree. It shows what the tree selects: a folder's
// elements, a configuration's parameters, or a burst's header and measurements.
#pragma once

#include "common/instrument_type.h"

#include <QTreeWidget>
#include <functional>
#include <vector>

class CBurst;
class CObjQX6x;
class CQX6x;
class CQX6xDocument;
class CQX6xTreeView;

class CQX6xListView : public QTreeWidget {
    Q_OBJECT
public:
    enum class Layout { FolderContents, ConfigurationParameters, BurstMeasurements };

    CQX6xListView(CQX6xDocument *document, CQX6xTreeView *tree,
                  std::function<InstrumentType()> instrument, QWidget *parent = nullptr);
    ~CQX6xListView() override;

    Layout CurrentLayout() const { return m_layout; }
    // The element the list shows: a folder, a configuration or a burst.
    CObjQX6x *ShownElement() const { return m_shown; }
    // The elements of the selected rows, in the list's order; only while a folder is shown.
    std::vector<CObjQX6x *> SelectedElements() const;

    // Fills the list again from the tree's selection.
    void Refill();

    static CObjQX6x *ElementOf(const QTreeWidgetItem *item);

signals:
    // A parameter row of a configuration asks for its page of the configuration sheet.
    void EditConfigurationRequested(CQX6x *configuration, int page);
    void ContextMenuRequested(const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void FillFolder();
    void FillConfiguration(const CQX6x &configuration);
    void FillBurst();
    // A folder's burst row: the figures of its measurements, marked where the instrument's differ.
    void SetFigures(QTreeWidgetItem &row, const CBurst &burst) const;
    void MarkIfDiffers(QTreeWidgetItem &row, int column, bool differs) const;
    void SetColumns(const QStringList &titles);
    void OnDoubleClick(QTreeWidgetItem *item);
    void SortBy(int column);
    void Rename(QTreeWidgetItem *item, const QString &text);

    CQX6xDocument *m_document;
    CQX6xTreeView *m_tree;
    std::function<InstrumentType()> m_instrument;
    Layout m_layout = Layout::FolderContents;
    CObjQX6x *m_shown = nullptr;
    int m_sortColumn = -1;  // none: the folder's order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_observer;
};
