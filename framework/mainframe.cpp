// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/mainframe.h"

#include "framework/commands.h"
#include "framework/mdi_child_frame.h"
#include "framework/strings.h"
#include "framework/window_layout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>
#include <algorithm>
#include <vector>

namespace {

// Key under which the window's geometry is read at construction and written when a close goes
// ahead.
const QString kGeometryKey = QStringLiteral("MainWindow");

// One menu command: its text may end in a tab and an English key name, which Action reads as the
// shortcut; both strings are translated there in the CMainFrame context.
struct CommandInfo {
    int id;
    const char *text;
    const char *statusTip;
    const char *icon;  // a file of the toolbar icons, or a name of the style's standard icons
};

const CommandInfo kCommands[] = {
    {ID_INSTRUMENT_SELECTION, QT_TRANSLATE_NOOP("CMainFrame", "Instrument selection..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Choose the instrument kind of the next start"), nullptr},
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "&New...\tCtrl+N"),
     QT_TRANSLATE_NOOP("CMainFrame", "Create a new document"), "new"},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "&Open...\tCtrl+O"),
     QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document"), "open"},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("CMainFrame", "&Close\tCtrl+W"),
     QT_TRANSLATE_NOOP("CMainFrame", "Close the active document window"), nullptr},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainFrame", "&Save\tCtrl+S"),
     QT_TRANSLATE_NOOP("CMainFrame", "Save the active document"), "save"},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Change the printer and printing options"), nullptr},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "&Print...\tCtrl+P"),
     QT_TRANSLATE_NOOP("CMainFrame", "Print the active document"), "print"},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"),
     QT_TRANSLATE_NOOP("CMainFrame", "Display full pages"), "preview"},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "E&xit\tCtrl+Q"),
     QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents"), nullptr},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t\tCtrl+X"),
     QT_TRANSLATE_NOOP("CMainFrame", "Cut the selection and put it on the clipboard"), "cut"},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CMainFrame", "&Copy\tCtrl+C"),
     QT_TRANSLATE_NOOP("CMainFrame", "Copy the selection and put it on the clipboard"), "copy"},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CMainFrame", "&Paste\tCtrl+V"),
     QT_TRANSLATE_NOOP("CMainFrame", "Insert clipboard contents"), "paste"},
    {ID_CONNECT, QT_TRANSLATE_NOOP("CMainFrame", "&Connect\tCtrl+I"),
     QT_TRANSLATE_NOOP("CMainFrame", "Connect to the instrument"), "connect"},
    {ID_DISCONNECT, QT_TRANSLATE_NOOP("CMainFrame", "&Disconnect\tCtrl+K"),
     QT_TRANSLATE_NOOP("CMainFrame", "Disconnect from the instrument"), "disconnect"},
    {ID_PROGRAM_QX50, QT_TRANSLATE_NOOP("CMainFrame", "Program QX50..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Program the measuring set-up of the instrument"), "program"},
    {ID_ADJUSTMENT, QT_TRANSLATE_NOOP("CMainFrame", "Adjustment..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Adjust the measuring ranges (access code)"), nullptr},
    {ID_READ_MEMORIES, QT_TRANSLATE_NOOP("CMainFrame", "Read memories..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Read the objects stored in the instrument"), "read"},
    {ID_DELETE_MEMORIES, QT_TRANSLATE_NOOP("CMainFrame", "Delete memories..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Delete objects stored in the instrument"), "delete"},
    {ID_WINDOW_NEW, QT_TRANSLATE_NOOP("CMainFrame", "&New window"),
     QT_TRANSLATE_NOOP("CMainFrame", "Open another window on the active document"), nullptr},
    {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("CMainFrame", "&Cascade"),
     QT_TRANSLATE_NOOP("CMainFrame", "Arrange the document windows so that they overlap"), nullptr},
    {ID_WINDOW_TILE, QT_TRANSLATE_NOOP("CMainFrame", "&Tile"),
     QT_TRANSLATE_NOOP("CMainFrame", "Arrange the document windows side by side"), nullptr},
    {ID_WINDOW_NEXT, QT_TRANSLATE_NOOP("CMainFrame", "Ne&xt Window\tCtrl+F6"),
     QT_TRANSLATE_NOOP("CMainFrame", "Activate the next document window"), nullptr},
    {ID_WINDOW_PREVIOUS, QT_TRANSLATE_NOOP("CMainFrame", "Pre&vious Window\tCtrl+Shift+F6"),
     QT_TRANSLATE_NOOP("CMainFrame", "Activate the previous document window"), nullptr},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CMainFrame", "&Tools Bar"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar"), nullptr},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"),
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar"), nullptr},
    {ID_OPTIONS, QT_TRANSLATE_NOOP("CMainFrame", "&Options..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Choose the language of the program"), nullptr},
    {ID_STARTING_ASSISTANT, QT_TRANSLATE_NOOP("CMainFrame", "&Starting Assistant..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Show the start-up assistant"), nullptr},
    {ID_HELP_FINDER, QT_TRANSLATE_NOOP("CMainFrame", "&Searches for help on.."),
     QT_TRANSLATE_NOOP("CMainFrame", "Open the user guide"), nullptr},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "About &Kelvane..."),
     QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright"),
     "about"},
    {ID_ABOUT_ZARN, QT_TRANSLATE_NOOP("CMainFrame", "About ZARN"),
     QT_TRANSLATE_NOOP("CMainFrame", "About the maker of the instrument"), nullptr},
    {ID_HELP, QT_TRANSLATE_NOOP("CMainFrame", "&Help\tF1"),
     QT_TRANSLATE_NOOP("CMainFrame", "Open the user guide"), nullptr},
    {ID_CONTEXT_HELP, QT_TRANSLATE_NOOP("CMainFrame", "Help on an item"),
     QT_TRANSLATE_NOOP("CMainFrame", "Display help for clicked on buttons, menus and windows"),
     "context"},
};

