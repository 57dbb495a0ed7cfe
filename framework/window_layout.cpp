// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/window_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <optional>
#include <utility>

namespace layout {

namespace {

std::optional<std::pair<QString, QString>> &Store()
{
    // Unset until SetStore is called. Until then, Read gives an invalid QVariant and Write does
    // nothing.
    static std::optional<std::pair<QString, QString>> store;
    return store;
}

QString KeyPath(const QString &key)
{
    // Each key goes into the "Layout" group, so a key k is kept as "Layout/k".
    return QStringLiteral("Layout/") + key;
}

}  // namespace

void SetStore(const QString &company, const QString &application)
{
    Store() = std::pair(company, application);
}

QVariant Read(const QString &key)
{
    if (!Store())
        return {};
    // Each call opens its own QSettings with the names given to SetStore.
    return QSettings(Store()->first, Store()->second).value(KeyPath(key));
}

void Write(const QString &key, const QVariant &value)
{
    if (Store())
        QSettings(Store()->first, Store()->second).setValue(KeyPath(key), value);
}

void StoreColumnWidths(const QString &key, const QHeaderView &header)
{
    QVariantList widths;
    for (int c = 0; c < header.count(); ++c)
        widths << header.sectionSize(c);
    Write(key, widths);
}

bool RestoreColumnWidths(const QString &key, QHeaderView &header)
{
    const QVariantList widths = Read(key).toList();
    // Nothing kept, or widths kept for a different number of columns, gives false and leaves every
    // width unchanged.
    if (widths.size() != header.count())
        return false;
    // Stops before the last column. A width that is zero or unreadable (toInt gives 0) is skipped,
    // and that column keeps its size.
    for (int c = 0; c + 1 < header.count(); ++c)
        if (const int width = widths[c].toInt(); width > 0)
            header.resizeSection(c, width);
    return true;
}

QString LastFolder()
{
    const QString last = Read(QStringLiteral("LastFolder")).toString();
    // A remembered folder that no longer exists is passed over.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is given or it is missing.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberFolder(const QString &path)
{
    // Keeps the absolute folder that holds the file, not the file itself.
    Write(QStringLiteral("LastFolder"), QFileInfo(path).absolutePath());
}

}  // namespace layout
