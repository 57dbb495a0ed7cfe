// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/qx50_printing.h"

#include "print/qx50_print.h"
#include "qx50/ui/dlg_param_imp.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Printing from the preview's window reuses the options the preview was made with.
constexpr qint64 kPreviewShortcutMs = 1000;

// The job pairs the settings' print range with the object the target shows, and takes the title as
// a std::string.
CQX50PrintJob jobFor(const CQX50PrintTarget &target, const QX50PrintSettings &settings)
{
    return CQX50PrintJob(*target.doc, target.title.toStdString(),
                         {settings.printRange, target.selectedObject}, settings);
}

// The pages the printer's dialog chose, or all of them.
int printChosenPages(QPrinter &printer, CQX50PrintJob &job)
{
    const bool range = printer.printRange() == QPrinter::PageRange;
    return PrintPages(printer, job, range ? printer.fromPage() : 1, range ? printer.toPage() : 0);
}

}  // namespace

QX50PrintSettings &QX50RunPrintSettings()
{
    // A function-local static, built on first use and shared by every window; nothing here writes
    // it to storage, so it lasts only for the run.
    static QX50PrintSettings settings;
    return settings;
}

QX50PrintSettings CQX50Printing::Settings() const
{
    // Scope, header and footer come from the shared settings; only the columns belong to this
    // window.
    QX50PrintSettings settings = QX50RunPrintSettings();
    settings.columns = m_columns;
    return settings;
}

bool CQX50Printing::askOptions(QWidget *parent)
{
    CDlgParamImp dialog(parent);
    dialog.m_settings = Settings();
    dialog.UpdateData(false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Accepted options are split: the columns stay with this window, and the whole result becomes
    // the run's shared settings, read by every window's next job.
    m_columns = dialog.m_settings.columns;
    QX50RunPrintSettings() = dialog.m_settings;
    return true;
}

void CQX50Printing::Preview(QWidget *parent, QPrinter &printer, const CQX50PrintTarget &target)
{
    if (!askOptions(parent))
        return;
    // The preview shows every page; printing from it prints those its printer's dialog chooses.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(&printer, parent);
    auto *warning = new QLabel(&dialog);
    warning->setObjectName(QStringLiteral("PrintLayoutWarning"));
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("QLabel { color: #8a1f11; padding: 4px; }"));
    warning->hide();
    if (dialog.layout())
        dialog.layout()->addWidget(warning);
    // The preview requests pages whenever it redraws or prints; each request builds a fresh job
    // from the current settings and shows its layout warning under the pages, or hides the label
    // when there is none.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *device) {
        CQX50PrintJob job = jobFor(target, Settings());
        printChosenPages(*device, job);
        warning->setText(job.LayoutWarning());
        warning->setVisible(!job.LayoutWarning().isEmpty());
    });
    dialog.exec();
    // The timer starts when the preview closes, so a Print within kPreviewShortcutMs reuses the
    // options without asking again.
    m_sincePreview.start();
}

bool CQX50Printing::Print(QWidget *parent, QPrinter &printer, const CQX50PrintTarget &target)
{
    const bool fromPreview =
        m_sincePreview.isValid() && m_sincePreview.elapsed() < kPreviewShortcutMs;
    if (!fromPreview && !askOptions(parent))
        return false;
    CQX50PrintJob job = jobFor(target, Settings());
    // The dialog offers the pages the default printer would print; without any printer there
    // is one page to offer until the dialog names a device.
    int pages = 1;
    // The pages are counted on a probe printer for the system default, with at least 1, to bound
    // the range the dialog offers.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        QPrinter probe(defaultPrinter);
        pages = std::max(PreparePages(probe, job), 1);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A negative page count means the printer could not be started.
    if (printChosenPages(printer, job) < 0) {
        QMessageBox::warning(parent, QString(),
                             QObject::tr("The printer \"%1\" could not be started. Check that it "
                                         "is switched on and set up, or print to a file.")
                                 .arg(printer.printerName()));
        return false;
    }
    return true;
}

bool PrintFileOnDefaultPrinter(const QString &path, QString &error)
{
    CQX50Doc doc;
    std::string failure;
    if (!doc.OpenFile(path.toStdString(), failure)) {
        error = QString::fromStdString(failure);
        return false;
    }
    // The file's name without its folder becomes the title, and no object is selected.
    return PrintOnDefaultPrinter({&doc, QFileInfo(path).fileName(), {}}, error);
}

bool PrintOnDefaultPrinter(const CQX50PrintTarget &target, QString &error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = QObject::tr("No printer is set up on this system. Set one up in the system's "
                            "printer settings, or open the document and print it to a file.");
        return false;
    }
    QPrinter printer(info);
    // The run's shared settings are used as they stand, without asking for options.
    CQX50PrintJob job = jobFor(target, QX50RunPrintSettings());
    const int printed = PrintPages(printer, job);
    if (printed < 0) {
        error = QObject::tr("The printer \"%1\" could not be started.").arg(info.printerName());
        return false;
    }
    // A run that prints no pages is reported as a failure with its own message, not as success.
    if (printed == 0) {
        error = QObject::tr("The document holds no tests: there is nothing to print.");
        return false;
    }
    return true;
}