// Toolbar contents by resource id, in order; entries equal to ID_SEPARATOR become separators, and
// LoadToolbar leaves out ids without a visible action.
const std::map<int, std::vector<int>> kToolbars{
    {IDR_MAINFRAME_QX50,
     {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_CONNECT, ID_DISCONNECT, 0, ID_PROGRAM_QX50, ID_READ_MEMORIES,
      ID_DELETE_MEMORIES, 0, ID_APP_ABOUT, ID_CONTEXT_HELP}},
    {IDR_MAINFRAME_QX6X,
     {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_CONNECT, ID_DISCONNECT, 0, ID_APP_ABOUT, ID_CONTEXT_HELP}},
    {IDR_QX50TYPE,
     {ID_FILE_NEW,
      ID_FILE_OPEN,
      ID_FILE_SAVE,
      0,
      ID_CONNECT,
      ID_DISCONNECT,
      0,
      ID_PROGRAM_QX50,
      ID_READ_MEMORIES,
      ID_DELETE_MEMORIES,
      0,
      32776,
      0,
      ID_EDIT_CUT,
      ID_EDIT_COPY,
      ID_EDIT_PASTE,
      0,
      ID_FILE_PRINT,
      ID_FILE_PRINT_PREVIEW,
      0,
      ID_APP_ABOUT,
      ID_CONTEXT_HELP}},
    {IDR_QX6XTYPE,
     {ID_FILE_NEW,
      ID_FILE_OPEN,
      ID_FILE_SAVE,
      0,
      ID_CONNECT,
      ID_DISCONNECT,
      0,
      32814,
      32818,
      32819,
      0,
      32822,
      0,
      32825,
      0,
      ID_EDIT_CUT,
      ID_EDIT_COPY,
      ID_EDIT_PASTE,
      0,
      ID_FILE_PRINT,
      ID_FILE_PRINT_PREVIEW,
      0,
      ID_APP_ABOUT}},
    {IDR_GRAPHTYPE,
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_CONNECT, ID_DISCONNECT, 0, ID_EDIT_COPY, 0,
      ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, 0, ID_APP_ABOUT, ID_CONTEXT_HELP}},
};

// Takes the icon file from the resources when it can give a 16-pixel image, else the style's
// standard icon for the four names listed, else an empty icon; a null name gives an empty icon.
QIcon CommandIcon(const char *name)
{
    if (!name)
        return {};
    QStyle *style = QApplication::style();
    const std::map<std::string, QStyle::StandardPixmap> standard{
        {"open", QStyle::SP_DialogOpenButton},
        {"save", QStyle::SP_DialogSaveButton},
        {"about", QStyle::SP_MessageBoxInformation},
        {"context", QStyle::SP_TitleBarContextHelpButton}};
    const QString file = QStringLiteral(":/icons/%1.png").arg(QLatin1String(name));
    if (QIcon icon(file); !icon.pixmap(16, 16).isNull())
        return icon;
    const auto it = standard.find(name);
    return it == standard.end() ? QIcon() : style->standardIcon(it->second);
}

}  // namespace

