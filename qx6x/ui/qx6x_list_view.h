// SPDX-License-Identifier: GPL-3.0-or-later
// CQX6xListView: the list beside the folder tree. It shows what the tree selects: a folder's
// elements, a configuration's parameters, or a burst's header and measurements. A table that
// looks and answers the keys as a tree list does: a tree keeps an entry for every row, and a
// burst can have millions.
#pragma once

#include "common/instrument_type.h"
#include "qx6x/ui/qx6x_list_model.h"

#include <QTableView>
#include <functional>
#include <vector>

class CObjQX6x;
class CQX6x;
class CQX6xDocument;
class CQX6xTreeView;

class CQX6xListView : public QTableView {
    Q_OBJECT
public:
    using Layout = CQX6xListModel::Layout;

    CQX6xListView(CQX6xDocument *document, CQX6xTreeView *tree,
                  std::function<InstrumentType()> instrument, QWidget *parent = nullptr);
    ~CQX6xListView() override;

    CQX6xListModel *Model() const { return m_model; }
    // The column titles, where a tree list has them.
    QHeaderView *header() const { return horizontalHeader(); }
    Layout CurrentLayout() const { return m_model->CurrentLayout(); }
    // The element the list shows: a folder, a configuration or a burst.
    CObjQX6x *ShownElement() const { return m_model->ShownElement(); }
    // The elements of the selected rows, in the list's order; only while a folder is shown.
    std::vector<CObjQX6x *> SelectedElements() const;
    // Starts editing the name of the one selected row of a folder; false when there is none.
    bool EditSelectedName();

    // Fills the list again from the tree's selection.
    void Refill();

signals:
    // A parameter row of a configuration asks for its page of the configuration sheet.
    void EditConfigurationRequested(CQX6x *configuration, int page);
    void ContextMenuRequested(const QPoint &globalPos);
    // The rows selected changed.
    void SelectionChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Home and End go to the first and last rows; Left and Right scroll, the rows stay selected.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The current row has its focus frame around the whole row.
    void paintEvent(QPaintEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int RowHeight(bool icons) const;
    void SetColumnWidths();
    void UpdateRow(int row);
    // Where the widths of the columns shown now are kept: the folder's, or the two of
    // parameters and measurements.
    QString ColumnsKey() const;
    void OnDoubleClick(const QModelIndex &index);
    void SortBy(int column);
    void Rename(const QModelIndex &index, const QString &text);

    CQX6xDocument *m_document;
    CQX6xTreeView *m_tree;
    CQX6xListModel *m_model;
    int m_sortColumn = -1;  // none: the folder's order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Set while the list gives its columns their widths: only the user's are kept.
    bool m_settingWidths = false;
    int m_observer;
};
