// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/qx6x_commands.h"

#include "framework/commands.h"
#include "framework/mainframe.h"
#include "qx6x/ui/element_icons.h"
#include "qx6x/ui/qx6x_commands_table.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <tuple>
#include <vector>

namespace {

using F = CQX6xFrame;

// Each id goes through Command, so it gets its texts and icon and is recorded in m_actions. Close
// and Save As come from this class's enum, Save from the framework's ids.
const int kFileCommands[] = {CQX6xCommands::ID_FILE_CLOSE, ID_FILE_SAVE,
                             CQX6xCommands::ID_FILE_SAVE_AS};
const int kPrintCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW};
// Built into the Edit menu in this order by the constructor; a 0 stands for a separator there.
const int kEditCommands[] = {
    ID_EDIT_CUT,  ID_EDIT_COPY,     ID_EDIT_PASTE,           F::ID_EDIT_DELETE,       0,
    F::ID_RENAME, F::ID_NEW_FOLDER, F::ID_NEW_CONFIGURATION, F::ID_EDIT_CONFIGURATION};
// Appended to the Instrument menu after a separator of its own; a 0 again adds a separator.
const int kInstrumentCommands[] = {F::ID_SEND_PROGRAMMING, F::ID_READ_PROGRAMMING, 0,
                                   F::ID_READ_BURSTS, F::ID_ERASE_BURSTS};

// Gives the icon for a command that has none yet; any id not listed gets a null QIcon, so Command
// leaves that action without an icon.
QIcon FamilyIcon(int id)
{
    QStyle *style = QApplication::style();
    switch (id) {
    case F::ID_NEW_CONFIGURATION: return ElementIcon(2);
    case F::ID_NEW_FOLDER: return ElementIcon(0);
    case F::ID_SEND_PROGRAMMING: return QIcon(QStringLiteral(":/icons/program.png"));
    case F::ID_READ_PROGRAMMING: return QIcon(QStringLiteral(":/icons/read.png"));
    case F::ID_READ_BURSTS: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case F::ID_GRAPH_VIEW: return ElementIcon(3);
    case F::ID_EDIT_DELETE: return QIcon(QStringLiteral(":/icons/delete.png"));
    default: return {};
    }
}

}  // namespace

// Calling this with every new family window still yields one set of commands: an instance that is
// a direct child of the main window is returned as is. A new instance has the main window as its
// QObject parent, which deletes it.
CQX6xCommands &CQX6xCommands::Install(CMainFrame &mainFrame)
{
    if (auto *installed =
            mainFrame.findChild<CQX6xCommands *>(QString(), Qt::FindDirectChildrenOnly))
        return *installed;
    return *new CQX6xCommands(mainFrame);
}

// Takes the main window's action for the id and fills only what is still empty from the table. For
// example "Co&py\tCtrl+C" gives the text "Co&py" and the tooltip "Copy", and "Rename..." gives the
// tooltip "Rename". Every id passed here is recorded, with or without a table entry, so that the
// constructor connects it and UpdateCommandUI enables it.
QAction *CQX6xCommands::Command(CMainFrame &mainFrame, int id)
{
    QAction *action = mainFrame.Action(id);
    if (const QX6xCommandText *entry = FindQX6xCommand(id)) {
        // The main window's own texts stay for the commands it knows (cut, copy, paste).
        if (action->text().isEmpty()) {
            // The part after the tab is a shortcut hint, so only the text before it is kept.
            action->setText(
                QCoreApplication::translate("CQX6xFrame", entry->text).section(u'\t', 0, 0));
            // For example "Send programming to the instrument..." becomes "Send programming to the
            // instrument".
            action->setToolTip(action->text().remove(u'&').remove(QStringLiteral("...")));
        }
        if (action->statusTip().isEmpty()) {
            action->setStatusTip(QCoreApplication::translate("CQX6xFrame", entry->statusTip));
            action->setWhatsThis(action->statusTip());
        }
        if (action->icon().isNull())
            action->setIcon(FamilyIcon(id));
    }
    // A second call for the same id replaces the recorded pointer, so each id keeps one entry.
    m_actions[id] = action;
    return action;
}