CMainFrame::CMainFrame(InstrumentType mode, QWidget *parent)
    : QMainWindow(parent), m_mode(mode), m_mdi(new QMdiArea), m_toolbar(new QToolBar)
{
    setObjectName(QStringLiteral("CMainFrame"));
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    setAcceptDrops(true);

    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setWindowTitle(tr("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    // Menus come before the first toolbar: LoadToolbar places only commands that already have an
    // action, and Action makes them here.
    CreateMenus();
    RestoreToolbar(false);

    // The message pane only: the lock-key panes have no portable source of their state.
    // The message pane shows "Ready" whenever no command's status tip is up.
    statusBar()->addWidget(new QLabel(tr("Ready")), 1);
    // Permanent pane at the right of the status bar, which status tips do not cover;
    // SetConnectionStatus sets its text.
    m_connection = new QLabel;
    m_connection->setObjectName(QStringLiteral("connectionStatus"));
    m_connection->setContentsMargins(6, 0, 6, 0);
    statusBar()->addPermanentWidget(m_connection);
    SetConnectionStatus(tr("Not connected"));

    // Every change of active document window refreshes the window commands, the routed commands,
    // the toolbar and the title.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    UpdateTitle();
    // Size, place and maximised state as the user left them; Qt brings a window saved on a
    // screen that is gone back onto one that is there.
    if (!restoreGeometry(layout::Read(kGeometryKey).toByteArray()))
        resize(900, 600);
}

CMainFrame::~CMainFrame()
{
    // The document windows go with the QWidget base, after this class is gone: they must not
    // call back into it on their way out.
    m_mdi->disconnect(this);
    for (QMdiSubWindow *window : m_mdi->subWindowList())
        window->disconnect(this);
}

// Returns the one action of a command id, making it on first use: disabled, with the id in its
// data, and with text, shortcut, status tip, What's This text, icon and tooltip from kCommands. An
// id not listed there gets a bare action. E.g. "&Open..." followed by a tab and Ctrl+O gives the
// text "&Open...", the shortcut Ctrl+O and the tooltip "Open".
QAction *CMainFrame::Action(int id)
{
    // Menus and toolbars share this one action, so enabling or checking it shows in all of them.
    if (auto it = m_actions.find(id); it != m_actions.end())
        return it->second;
    auto *action = new QAction(this);
    action->setData(id);
    // Stays disabled until whoever handles the command enables it; the commands handled in this
    // class are enabled where they are connected.
    action->setEnabled(false);
    for (const CommandInfo &info : kCommands) {
        if (info.id != id)
            continue;
        // The shortcut comes from the English text: a translation may rename the keys.
        const QString english = QString::fromUtf8(info.text);
        const qsizetype tab = english.indexOf(u'\t');
        // Cut at the tab: the menu shows the shortcut itself, from setShortcut.
        action->setText(tr(info.text).section(u'\t', 0, 0));
        if (tab >= 0)
            action->setShortcut(QKeySequence(english.mid(tab + 1)));
        action->setStatusTip(tr(info.statusTip));
        // What the context-help mode shows for a toolbar button or menu entry.
        action->setWhatsThis(action->statusTip());
        action->setIcon(CommandIcon(info.icon));
        action->setToolTip(action->text().remove(u'&').remove(QStringLiteral("...")));
    }
    m_actions.emplace(id, action);
    return action;
}

// Builds the menu bar; the QX50 mode adds the measuring commands, the Maintenance submenu and the
// starting assistant. AddDocumentFileCommands inserts document commands into this File menu.
void CMainFrame::CreateMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(Action(ID_INSTRUMENT_SELECTION));
    m_fileMenu->addAction(Action(ID_FILE_NEW));
    m_fileMenu->addAction(Action(ID_FILE_OPEN));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(ID_FILE_PRINT_SETUP));
    m_recentAnchor = m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(ID_APP_EXIT));

    QMenu *instrument = menuBar()->addMenu(tr("&Instrument"));
    instrument->setObjectName(QStringLiteral("instrumentMenu"));
    instrument->addAction(Action(ID_CONNECT));
    instrument->addAction(Action(ID_DISCONNECT));
    if (m_mode == kQX50) {
        instrument->addSeparator();
        instrument->addAction(Action(ID_PROGRAM_QX50));
        instrument->addAction(Action(ID_READ_MEMORIES));
        instrument->addAction(Action(ID_DELETE_MEMORIES));
        QMenu *maintenance = instrument->addMenu(tr("Maintenance"));
        maintenance->addAction(Action(ID_ADJUSTMENT));
        // Stored under its own id, so that Action(ID_MAINTENANCE) returns the submenu's entry
        // instead of making a new action, and it can be enabled like a command.
        m_actions.emplace(ID_MAINTENANCE, maintenance->menuAction());
    }

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));

    QAction *toolbarToggle = Action(ID_VIEW_TOOLBAR);
    toolbarToggle->setCheckable(true);
    toolbarToggle->setChecked(true);
    toolbarToggle->setEnabled(true);
    // Kept in step both ways: the action hides and shows the toolbar, and a toolbar hidden any
    // other way unchecks the action.
    connect(toolbarToggle, &QAction::toggled, m_toolbar, &QToolBar::setVisible);
    connect(m_toolbar, &QToolBar::visibilityChanged, toolbarToggle, &QAction::setChecked);
    view->addAction(toolbarToggle);
    QAction *statusToggle = Action(ID_VIEW_STATUS_BAR);
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    statusToggle->setEnabled(true);
    connect(statusToggle, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });
    view->addAction(statusToggle);
    view->addSeparator();
    view->addAction(Action(ID_OPTIONS));

    CreateWindowMenu();

    QMenu *help = menuBar()->addMenu(QStringLiteral("&?"));
    if (m_mode == kQX50)
        help->addAction(Action(ID_STARTING_ASSISTANT));
    help->addAction(Action(ID_HELP_FINDER));
    help->addSeparator();
    help->addAction(Action(ID_APP_ABOUT));
    help->addAction(Action(ID_ABOUT_ZARN));

    QAction *context = Action(ID_CONTEXT_HELP);
    // Set here because its kCommands text holds no tab; the action is added to the window itself,
    // so the shortcut works from anywhere, whether or not a menu holds it.
    context->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    context->setEnabled(true);
    connect(context, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    addAction(context);
    // F1 reaches the guide from anywhere in the window, as Shift+F1 reaches context help.
    addAction(Action(ID_HELP));

    // Ctrl+F4 as well as Ctrl+W, as the platform closes documents.
    Action(ID_FILE_CLOSE)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});

    QAction *exit = Action(ID_APP_EXIT);
    exit->setEnabled(true);
    // Closing goes through closeEvent, where CloseRequested receivers can keep the window open.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

