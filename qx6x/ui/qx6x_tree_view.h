// SPDX-License-Identifier: GPL-3.0-or-later
// CQX6xTreeView: the folder tree of a family document. Each item carries its element; the top
// item is the root folder. Updates synchronise the items with the folders without moving any,
// so the tree keeps the folders' order and what the user expanded.
#pragma once

#include <QTreeWidget>

class CObjQX6x;
class CQX6xDocument;
class CRep;

class CQX6xTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CQX6xTreeView(CQX6xDocument *document, QWidget *parent = nullptr);
    ~CQX6xTreeView() override;

    // The element of the selected item; null when nothing is selected.
    CObjQX6x *SelectedElement() const;
    // The selected folder, else the nearest folder above the selected element, else the root.
    CRep *CurrentFolder() const;
    // True while the selected item is the root's (which is never cut nor deleted).
    bool IsRootSelected() const;

    // Selects the element's item, wherever it is in the tree.
    void SelectElement(const CObjQX6x *element);
    // Starts editing the label of the element's item (the selected one when null).
    void StartRename(const CObjQX6x *element = nullptr);

    // The element an item carries.
    static CObjQX6x *ElementOf(const QTreeWidgetItem *item);
    QTreeWidgetItem *ItemOf(const CObjQX6x *element) const;

signals:
    // The selected element changed (the list shows what is selected).
    void SelectionChanged();
    void ContextMenuRequested(const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Synchronize();
    void SynchronizeItem(QTreeWidgetItem *item, const CRep &folder);
    QTreeWidgetItem *NewItem(CObjQX6x *element);
    void Rename(QTreeWidgetItem *item, const QString &text);

    CQX6xDocument *m_document;
    QTreeWidgetItem *m_root = nullptr;
    int m_observer;
};