CQX6xCommands::CQX6xCommands(CMainFrame &mainFrame)
    : QObject(&mainFrame), m_mdi(mainFrame.MdiArea()),
      m_editMenu(new QMenu(tr("&Edit"), &mainFrame))
{
    // Close and Save As have no entry in the command table, so their texts are given here, again
    // only where the main window left them empty.
    const std::tuple<int, QString, QString> fileTexts[] = {
        {ID_FILE_CLOSE, tr("&Close"), tr("Close the active document")},
        {ID_FILE_SAVE_AS, tr("Save &As..."), tr("Save the active document with a new name")}};
    for (const auto &[id, text, tip] : fileTexts) {
        QAction *action = mainFrame.Action(id);
        if (action->text().isEmpty())
            action->setText(text);
        if (action->statusTip().isEmpty())
            action->setStatusTip(tip);
    }
    // All of this must happen before the triggered signals are connected below, as only the
    // actions recorded by then are connected.
    for (int id : kFileCommands)
        Command(mainFrame, id);
    for (int id : kPrintCommands)
        Command(mainFrame, id);
    mainFrame.Action(ID_FILE_SAVE_AS)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Command(mainFrame, F::ID_EDIT_DELETE)->setShortcut(QKeySequence::Delete);
    Command(mainFrame, F::ID_RENAME)->setShortcut(QKeySequence(Qt::Key_F2));
    Command(mainFrame, F::ID_GRAPH_VIEW);

    mainFrame.AddDocumentFileCommands({ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS},
                                      {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW});

    for (int id : kEditCommands) {
        if (id == 0)
            m_editMenu->addSeparator();
        else
            m_editMenu->addAction(Command(mainFrame, id));
    }
    // Inserting before the second entry puts Edit right after the first menu; with fewer than two
    // entries a null "before" makes insertMenu append it.
    const QList<QAction *> menus = mainFrame.menuBar()->actions();
    mainFrame.menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, m_editMenu);

    // Instrument: the family entries after connection; View: the graph. Found by name, as
    // their titles are translated.
    for (QAction *menuAction : mainFrame.menuBar()->actions()) {
        // Menu bar entries without a submenu are skipped.
        QMenu *menu = menuAction->menu();
        if (!menu)
            continue;
        if (menu->objectName() == QLatin1String("instrumentMenu")) {
            menu->addSeparator();
            for (int id : kInstrumentCommands) {
                if (id == 0)
                    menu->addSeparator();
                else
                    menu->addAction(Command(mainFrame, id));
            }
        } else if (menu->objectName() == QLatin1String("viewMenu")) {

            menu->addSeparator();
            // The graph command is taken straight from the main window here; it was already
            // recorded by Command above.
            menu->addAction(mainFrame.Action(F::ID_GRAPH_VIEW));
        }
    }

    // The init-capture copies the id into each lambda, so every action runs its own command
    // through Run.
    for (const auto &[id, action] : m_actions)
        connect(action, &QAction::triggered, this, [this, id = id] { Run(id); });
    // The states are recomputed when the current window changes, when the clipboard changes
    // (Paste) and when the focus moves between the tree and the list, which changes the source of
    // the commands.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CQX6xCommands::UpdateCommandUI);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CQX6xCommands::UpdateCommandUI);
    connect(qApp, &QApplication::focusChanged, this, &CQX6xCommands::UpdateCommandUI);
    UpdateCommandUI();
}

// The actions are shared by all family windows, so the visibility of these three follows the frame
// added last.
void CQX6xCommands::AddFrame(CQX6xFrame *frame)
{
    // The commands of other sides this build lacks are not offered at all; set before the
    // window is activated, so that its toolbar is loaded without them.
    for (int id : {F::ID_READ_BURSTS, F::ID_ERASE_BURSTS, F::ID_GRAPH_VIEW})
        if (m_actions.count(id) && m_actions[id])
            m_actions[id]->setVisible(frame->IsOffered(id));
    connect(frame, &CQX6xFrame::CommandStateChanged, this, &CQX6xCommands::UpdateCommandUI);
    connect(frame->Document(), &CDocument::ModifiedChanged, this, &CQX6xCommands::UpdateCommandUI);
    // Queued, so the update runs once the destruction has finished rather than while the frame is
    // being torn down.
    connect(frame, &QObject::destroyed, this, &CQX6xCommands::UpdateCommandUI,
            Qt::QueuedConnection);
    UpdateCommandUI();
}

// Null when the current sub-window is not a family frame, or when there is no MDI area.
CQX6xFrame *CQX6xCommands::ActiveFrame() const
{
    // The current window stays current while another program has the focus.
    return m_mdi ? qobject_cast<CQX6xFrame *>(m_mdi->currentSubWindow()) : nullptr;
}

// Any child frame of the MDI area, family frames included.
CMDIChildFrame *CQX6xCommands::ActiveWindow() const
{
    return m_mdi ? qobject_cast<CMDIChildFrame *>(m_mdi->currentSubWindow()) : nullptr;
}

// Without a family frame the command is handed to the current child window; with no window at all
// every command is disabled.
bool CQX6xCommands::IsEnabled(int id) const
{
    const CQX6xFrame *frame = ActiveFrame();
    // The other windows on a family document (graphs) carry out what they can of these.
    if (!frame)
        return ActiveWindow() && ActiveWindow()->IsCommandEnabled(id);
    switch (id) {
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS: return true;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        // Matches what Print needs: services for the printer and an element selected in the tree.
        return frame->Context().services && frame->Tree()->SelectedElement() != nullptr;
    default: return frame->IsEnabled(id, frame->FocusSource());
    }
}

// The state is checked again, because a shortcut may trigger an action whose enabled state is
// stale. With no family frame, IsEnabled can only have been true if ActiveWindow exists, so the
// call below has a window.
void CQX6xCommands::Run(int id)
{
    if (!IsEnabled(id))
        return;
    CQX6xFrame *frame = ActiveFrame();
    if (!frame) {
        ActiveWindow()->RunCommand(id);
        UpdateCommandUI();
        return;
    }
    switch (id) {
    case ID_FILE_CLOSE: frame->CloseDocument(); break;
    case ID_FILE_SAVE: frame->Document()->DoFileSave(frame); break;
    case ID_FILE_SAVE_AS: frame->Document()->DoSave(frame, QString()); break;
    case ID_FILE_PRINT: frame->Print(false); break;
    case ID_FILE_PRINT_PREVIEW: frame->Print(true); break;
    default: frame->Run(id, frame->FocusSource()); break;
    }
    // Whatever the command did to the selection, the document or the clipboard is reflected in the
    // enabled states.
    UpdateCommandUI();
}

// Hides the Edit menu when no child window is open and re-enables each recorded action; the
// QPointer checks skip actions and a menu that have been deleted.
void CQX6xCommands::UpdateCommandUI()
{
    if (m_editMenu)
        m_editMenu->menuAction()->setVisible(ActiveWindow() != nullptr);
    for (const auto &[id, action] : m_actions)
        if (action)
            action->setEnabled(IsEnabled(id));
}