// Inserts documentIds, in order, right after Open, followed by a separator, and printIds just
// before Print Setup. With the menu as CreateMenus leaves it, the new separator lands next to the
// one after Open, and QMenu collapses consecutive separators by default. If Open is the last
// entry, the document commands are appended.
void CMainFrame::AddDocumentFileCommands(std::initializer_list<int> documentIds,
                                         std::initializer_list<int> printIds)
{
    const QList<QAction *> entries = m_fileMenu->actions();
    const qsizetype open = entries.indexOf(Action(ID_FILE_OPEN));
    QAction *before = open + 1 < entries.size() ? entries[open + 1] : nullptr;
    for (int id : documentIds)
        m_fileMenu->insertAction(before, Action(id));
    m_fileMenu->insertSeparator(before);
    for (int id : printIds)
        m_fileMenu->insertAction(Action(ID_FILE_PRINT_SETUP), Action(id));
}

void CMainFrame::CreateWindowMenu()
{
    m_windowMenu = menuBar()->addMenu(tr("&Window"));
    m_windowMenu->setObjectName(QStringLiteral("windowMenu"));
    m_windowMenu->addAction(RouteToActiveWindow(ID_WINDOW_NEW));
    // Commands that act on the area as a whole go straight to QMdiArea's slots; only New window is
    // routed to the document window.
    const std::pair<int, void (QMdiArea::*)()> commands[] = {
        {ID_WINDOW_CASCADE, &QMdiArea::cascadeSubWindows},
        {ID_WINDOW_TILE, &QMdiArea::tileSubWindows},
        {ID_WINDOW_NEXT, &QMdiArea::activateNextSubWindow},
        {ID_WINDOW_PREVIOUS, &QMdiArea::activatePreviousSubWindow},
    };
    for (const auto &[id, slot] : commands) {
        if (id == ID_WINDOW_NEXT)
            m_windowMenu->addSeparator();
        connect(Action(id), &QAction::triggered, m_mdi, slot);
        m_windowMenu->addAction(Action(id));
    }
    // Ctrl+Tab as well, as in other programs with document windows.
    Action(ID_WINDOW_NEXT)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    Action(ID_WINDOW_PREVIOUS)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    m_windowListSeparator = m_windowMenu->addSeparator();
    // Exclusive by default, so only one entry is checked; the group also collects the entries that
    // FillWindowList deletes before it refills the list.
    m_windowList = new QActionGroup(this);
    // The list is rebuilt at each opening rather than kept in step with the windows, so titles and
    // modified marks are current.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowList);
}

