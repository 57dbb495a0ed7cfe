// SPDX-License-Identifier: GPL-3.0-or-later
// CQX50ListView: the tests of the object chosen in the tree, one row per test, with the test
// commands (copy, cut, delete, paste, comment) and sorting by column.
#pragma once

#include "qx50/ui/qx50_list_model.h"
#include "qx50/ui/qx50_printing.h"
#include "qx50/ui/test_sort.h"

#include <QPointer>
#include <QTreeView>
#include <optional>
#include <vector>

class CQX50Document;
class CQX50TreeView;

class CQX50ListView : public QTreeView {
    Q_OBJECT
public:
    enum Command { Copy = 57634, Cut = 57635, Paste = 57637, Delete = 32774, Comment = 32776 };

    CQX50ListView(CQX50Document *document, CQX50TreeView *tree, QWidget *parent = nullptr);

    CQX50ListModel *Model() const { return m_model; }
    std::optional<std::size_t> CurrentObject() const { return m_object; }
    // Shows the tests of the tree's object, in document order.
    void Refill();
    // The positions in the object's list of the tests behind the selected rows, in row order.
    std::vector<std::size_t> SelectedTests() const;
    void SortByColumn(int column);
    const TestSort &Sort() const { return m_sort; }

    // "Print Pre&view" and "&Print...": the tree's commands come here too.
    void OnFilePrintPreview();
    void OnFilePrint();
    CQX50Printing &Printing() { return m_printing; }

    bool IsEnabled(Command command) const;
    void Run(Command command);
    QMenu *ContextMenu();

signals:
    void CommandStateChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int SelectedCount() const;
    // A click on the column's header, without remembering it for the next window.
    void Sort(int column);
    CQX50PrintTarget printTarget() const;
    void OnComment();

    QPointer<CQX50Document> m_document;
    CQX50TreeView *m_tree;
    CQX50ListModel *m_model;
    std::optional<std::size_t> m_object;
    TestSort m_sort;
    CQX50Printing m_printing;
    bool m_cutting = false;
};
