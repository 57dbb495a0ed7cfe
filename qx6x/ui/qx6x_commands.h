// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the family windows in the main window's menus and toolbar: File (close,
// save, save as), Edit, the family entries of Instrument, and "Graph view"; carried out by the
// current family window, in the tree or the list as the keyboard focus says.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

class CMDIChildFrame;
class CMainFrame;
class CQX6xFrame;
class QAction;
class QMdiArea;
class QMenu;

class CQX6xCommands : public QObject {
    Q_OBJECT
public:
    enum : int { ID_FILE_CLOSE = 57602, ID_FILE_SAVE_AS = 57604 };

    // The commands of the main window, installed with its first family window.
    static CQX6xCommands &Install(CMainFrame &mainFrame);
    void AddFrame(CQX6xFrame *frame);

    void Run(int id);
    void UpdateCommandUI();

private:
    explicit CQX6xCommands(CMainFrame &mainFrame);
    CQX6xFrame *ActiveFrame() const;
    CMDIChildFrame *ActiveWindow() const;
    bool IsEnabled(int id) const;
    QAction *Command(CMainFrame &mainFrame, int id);

    QPointer<QMdiArea> m_mdi;
    std::map<int, QPointer<QAction>> m_actions;
    QPointer<QMenu> m_editMenu;
};