// Connects a command to the current document window once per id, however often it is asked for, so
// that a second call does not run the command twice; the action's enabled state then follows that
// window through UpdateRoutedCommands.
QAction *CMainFrame::RouteToActiveWindow(int id)
{
    QAction *action = Action(id);
    if (std::find(m_routed.begin(), m_routed.end(), id) != m_routed.end())
        return action;
    m_routed.push_back(id);
    connect(action, &QAction::triggered, this, [this, id] {
        // The current window stays current while another program has the focus.
        if (auto *child = qobject_cast<CMDIChildFrame *>(m_mdi->currentSubWindow());
            child && child->IsCommandEnabled(id))
            child->RunCommand(id);
    });
    // Sets the enabled state at once, not only at the next activation.
    UpdateRoutedCommands();
    return action;
}

void CMainFrame::UpdateRoutedCommands()
{
    // Null when there is no current window or it is not a CMDIChildFrame, which disables every
    // routed command.
    auto *child = qobject_cast<CMDIChildFrame *>(m_mdi->currentSubWindow());
    for (int id : m_routed)
        Action(id)->setEnabled(child && child->IsCommandEnabled(id));
}

// Lists the windows in the area's order. The title's [*] placeholder becomes * when the window is
// modified and vanishes otherwise, and & is doubled so that it shows literally; the first nine
// entries get the mnemonics 1 to 9. E.g. the third window, titled Report[*] and modified, reads &3
// Report*.
void CMainFrame::FillWindowList()
{
    // Deleting an action takes it out of the menu and out of the group alike.
    for (QAction *entry : m_windowList->actions())
        delete entry;
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    // Hides the separator below the fixed commands when no list follows it.
    m_windowListSeparator->setVisible(!windows.isEmpty());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        QString title = window->windowTitle()
                            .replace(QStringLiteral("[*]"),
                                     window->isWindowModified() ? QStringLiteral("*") : QString())
                            .replace(u'&', QStringLiteral("&&"));
        QAction *entry =
            m_windowMenu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title);
        entry->setCheckable(true);
        entry->setChecked(window == m_mdi->activeSubWindow());
        m_windowList->addAction(entry);
        // Held weakly: for a window closed after the menu was filled, the entry does nothing.
        connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (!window)
                return;
            if (window->isMinimized())
                window->showNormal();
            m_mdi->setActiveSubWindow(window);
        });
    }
}

// Brings each normal document window back inside the area: its size is capped by the area but not
// below its minimum, then its left and top are clamped. E.g. in an 800×600 area, a 300×200 window
// at x 700 moves to x 500, and a window still wider than the area once its minimum is kept stays
// at x 0. Maximised and minimised windows are left to the area.
void CMainFrame::KeepSubWindowsVisible()
{
    const QSize area = m_mdi->viewport()->size();
    // An area that is not yet laid out has an empty size, which would shrink every window to its
    // minimum.
    if (area.isEmpty())
        return;
    for (QMdiSubWindow *window : m_mdi->subWindowList()) {
        if (window->isMaximized() || window->isMinimized())
            continue;
        QRect place = window->geometry();
        // boundedTo first, then expandedTo: where the minimum exceeds the area, the minimum wins.
        place.setSize(place.size().boundedTo(area).expandedTo(window->minimumSize()));
        place.moveLeft(std::clamp(place.left(), 0, std::max(0, area.width() - place.width())));
        place.moveTop(std::clamp(place.top(), 0, std::max(0, area.height() - place.height())));
        if (place != window->geometry())
            window->setGeometry(place);
    }
}

