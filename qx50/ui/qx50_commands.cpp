// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_commands.h"

#include "framework/commands.h"
#include "framework/mainframe.h"
#include "qx50/ui/qx50_document.h"
#include "qx50/ui/qx50_frame.h"
#include "qx50/ui/qx50_list_view.h"
#include "qx50/ui/qx50_tree_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace {

// These are the File commands whose actions this object enables and carries out. ID_FILE_SAVE
// comes from the framework's ids rather than from this class.
const int kFileCommands[] = {CQX50Commands::ID_FILE_CLOSE, ID_FILE_SAVE,
                             CQX50Commands::ID_FILE_SAVE_AS, CQX50Commands::ID_FILE_EXPORT};
// Carried out by the list view, also from the tree.
const int kPrintCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW};
// The order here is the order of the Edit menu, in which Comment is set apart by a separator.
const int kEditCommands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                             CQX50Commands::ID_EDIT_DELETE, CQX50Commands::ID_EDIT_COMMENT};

// Maps an edit id onto a tree command. Any id other than cut, copy and paste, Delete included,
// becomes Delete. Comment is therefore handled before this is called.
CQX50TreeView::Command TreeCommand(int id)
{
    switch (id) {
    case ID_EDIT_CUT: return CQX50TreeView::Cut;
    case ID_EDIT_COPY: return CQX50TreeView::Copy;
    case ID_EDIT_PASTE: return CQX50TreeView::Paste;
    default: return CQX50TreeView::Delete;
    }
}

}  // namespace

// Only direct children of the main window are searched. The first call creates the object with the
// main window as its parent, and every later call returns that same object.
CQX50Commands &CQX50Commands::Install(CMainFrame &mainFrame)
{
    if (auto *installed =
            mainFrame.findChild<CQX50Commands *>(QString(), Qt::FindDirectChildrenOnly))
        return *installed;
    return *new CQX50Commands(mainFrame);
}

CQX50Commands::CQX50Commands(CMainFrame &mainFrame)
    : QObject(&mainFrame), m_mdi(mainFrame.MdiArea()),
      m_editMenu(new QMenu(tr("&Edit"), &mainFrame))
{
    // Each action is held through a QPointer, so an action that the main window has already
    // destroyed is skipped rather than used.
    for (int id : kFileCommands)
        m_actions[id] = mainFrame.Action(id);
    for (int id : kEditCommands)
        m_actions[id] = mainFrame.Action(id);
    for (int id : kPrintCommands)
        m_actions[id] = mainFrame.Action(id);
    const std::pair<int, QString> texts[] = {
        {ID_FILE_SAVE_AS, tr("Save &As...")},
        {ID_FILE_EXPORT, tr("Export...")},
        {ID_EDIT_DELETE, tr("&Delete")},
        {ID_EDIT_COMMENT, tr("Commen&t...")},
    };
    // A text is set only where the main window left it empty, so a text given elsewhere is kept.
    for (const auto &[id, text] : texts)
        if (mainFrame.Action(id)->text().isEmpty())
            mainFrame.Action(id)->setText(text);
    mainFrame.Action(ID_EDIT_DELETE)->setShortcut(QKeySequence::Delete);
    mainFrame.Action(ID_EDIT_COMMENT)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // The platform's own Save As key is empty outside some desktops.
    mainFrame.Action(ID_FILE_SAVE_AS)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    mainFrame.AddDocumentFileCommands({ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_EXPORT},
                                      {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW});

    for (int id : kEditCommands) {
        if (id == ID_EDIT_COMMENT)
            m_editMenu->addSeparator();
        m_editMenu->addAction(mainFrame.Action(id));
    }
    const QList<QAction *> menus = mainFrame.menuBar()->actions();
    // The Edit menu is inserted before the second menu of the bar, that is, right after the first.
    // With fewer than two menus, it is appended at the end.
    mainFrame.menuBar()->insertMenu(menus.size() > 1 ? menus[1] : nullptr, m_editMenu);

    // The id is captured by value, so each action runs its own command.
    for (const auto &[id, action] : m_actions)
        connect(action, &QAction::triggered, this, [this, id = id] { Run(id); });
    // Enablement is recomputed whenever the window changes, the clipboard changes (which decides
    // Paste), or the focus moves between the tree and the list.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CQX50Commands::UpdateCommandUI);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &CQX50Commands::UpdateCommandUI);
    connect(qApp, &QApplication::focusChanged, this, &CQX50Commands::UpdateCommandUI);
    UpdateCommandUI();
}

