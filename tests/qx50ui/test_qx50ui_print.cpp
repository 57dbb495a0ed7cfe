// SPDX-License-Identifier: GPL-3.0-or-later
// The print options and header/footer dialogs, the preview and printing to a file, driven
// offscreen as a user drives them.
#include "qx50ui_fixture.h"

#include "framework/commands.h"

#include "qx50/ui/dlg_entete_pied.h"
#include "qx50/ui/dlg_param_imp.h"
#include "qx50/ui/qx50_list_view.h"
#include "qx50/ui/qx50_printing.h"
#include "qx50/ui/qx50_tree_view.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Runs `step` on the next modal window once it is up and active; a step that fails part way
// still closes its window, so the test ends instead of waiting on it.
void OnNextModal(std::function<void(QWidget *)> step)
{
    // Re-posts itself on the event loop until an active modal widget exists and its window is
    // active, then runs step on it; the step is moved into each retry.
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !QTest::qWaitForWindowActive(modal)) {
            OnNextModal(step);
            return;
        }
        step(modal);
        // A step that accepted or rejected its dialog leaves nothing to close; one that stopped
        // part way, such as on a failed QVERIFY, has its dialog rejected here.
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Two objects, "Busbar 1" and "Busbar 2", each with three tests numbered 1 to 3, range 1 and type
// 1: six tests in all.
CQX50Doc twoObjects()
{
    CQX50Doc doc;
    for (int o = 1; o <= 2; ++o) {
        doc.AddObject("Busbar " + std::to_string(o));
        std::vector<CTest> tests(3);
        for (int t = 0; t < 3; ++t) {
            tests[t].SetObjectNumber(static_cast<std::uint8_t>(o));
            tests[t].SetTestNumber(static_cast<std::uint8_t>(t + 1));
            tests[t].SetRange(1);
            tests[t].SetType(1);
        }
        doc.AppendTests(static_cast<std::size_t>(o - 1), tests);
    }
    return doc;
}

// Extracts the PDF's text through the external pdftotext tool, written to standard output by the
// "-" argument; if the tool is missing or fails, the text is empty and the contains checks fail.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

