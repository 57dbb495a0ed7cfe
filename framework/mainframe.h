// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus and toolbar of the run's mode, the MDI area and the status bar.
#pragma once

#include <QMainWindow>
#include <initializer_list>
#include <map>
#include <vector>

#include "common/instrument_type.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(InstrumentType mode, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // The action of a command; created on first use so that child windows can route their own
    // commands through the same toolbar. A command nobody handles stays disabled.
    QAction *Action(int id);
    bool HasAction(int id) const { return m_actions.count(id) != 0; }

    // Loads the buttons of a toolbar resource (126..130). Buttons whose command is not offered
    // in this build are left out. Returns false for an unknown resource.
    bool LoadToolbar(int resourceId, bool redraw);
    bool RestoreToolbar(bool redraw);
    int CurrentToolbar() const { return m_toolbarId; }

    QMdiArea *MdiArea() const { return m_mdi; }
    QMenu *FileMenu() const { return m_fileMenu; }
    // Puts a document kind's commands into the File menu: `documentIds` after "Open...",
    // `printIds` before "Print Setup...".
    void AddDocumentFileCommands(std::initializer_list<int> documentIds,
                                 std::initializer_list<int> printIds);
    // Where the recent files go in the File menu.
    QAction *RecentFilesAnchor() const { return m_recentAnchor; }

    // "Kelvane for QX50" or "Kelvane for QX6x", then the title of the active document.
    void UpdateTitle();

    QMenu *WindowMenu() const { return m_windowMenu; }
    // Hands a command to the active document window, which says whether it is enabled and
    // carries it out.
    QAction *RouteToActiveWindow(int id);
    void UpdateRoutedCommands();
    // The permanent status-bar field that says what the program is connected to.
    void SetConnectionStatus(const QString &text);
    QLabel *ConnectionStatus() const { return m_connection; }

    // Whether a new document window opens maximised: as the open ones are shown, else as the
    // last one was shown when it closed.
    bool NewChildMaximised() const;
    void RememberChildState(bool maximised) { m_childMaximised = maximised; }

    // Moves and shrinks the document windows that reach outside the MDI area back into it.
    void KeepSubWindowsVisible();

signals:
    void CloseRequested(bool *accept);
    void FilesDropped(const QStringList &paths);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateMenus();
    void OnSubWindowActivated();
    void CreateWindowMenu();
    void FillWindowList();

    InstrumentType m_mode;
    QMdiArea *m_mdi;
    QToolBar *m_toolbar;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentAnchor = nullptr;
    QMenu *m_windowMenu = nullptr;
    QActionGroup *m_windowList = nullptr;
    QAction *m_windowListSeparator = nullptr;
    QLabel *m_connection = nullptr;
    std::map<int, QAction *> m_actions;
    std::vector<int> m_routed;
    int m_toolbarId = 0;
    bool m_childMaximised = false;
};
