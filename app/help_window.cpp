// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"

#include "app/language.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser)
{
    setWindowTitle(tr("Kelvane Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

CHelpWindow *CHelpWindow::Show(QWidget *parent, const QString &anchor)
{
    static QPointer<CHelpWindow> window;
    const bool created = !window;
    if (created)
        window = new CHelpWindow(parent);
    // The guide in the program's language where there is one, else the English one.
    const QString translated = QStringLiteral("/help/guide_%1.html").arg(language::Current());
    QUrl url(QFile::exists(u':' + translated) ? QStringLiteral("qrc") + u':' + translated
                                              : QStringLiteral("qrc:/help/guide.html"));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    window->m_browser->setSource(url);
    window->show();
    // Centred once shown, when the window's frame is known; later it stays where the user put it.
    if (created && parent)
        window->move(window->pos() + parent->frameGeometry().center() -
                     window->frameGeometry().center());
    window->raise();
    window->activateWindow();
    return window;
}
