// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds an icon beside a column of texts, with Ok and an action button below. The three given
// lines are kept in labels that the accessors at the end read back.
CAboutDlg::CAboutDlg(const QString &versionLine, const QString &copyrightLine,
                     const QString &libraryLine, std::function<void()> aboutInstrument,
                     QWidget *parent)
    : QDialog(parent), m_version(new QLabel(versionLine)), m_copyright(new QLabel(copyrightLine)),
      m_library(new QLabel(libraryLine))
{
    setWindowTitle(tr("About Kelvane Exploitation software"));
    auto *icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->addWidget(
        new QLabel(tr("Exploitation software for microhmmeters QX50, QX61,QX62, QX63  et QX64")));
    // The three lines can be selected with the mouse for copying, but they cannot be edited.
    for (QLabel *line : {m_version, m_copyright, m_library}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The licence line's address is in angle brackets, which rich text would swallow.
        line->setTextFormat(Qt::PlainText);
        texts->addWidget(line);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton *instrument =
        buttons->addButton(tr("About the instrument..."), QDialogButtonBox::ActionRole);
    // The callback is copied into the lambda and runs on each click without closing the dialog.
    // aboutInstrument must hold a callable, since calling an empty std::function throws
    // std::bad_function_call.
    connect(instrument, &QPushButton::clicked, this, [aboutInstrument] { aboutInstrument(); });
    // Only Ok is a standard button, so accept is the only way the box closes itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    // Stretch factor 1 gives the text column all extra width, so the icon keeps its own size.
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

// Returns the text the constructor set; nothing in this file changes the labels afterwards.
QString CAboutDlg::VersionLine() const
{
    return m_version->text();
}

QString CAboutDlg::CopyrightLine() const
{
    return m_copyright->text();
}

QString CAboutDlg::LibraryLine() const
{
    return m_library->text();
}