void CQX50Commands::AddFrame(CQX50Frame *frame)
{
    connect(frame, &CQX50Frame::CommandStateChanged, this, &CQX50Commands::UpdateCommandUI);
    // The connection is queued, so the update runs after the frame's destruction has finished
    // rather than from inside its destructor.
    connect(frame, &QObject::destroyed, this, &CQX50Commands::UpdateCommandUI,
            Qt::QueuedConnection);
}

CQX50Frame *CQX50Commands::ActiveFrame() const
{
    // The current window stays current while another program has the focus, where the active one
    // would be none and the commands would come and go with the focus.
    return m_mdi ? qobject_cast<CQX50Frame *>(m_mdi->currentSubWindow()) : nullptr;
}

bool CQX50Commands::IsEnabled(int id) const
{
    const CQX50Frame *frame = ActiveFrame();
    if (!frame)
        return false;
    // Focus in the tree sends edit commands to the tree. Anywhere else, including no focus at all,
    // sends them to the list.
    const bool inTree = frame->Tree()->hasFocus();
    switch (id) {
    case ID_FILE_CLOSE:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: return true;
    // Export needs at least one object.
    case ID_FILE_EXPORT: return !frame->Document()->Doc().GetObjects().empty();
    case ID_EDIT_COMMENT: return frame->List()->IsEnabled(CQX50ListView::Comment);
    default:
        // A list edit id is cast directly to CQX50ListView::Command, so the list's command values
        // have to match these ids.
        return inTree ? frame->Tree()->IsEnabled(TreeCommand(id))
                      : frame->List()->IsEnabled(static_cast<CQX50ListView::Command>(id));
    }
}

void CQX50Commands::Run(int id)
{
    CQX50Frame *frame = ActiveFrame();
    // Enablement is checked again here, so a shortcut or an action whose state has gone stale
    // cannot run a disabled command.
    if (!frame || !IsEnabled(id))
        return;
    CQX50Document *document = frame->Document();
    switch (id) {
    case ID_FILE_CLOSE: frame->close(); break;
    case ID_FILE_SAVE: document->DoFileSave(frame); break;
    // The empty path makes the document ask for a file name, just as after a memory read.
    case ID_FILE_SAVE_AS: document->DoSave(frame, QString()); break;
    case ID_FILE_EXPORT: document->OnFileExport(frame); break;
    case ID_FILE_PRINT: frame->List()->OnFilePrint(); break;
    case ID_FILE_PRINT_PREVIEW: frame->List()->OnFilePrintPreview(); break;
    case ID_EDIT_COMMENT: frame->List()->Run(CQX50ListView::Comment); break;
    default:
        if (frame->Tree()->hasFocus())
            frame->Tree()->Run(TreeCommand(id));
        else
            frame->List()->Run(static_cast<CQX50ListView::Command>(id));
        break;
    }
    // A command can change what is enabled, for example by emptying the selection or the
    // clipboard, so every state is refreshed.
    UpdateCommandUI();
}

void CQX50Commands::UpdateCommandUI()
{
    // The Edit menu is shown only while a QX50 window is current. The QPointer checks cover
    // signals that arrive while the main window is being destroyed.
    if (m_editMenu)
        m_editMenu->menuAction()->setVisible(ActiveFrame() != nullptr);
    for (const auto &[id, action] : m_actions)
        if (action)
            action->setEnabled(IsEnabled(id));
}