class TestQX50UiPrint : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: resets the shared print settings so that one test's header or column
    // choices cannot reach the next.
    void init() { QX50RunPrintSettings() = QX50PrintSettings(); }

    void OptionsShowAndKeepTheSettings()
    {
        CDlgParamImp dialog;
        // Range 1 is shown as the selected-object button and range 0 as all objects, as the checks
        // below show.
        dialog.m_settings.printRange = 1;
        dialog.m_settings.columns = CTest::kAllColumns;
        // UpdateData(false) copies m_settings into the widgets; accept() copies the widgets back.
        dialog.UpdateData(false);
        QVERIFY(dialog.SelectedObjectButton()->isChecked());
        QVERIFY(dialog.AllColumnsBox()->isChecked());
        Screenshot(&dialog, QStringLiteral("print-options"));

        // Unticking one column clears "All"; ticking "All" then ticks all nine column boxes.
        dialog.ColumnBox(CTest::ColMetal)->click();
        QVERIFY(!dialog.AllColumnsBox()->isChecked());
        dialog.AllColumnsBox()->click();
        for (int c = 0; c < 9; ++c)
            QVERIFY(dialog.ColumnBox(CTest::Column(c))->isChecked());
        // Clicking "All" again clears every box, so after ticking Tref the settings hold that one
        // column only.
        dialog.AllColumnsBox()->click();
        dialog.ColumnBox(CTest::ColTref)->click();
        dialog.AllObjectsButton()->click();
        dialog.accept();
        QCOMPARE(dialog.m_settings.printRange, 0);
        CTest::Columns tref{};
        tref[CTest::ColTref] = true;
        QVERIFY(dialog.m_settings.columns == tref);

        // A dialog given only Tref shows "All" unticked, and with the default range it shows all
        // objects.
        CDlgParamImp some;
        some.m_settings.columns = tref;
        some.UpdateData(false);
        QVERIFY(!some.AllColumnsBox()->isChecked());
        QVERIFY(some.AllObjectsButton()->isChecked());
    }

    void HeaderEditorTakesTheFieldCodesWhereTheCaretIs()
    {
        CDlgParamImp options;
        options.UpdateData(false);
        options.show();
        QString caption;
        // Queued before the click because the click runs the editor modally and returns only once
        // it is closed.
        OnNextModal([&](QWidget *modal) {
            auto *editor = qobject_cast<CDlgEntetePied *>(modal);
            QVERIFY(editor);
            caption = editor->windowTitle();
            Screenshot(editor, QStringLiteral("print-header"));
            // The middle section starts with the object code.
            QCOMPARE(editor->Section(1)->toPlainText(), QStringLiteral("&[Object]"));
            // At first the codes go to the left section.
            editor->FieldButton(0)->click();
            QTest::keyClicks(editor->Section(0), QStringLiteral(" of "));
            editor->FieldButton(1)->click();
            // Then to the section last edited, replacing its selection; Enter starts a line.
            editor->Section(2)->setFocus();
            editor->Section(2)->selectAll();
            editor->FieldButton(4)->click();
            QTest::keyClick(editor->Section(2), Qt::Key_Return);
            editor->FieldButton(3)->click();
            QVERIFY(editor->isVisible());
            QVERIFY(editor->Section(2)->hasFocus());
            editor->accept();
        });
        options.HeaderButton()->click();
        QCOMPARE(caption, QStringLiteral("Heading"));
        // Worked result: the left section gets button 0's code, the typed " of " and button 1's
        // code; the middle one is unchanged; the right one's text is replaced by button 4's code,
        // a line break and button 3's code.
        const PrintBand expected{"&[Page] of &[Pages]", "&[Object]", "&[File]\n&[Time]"};
        QVERIFY(options.m_settings.header == expected);

        // Edits made in a rejected editor are not kept: the footer stays at its default.
        OnNextModal([&](QWidget *modal) {
            caption = modal->windowTitle();
            qobject_cast<CDlgEntetePied *>(modal)->Section(0)->setPlainText("lost");
            qobject_cast<QDialog *>(modal)->reject();
        });
        options.FooterButton()->click();
        QCOMPARE(caption, QStringLiteral("Footer"));
        QVERIFY(options.m_settings.footer == QX50PrintSettings().footer);
    }

    void PreviewShowsThePagesAndSaysWhenTheHeaderLeavesNoRoom()
    {
        const CQX50Doc doc = twoObjects();
        // Eighty line breaks in the middle header leave almost no room for the body on a page.
        QX50RunPrintSettings().header[1] = std::string(80, '\n');
        QPrinter printer;
        CQX50Printing printing;
        int pages = 0;
        QString warning;
        // The preview step is queued from inside the options step, so it runs only once the
        // preview has opened after the options are accepted.
        OnNextModal([&](QWidget *modal) {
            auto *options = qobject_cast<CDlgParamImp *>(modal);
            QVERIFY(options);
            options->accept();
            OnNextModal([&](QWidget *preview) {
                QVERIFY(qobject_cast<QPrintPreviewDialog *>(preview));
                QTRY_VERIFY(preview->findChild<QPrintPreviewWidget *>()->pageCount() > 0);
                pages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
                auto *label = preview->findChild<QLabel *>(QStringLiteral("PrintLayoutWarning"));
                if (label && label->isVisibleTo(preview))
                    warning = label->text();
                Screenshot(preview, QStringLiteral("print-preview-crowded"));
                qobject_cast<QDialog *>(preview)->reject();
            });
        });
        // The last member is the object index used when the options ask for the selected object;
        // here the options are left at all objects.
        printing.Preview(nullptr, printer, {&doc, QStringLiteral("campaign.d50"), 0});
        // One row per page: every test still printed.
        QCOMPARE(pages, 6);
        QVERIFY2(warning.contains(QStringLiteral("no room")), qPrintable(warning));
    }

    void PrintingFromThePreviewDoesNotAskTheOptionsAgain()
    {
        const CQX50Doc doc = twoObjects();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        CQX50Printing printing;
        OnNextModal([&](QWidget *modal) {
            auto *options = qobject_cast<CDlgParamImp *>(modal);
            QVERIFY(options);
            // With the selected object and index 1, only "Busbar 2" is printed: its three tests
            // fit on one page.
            options->SelectedObjectButton()->click();
            options->accept();
            OnNextModal([](QWidget *preview) {
                QTRY_COMPARE(preview->findChild<QPrintPreviewWidget *>()->pageCount(), 1);
                Screenshot(preview, QStringLiteral("print-preview"));
                qobject_cast<QDialog *>(preview)->reject();
            });
        });
        printing.Preview(nullptr, printer, {&doc, QStringLiteral("campaign.d50"), 1});

        // A Print right after that preview must show only the system print dialog, the options
        // having been given for the preview.
        QStringList seen;
        OnNextModal([&](QWidget *modal) {
            seen << modal->metaObject()->className();
            qobject_cast<QDialog *>(modal)->accept();
        });
        // Print returns true once the print dialog is accepted and the PDF has been written.
        QVERIFY(printing.Print(nullptr, printer, {&doc, QStringLiteral("campaign.d50"), 1}));
        QCOMPARE(seen, QStringList{QStringLiteral("QPrintDialog")});
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Busbar 2")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Busbar 1")));
        QVERIFY(text.contains(QStringLiteral("campaign.d50")));

        // Later on, printing asks for the options first; Cancel there prints nothing.
        QTest::qWait(1100);
        seen.clear();
        OnNextModal([&](QWidget *modal) {
            seen << modal->metaObject()->className();
            qobject_cast<QDialog *>(modal)->reject();
        });
        QVERIFY(!printing.Print(nullptr, printer, {&doc, QStringLiteral("campaign.d50"), 1}));
        QCOMPARE(seen, QStringList{QStringLiteral("CDlgParamImp")});
    }

    void PrintCommandOfTheMainWindowPrintsTheTreesObject()
    {
        QX50Run run(qxsim::Memory{});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.d50"));
        std::string why;
        // The document is saved and opened through the program so that the main window's print
        // command acts on it.
        QVERIFY(twoObjects().SaveFile(path.toStdString(), why));
        QVERIFY(run.app.DocManager().OpenDocumentFile(path, *run.app.MainFrame()));
        CQX50Frame *frame = run.Frames().at(0);
        // Object 1 is "Busbar 2", which is the only object the PDF may name.
        frame->Tree()->SelectObject(1);
        frame->Tree()->setFocus();
        const QString pdf = dir.filePath(QStringLiteral("site.pdf"));
        // The application's shared printer writes to a PDF, so accepting the print dialog produces
        // a file to read back.
        run.app.Printer().setOutputFormat(QPrinter::PdfFormat);
        run.app.Printer().setOutputFileName(pdf);

        QAction *print = run.app.MainFrame()->Action(ID_FILE_PRINT);
        QVERIFY(print->isEnabled());
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QStringList seen;
        OnNextModal([&](QWidget *modal) {
            seen << modal->metaObject()->className();
            auto *options = qobject_cast<CDlgParamImp *>(modal);
            QVERIFY(options);
            options->SelectedObjectButton()->click();
            // Adding the Type column puts its title in the printed text.
            options->ColumnBox(CTest::ColType)->click();
            options->accept();
            OnNextModal([&](QWidget *dialog) {
                seen << dialog->metaObject()->className();
                qobject_cast<QDialog *>(dialog)->accept();
            });
        });
        print->trigger();
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("CDlgParamImp"), QStringLiteral("QPrintDialog")}));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Busbar 2")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Busbar 1")));
        QVERIFY(text.contains(QStringLiteral("Type")));
        QVERIFY(text.contains(QStringLiteral("site.d50")));
    }

    void WithoutAnyPrinterTheShellPrintSaysWhatToDo()
    {
        // The test needs a system with no default printer; elsewhere it is skipped.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this system has a default printer");
        const CQX50Doc doc = twoObjects();
        QString error;
        // An empty last member leaves the object index unset, as for a print started from the
        // shell.
        QVERIFY(!PrintOnDefaultPrinter({&doc, QStringLiteral("campaign.d50"), {}}, error));
        QVERIFY2(error.contains(QStringLiteral("No printer")), qPrintable(error));
    }
};

// Generates main() for this suite, with the application object the dialogs and the preview need.
QTEST_MAIN(TestQX50UiPrint)
#include "test_qx50ui_print.moc"