// With windows open, a new one is maximised when any of them is; with none, the remembered
// m_childMaximised decides.
bool CMainFrame::NewChildMaximised() const
{
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return m_childMaximised;
    return std::any_of(windows.begin(), windows.end(),
                       [](const QMdiSubWindow *window) { return window->isMaximized(); });
}

void CMainFrame::SetConnectionStatus(const QString &text)
{
    m_connection->setText(text);
}

// Fills the toolbar from the list of resourceId, and returns false without touching the toolbar
// for an unknown id. A separator is placed only before the next action actually shown, and never
// first, so skipped actions leave no leading, doubled or trailing separators: A, separator, hidden
// B, separator, C gives A | C.
bool CMainFrame::LoadToolbar(int resourceId, bool redraw)
{
    const auto it = kToolbars.find(resourceId);
    if (it == kToolbars.end())
        return false;
    m_toolbar->clear();
    bool separatorPending = false;
    for (int id : it->second) {
        if (id == ID_SEPARATOR) {
            separatorPending = !m_toolbar->actions().isEmpty();
            continue;
        }
        // m_actions.at rather than Action, so loading a toolbar never makes actions for ids that
        // have none.
        if (!HasAction(id) || !m_actions.at(id)->isVisible())
            continue;
        if (separatorPending)
            m_toolbar->addSeparator();
        separatorPending = false;
        m_toolbar->addAction(m_actions.at(id));
    }
    m_toolbarId = resourceId;
    if (redraw)
        m_toolbar->update();
    return true;
}

// The frame's own toolbar for its instrument mode, used when no document window is active.
bool CMainFrame::RestoreToolbar(bool redraw)
{
    return LoadToolbar(m_mode == kQX50 ? IDR_MAINFRAME_QX50 : IDR_MAINFRAME_QX6X, redraw);
}

void CMainFrame::OnSubWindowActivated()
{
    // Cascade and Tile need at least one window, Next and Previous at least two.
    const auto windows = m_mdi->subWindowList().size();
    for (int id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE})
        Action(id)->setEnabled(windows > 0);
    for (int id : {ID_WINDOW_NEXT, ID_WINDOW_PREVIOUS})
        Action(id)->setEnabled(windows > 1);
    KeepSubWindowsVisible();
    UpdateRoutedCommands();
    // A window that is not a CMDIChildFrame, or no window at all, brings the frame's own toolbar
    // back.
    auto *child = qobject_cast<CMDIChildFrame *>(m_mdi->activeSubWindow());
    if (child)
        LoadToolbar(child->ToolbarId(), true);
    else
        RestoreToolbar(true);
    UpdateTitle();
}

// The mode's title, then the active window's title after a dash. E.g. with a window titled
// Report[*] maximised, the result is the mode title followed by " - [Report[*]]"; the frame's
// modified mark follows that window's.
void CMainFrame::UpdateTitle()
{
    QString title = m_mode == kQX50 ? AppString(IDS_QX50_TITLE) : AppString(UiString::QX6xTitle);
    QMdiSubWindow *active = m_mdi->activeSubWindow();
    if (active) {
        // A maximised child puts its own title in brackets behind the frame's; given already
        // in that form, Qt leaves it as it is instead of adding it twice. The child's "[*]" stays
        // in either form and shows the active document's modified mark through this window's.
        if (active->isMaximized())
            title += QStringLiteral(" - [") + active->windowTitle() + QStringLiteral("]");
        else
            title += QStringLiteral(" - ") + active->windowTitle();
    }
    setWindowTitle(title);
    setWindowModified(active && active->isWindowModified());
}

// Any drag that carries URLs is accepted here; dropEvent then checks whether any of them is a
// local file.
void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Only local files are passed on; a drop that carries none is left unaccepted.
void CMainFrame::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit FilesDropped(paths);
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Once the MDI area has its new size.
    QMetaObject::invokeMethod(this, &CMainFrame::KeepSubWindowsVisible, Qt::QueuedConnection);
}

// Receivers of CloseRequested may clear accept to keep the window open; the flag is read once emit
// returns, so they must be called directly. The geometry is saved only when the window does close.
void CMainFrame::closeEvent(QCloseEvent *event)
{
    bool accept = true;
    emit CloseRequested(&accept);
    if (accept) {
        layout::Write(kGeometryKey, saveGeometry());
        event->accept();
    } else
        event->ignore();
}
