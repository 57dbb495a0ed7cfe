// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the single-channel windows in the main window's menus and toolbar: File
// (close, save, save as, export) and Edit (cut, copy, paste, delete, comment), carried out by
// the active document window, in the tree or the list as the keyboard focus says.
#pragma once

#include <QAction>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <map>

class CMainFrame;
class CQX50Frame;
class QMenu;

class CQX50Commands : public QObject {
    Q_OBJECT
public:
    enum : int {
        ID_FILE_CLOSE = 57602,
        ID_FILE_SAVE_AS = 57604,
        ID_FILE_EXPORT = 32784,
        ID_EDIT_DELETE = 32774,
        ID_EDIT_COMMENT = 32776,
    };

    // The commands of frame's main window, installed with the first document window.
    static CQX50Commands &Install(CMainFrame &mainFrame);
    void AddFrame(CQX50Frame *frame);

    void Run(int id);
    void UpdateCommandUI();

private:
    explicit CQX50Commands(CMainFrame &mainFrame);
    CQX50Frame *ActiveFrame() const;
    bool IsEnabled(int id) const;

    // Kept apart from the main window, which may be half destroyed when the last signals come.
    QPointer<QMdiArea> m_mdi;
    std::map<int, QPointer<QAction>> m_actions;
    QPointer<QMenu> m_editMenu;
};
