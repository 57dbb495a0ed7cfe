// The list of recently used files, most recent first, kept in the settings.
#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

class CRecentFileList : public QObject {
    Q_OBJECT
public:
    // Entries are kept under "Recent File List", keys "File1" to "File<size>".
    explicit CRecentFileList(int size, QObject *parent = nullptr);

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

    int m_size;
    QStringList m_files;
    QMenu *m_menu = nullptr;
    QAction *m_anchor = nullptr;
    QList<QAction *> m_actions;
};
