// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide, shown in a window of its own.
#pragma once

#include <QWidget>

class QTextBrowser;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // Brings up the one help window at anchor (the start of the guide when empty).
    static CHelpWindow *Show(QWidget *parent, const QString &anchor);

    QTextBrowser *Browser() const { return m_browser; }

private:
    explicit CHelpWindow(QWidget *parent);

    QTextBrowser *m_browser;
};
