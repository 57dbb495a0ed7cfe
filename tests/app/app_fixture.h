// SPDX-License-Identifier: GPL-3.0-or-later
// What the widget tests of the program share: settings in a temporary folder, and a stand-in
// for the user that answers message boxes and fills in modal dialogs.
#pragma once

#include "framework/message_box.h"
#include "framework/modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QtTest>
#include <deque>
#include <functional>
#include <vector>

// Points the program's settings at a folder of its own for the life of the object.
class TempSettings {
public:
    TempSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }
    QSettings Store() const
    {
        return QSettings(QStringLiteral("ZARN Applications"), QStringLiteral("Kelvane"));
    }
    void Set(const QString &key, const QVariant &value) { Store().setValue(key, value); }
    QVariant Get(const QString &key) const { return Store().value(key); }

private:
    QTemporaryDir m_dir;
};

// Records every message and dialog; answers messages from a queue (No when it is empty) and
// lets a handler fill in each dialog (rejected when there is none).
class FakeUser {
public:
    FakeUser()
    {
        SetMessageBoxHandler([this](const ShownMessage &message) {
            messages.push_back(message);
            if (answers.empty())
                return QMessageBox::No;
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        });
        SetModalDriver([this](QDialog &dialog) {
            dialogs.push_back(dialog.metaObject()->className());
            return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
        });
    }
    ~FakeUser()
    {
        SetMessageBoxHandler({});
        SetModalDriver({});
    }

    std::vector<int> MessageIds() const
    {
        std::vector<int> ids;
        for (const ShownMessage &m : messages)
            ids.push_back(m.id);
        return ids;
    }

    std::vector<ShownMessage> messages;
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<QString> dialogs;
    std::function<int(QDialog &)> onDialog;
};

// What a list shows in a cell, as its model gives it: the text unless role says otherwise.
inline QVariant Cell(const QAbstractItemView *view, int row, int column,
                     int role = Qt::DisplayRole)
{
    return view->model()->index(row, column).data(role);
}

inline QString CellText(const QAbstractItemView *view, int row, int column)
{
    return Cell(view, row, column).toString();
}

inline int RowCount(const QAbstractItemView *view)
{
    return view->model()->rowCount();
}

// Selects exactly these rows, as clicks with Ctrl held would.
inline void SelectRows(QAbstractItemView *view, std::initializer_list<int> rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Counts the paints of the widgets which says it watches, from anywhere in the program.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::function<bool(const QObject *)> which) : m_which(std::move(which))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_which(watched))
            ++count;
        return false;
    }

    int count = 0;

private:
    std::function<bool(const QObject *)> m_which;
};

// Saves a picture of a window when KELVANE_SCREENSHOTS names a folder.
inline void Screenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // As the screen would show it: with the layouts and scroll bars the window had posted.
    QApplication::processEvents();
    QDir().mkpath(folder);
    widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Accepts a dialog the way its OK button does, after the test has set its controls.
inline int Accept(QDialog &dialog)
{
    dialog.accept();
    return QDialog::Accepted;
}
