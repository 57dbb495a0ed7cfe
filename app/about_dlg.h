// SPDX-License-Identifier: GPL-3.0-or-later
// "About Kelvane Exploitation software": program, notice and link library versions.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // aboutInstrument runs behind the button "About the instrument...".
    CAboutDlg(const QString &versionLine, const QString &copyrightLine, const QString &libraryLine,
              std::function<void()> aboutInstrument, QWidget *parent = nullptr);

    QString VersionLine() const;
    QString CopyrightLine() const;
    QString LibraryLine() const;

private:
    QLabel *m_version;
    QLabel *m_copyright;
    QLabel *m_library;
};
