// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recently used files, most recent first, kept in the settings.
#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QSettings;

class CRecentFileList : public QObject {
    Q_OBJECT
public:
    // Entries are kept in the settings of company/application under "Recent File List", keys
    // "File1" to "File<size>".
    CRecentFileList(int size, const QString &company, const QString &application,
                    QObject *parent = nullptr);

    void Add(const QString &path);
    void Remove(const QString &path);
    const QStringList &Files() const { return m_files; }

    // Shows the entries in menu before anchor (a separator), numbered like "&1 name".
    void AttachToMenu(QMenu *menu, QAction *anchor);

signals:
    void OpenRequested(const QString &path);

private:
    void Load();
    void Save() const;
    void UpdateMenu();

    QSettings Store() const;

    int m_size;
    QString m_company;
    QString m_application;
    QStringList m_files;
    QMenu *m_menu = nullptr;
    QAction *m_anchor = nullptr;
    QList<QAction *> m_actions;
};
