// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics under the test list: the object selected in the tree and the whole document,
// each with its tests, measures, errors, crossed thresholds and the figures of its measures.
#pragma once

#include <QTreeWidget>

class CQX50Document;
class CQX50TreeView;
struct ObjectStats;

class CQX50StatsPanel : public QTreeWidget {
    Q_OBJECT
public:
    CQX50StatsPanel(CQX50Document *document, CQX50TreeView *tree, QWidget *parent = nullptr);

private:
    // Follows the tree's choice, which every change of the document renews.
    void Refresh();
    void ShowRow(int row, const ObjectStats *stats);

    CQX50Document *m_document;
    CQX50TreeView *m_tree;
};
