// SPDX-License-Identifier: GPL-3.0-or-later
// CQX6xFrame: the window of a family document, the folder tree beside the list of what the
// tree selects. The family commands of both views are decided and carried out here, for the
// main window's menus and toolbar as for the two context menus.
#pragma once

#include "framework/mdi_child_frame.h"
#include "qx6x/ui/qx6x_context.h"

#include <memory>
#include <vector>

class CObjQX6x;
class CQX6x;
class CQX6xDocument;
class CQX6xListView;
class CQX6xTreeView;
class CRep;
class QMenu;
class QSplitter;

class CQX6xFrame : public CMDIChildFrame {
    Q_OBJECT
public:
    enum Command : int {
        ID_EDIT_DELETE = 32774,
        ID_NEW_CONFIGURATION = 32814,
        ID_EDIT_CONFIGURATION = 32817,
        ID_SEND_PROGRAMMING = 32818,
        ID_READ_PROGRAMMING = 32819,
        ID_NEW_FOLDER = 32820,
        ID_READ_BURSTS = 32822,
        ID_ERASE_BURSTS = 32823,
        ID_RENAME = 32824,
        ID_GRAPH_VIEW = 32825,
    };
    // Which view a command comes from: the list acts on its selected rows.
    enum class Source { Tree, List };

    CQX6xFrame(CQX6xDocument *document, std::shared_ptr<const CQX6xContext> context,
               QWidget *parent = nullptr);

    CQX6xDocument *Document() const { return m_document; }
    CQX6xTreeView *Tree() const { return m_tree; }
    CQX6xListView *List() const { return m_list; }
    QSplitter *Splitter() const { return m_splitter; }
    const CQX6xContext &Context() const { return *m_context; }

    // The view the keyboard is in: the list when it has the focus, else the tree.
    Source FocusSource() const;
    bool IsOffered(int id) const;
    bool IsEnabled(int id, Source source) const;
    void Run(int id, Source source);

    // Prints the description of the selected element, or shows it in the print preview.
    void Print(bool preview);

    // The entries of the view's context menu, enabled as the commands are.
    void FillContextMenu(QMenu &menu, Source source);

    // The configuration sheet on `configuration`, starting at `page`.
    void EditConfiguration(CQX6x *configuration, int page);
    // The folder new elements, pastes and reads go to.
    CRep *CurrentFolder() const;

signals:
    // Something that decides which commands are available changed.
    void CommandStateChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // What Cut, Copy and Delete act on: the list's selected rows, else the tree's element.
    std::vector<CObjQX6x *> Targets(Source source) const;
    // The configuration "Edit configuration..." and a single-memory send concern.
    CQX6x *ConcernedConfiguration(Source source) const;
    bool PortOpen() const;
    void UpdateTitle();
    void ShowContextMenu(Source source, const QPoint &globalPos);

    void Copy(const std::vector<CObjQX6x *> &elements);
    void Paste();
    void Delete(Source source);
    void SendProgramming(Source source);
    void ReadProgramming();

    CQX6xDocument *m_document;
    std::shared_ptr<const CQX6xContext> m_context;
    QSplitter *m_splitter;
    CQX6xTreeView *m_tree;
    CQX6xListView *m_list;
    // Whether printed descriptions end with the statistics of their bursts: off until the user
    // ticks it in the print dialog, so that the pages stay as they were.
    bool m_printStatistics = false;
};
