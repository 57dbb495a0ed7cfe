// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and previewing a QX50 document as its list view does: the print options, the
// printer's own dialog, the preview, and printing from the preview without asking again.
#pragma once

#include "qx50/print_layout.h"

#include <QElapsedTimer>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// The scope and the header and footer texts, shared by every QX50 window and kept for the run
// only.
QX50PrintSettings &QX50RunPrintSettings();

// What a job prints: the document, the title "&[File]" shows and the object the list shows.
struct CQX50PrintTarget {
    const CQX50Doc *doc = nullptr;
    QString title;
    std::optional<std::size_t> selectedObject;
};

class CQX50Printing {
public:
    // The options dialog, then the preview of the pages on `printer`; from the preview the user
    // may print at once.
    void Preview(QWidget *parent, QPrinter &printer, const CQX50PrintTarget &target);
    // The options dialog (not within a second of a preview), then the printer's dialog, then the
    // pages. False when cancelled or the printer failed (a message has been shown).
    bool Print(QWidget *parent, QPrinter &printer, const CQX50PrintTarget &target);

    // The columns this window prints, with the run's scope, header and footer.
    QX50PrintSettings Settings() const;

private:
    bool askOptions(QWidget *parent);

    CTest::Columns m_columns{};
    QElapsedTimer m_sincePreview;
};

// Prints every page with the run's settings on the system's default printer, without a dialog,
// as the desktop's print command does. False with `error` saying why.
bool PrintOnDefaultPrinter(const CQX50PrintTarget &target, QString &error);
// The same for the ".d50" document at `path`.
bool PrintFileOnDefaultPrinter(const QString &path, QString &error);
