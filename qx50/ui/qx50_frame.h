// SPDX-License-Identifier: GPL-3.0-or-later
// CQX50Frame: the window of a single-channel document, the object tree beside the test list.
#pragma once

#include "framework/mdi_child_frame.h"

class CQX50Document;
class CQX50ListView;
class CQX50StatsPanel;
class CQX50TreeView;
class QSplitter;

class CQX50Frame : public CMDIChildFrame {
    Q_OBJECT
public:
    explicit CQX50Frame(CQX50Document *document, QWidget *parent = nullptr);

    CQX50Document *Document() const { return m_document; }
    CQX50TreeView *Tree() const { return m_tree; }
    CQX50ListView *List() const { return m_list; }
    CQX50StatsPanel *Statistics() const { return m_statistics; }
    QSplitter *Splitter() const { return m_splitter; }

signals:
    // Something that decides which commands are available changed.
    void CommandStateChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQX50Document *m_document;
    QSplitter *m_splitter;
    CQX50TreeView *m_tree;
    CQX50ListView *m_list;
    CQX50StatsPanel *m_statistics;
    bool m_placed = false;
};
