// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/recent_file_list.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// Group in the settings store, so keys read as "Recent File List/File1" and so on.
const QString kSection = QStringLiteral("Recent File List");

}  // namespace

CRecentFileList::CRecentFileList(int size, const QString &company, const QString &application,
                                 QObject *parent)
    : QObject(parent), m_size(size), m_company(company), m_application(application)
{
    // Loading here fills Files() before any menu is attached.
    Load();
}

QSettings CRecentFileList::Store() const
{
    // Each call opens a new QSettings on the same company/application store, which writes its
    // changes back when it is destroyed.
    return QSettings(m_company, m_application);
}

void CRecentFileList::Load()
{
    const QSettings store = Store();
    m_files.clear();
    // Blank and repeated entries are skipped: File1=a, File2 empty, File3=a gives just [a].
    for (int i = 1; i <= m_size; ++i) {
        const QString path = store.value(kSection + QStringLiteral("/File%1").arg(i)).toString();
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
}

void CRecentFileList::Save() const
{
    QSettings store = Store();
    // Clearing the group first drops keys a longer list left behind, such as File4 after the list
    // shrank to three.
    store.remove(kSection);
    for (int i = 0; i < m_files.size(); ++i)
        store.setValue(kSection + QStringLiteral("/File%1").arg(i + 1), m_files[i]);
}

void CRecentFileList::Add(const QString &path)
{
    // The path moves to the front: [a,b,c] with size 3 and Add(c) gives [c,a,b]; Add(d) gives
    // [d,a,b,c], trimmed to [d,a,b].
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_size)
        m_files.removeLast();
    Save();
    UpdateMenu();
}

void CRecentFileList::Remove(const QString &path)
{
    // An unknown path changes nothing, so nothing is saved or rebuilt.
    if (m_files.removeAll(path) == 0)
        return;
    Save();
    UpdateMenu();
}

void CRecentFileList::AttachToMenu(QMenu *menu, QAction *anchor)
{
    m_menu = menu;
    m_anchor = anchor;
    UpdateMenu();
}

void CRecentFileList::UpdateMenu()
{
    // Before AttachToMenu, changes only reach the settings.
    if (!m_menu)
        return;
    // The list may change from one of its own entries being triggered: their actions go later.
    for (QAction *action : std::as_const(m_actions)) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    m_actions.clear();
    for (int i = 0; i < m_files.size(); ++i) {
        const QString path = m_files[i];
        auto *action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), m_menu);
        action->setStatusTip(path);
        // The path is captured by value, so each entry opens the file it was made for.
        connect(action, &QAction::triggered, this, [this, path] { emit OpenRequested(path); });
        m_menu->insertAction(m_anchor, action);
        m_actions << action;
    }
}
