// SPDX-License-Identifier: GPL-3.0-or-later
// CQX50TreeView: the objects of a single-channel document under one root item, with the
// object commands (cut, copy, paste, delete, new object) and renaming in place.
#pragma once

#include <QPointer>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <utility>

class CQX50Document;

class CQX50TreeView : public QTreeWidget {
    Q_OBJECT
public:
    enum Command { Cut = 32801, Copy = 32802, Paste = 32803, Delete = 32804, NewObject = 32805 };

    explicit CQX50TreeView(CQX50Document *document, QWidget *parent = nullptr);
    ~CQX50TreeView() override;

    // The object chosen in the tree, by position in the document.
    std::optional<std::size_t> SelectedObject() const { return m_object; }
    void SelectObject(std::size_t object);

    bool IsEnabled(Command command) const;
    void Run(Command command);
    // The context menu as it opens at pos (viewport coordinates).
    QMenu *ContextMenu(const QPoint &pos);

    // The width the widest label needs, with room for the vertical scroll bar.
    int LabelsWidth() const;

    // What an object's item says when the pointer rests on it: its figures, and its measurement
    // errors if any.
    QString ObjectToolTip(std::size_t object) const;

    // Deletes and re-inserts every item, then selects the remembered object again.
    void Rebuild();

signals:
    void ObjectSelected(std::optional<std::size_t> object);
    void CommandStateChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void changeEvent(QEvent *event) override;

private:
    void FitLabels();
    void OnCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    // The document may go before its last window when both are deleted later.
    QPointer<CQX50Document> m_document;
    int m_viewId;
    bool m_rebuilding = false;
    std::optional<std::size_t> m_object;
    // A name confirmed in the label editor, applied once the editor has closed.
    std::optional<std::pair<std::size_t, std::string>> m_pendingRename;
    QTreeWidgetItem *m_root = nullptr;
};
