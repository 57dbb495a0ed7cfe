// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the graph window: the clipboard entry, the printed pages, the saved pictures, and
// the pictures `kelvane --plot` writes without a window.
#include "framework/modal.h"
#include "graph/graph_image.h"
#include "graph/graph_print.h"
#include "graph/plot_annotation.h"
#include "graph/plot_colours.h"
#include "graph_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <qcustomplot.h>

namespace {

// Fifteen flat bursts, one per plot colour, each on its own level so that no curve hides another.
std::vector<std::unique_ptr<CBurst>> ColourBursts(int n = 15)
{
    std::vector<std::unique_ptr<CBurst>> bursts;
    // The fifth argument grows by 2.0 per burst, so with the default n = 15 the bursts sit at 0,
    // 2, … 28, and each gets its own name for the list and legend.
    for (int i = 0; i < n; ++i)
        bursts.push_back(MakeBurst("Colour " + std::to_string(i), 50, 1, 1, i * 2.0, 0.0));
    return bursts;
}

// Pixels of `image` within a small distance of `colour`.
int PixelsOf(const QImage &image, const QColor &colour)
{
    // Counts every pixel of the image; a full-size chart is a few hundred thousand reads.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by at most 12, inclusive, so antialiased edges close to the
            // colour still count: against (200, 30, 30), a pixel (212, 18, 42) counts and (213,
            // 30, 30) does not.
            if (std::abs(c.red() - colour.red()) <= 12 &&
                std::abs(c.green() - colour.green()) <= 12 &&
                std::abs(c.blue() - colour.blue()) <= 12)
                ++count;
        }
    return count;
}

bool IsSvg(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    // Only the first start element decides: bytes that are empty, or that hold no element, give
    // false.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("svg") && !xml.hasError();
    return false;
}

int PreviewPageCount(CGraphView &view)
{
    int pages = -1;
    // The zero-delay timer runs on a later pass of the event loop, after the preview has opened.
    // It closes the preview, so the call below can return.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        // With no print preview as the active modal widget, the count stays -1 and no comparison
        // with a real count can pass.
        if (!dialog)
            return;
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        dialog->reject();
    });
    view.OnFilePrintPreview();
    return pages;
}

}  // namespace

class TestGraphOutput : public QObject {
    Q_OBJECT

private slots:
    // The view is shown and exposed first, so the chart has its on-screen size, which the copied
    // image must match.
    void copyPutsChartAndListOnOneEntry()
    {
        GraphRun run(ColourBursts(3));
        run.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(run.view.get()));
        // The entry carries three forms at once: SVG bytes, a bitmap, and the list as
        // tab-separated text followed by the statistics.
        run.view->OnEditCopy();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(IsSvg(data->data(QStringLiteral("image/svg+xml"))));
        QVERIFY(data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        Screenshot(image, QStringLiteral("clipboard"));
        QCOMPARE(image.size(), run.view->Chart()->size());
        QVERIFY(PixelsOf(image, PlotColour(1)) > 50);
        // Each row has the number in three digits, the name, the unit with a leading space, the
        // value 1 and a closing tab. A blank line separates the rows from the statistics.
        QCOMPARE(data->text(), QStringLiteral("001\tColour 0\t Ohm\t1\t\n"
                                              "002\tColour 1\t Ohm\t1\t\n"
                                              "003\tColour 2\t Ohm\t1\t\n\n") +
                                   run.view->StatisticsText());
        // Titles and three bursts.
        QCOMPARE(run.view->StatisticsText().count(u'\n'), 4);
    }

    void printedPages()
    {
        // A few rows fit under the chart on one page; many run on to more pages, the cursor
        // lines last.
        GraphRun few(ColourBursts(3));
        // Three rows fit under the chart, so the preview shows one page.
        QCOMPARE(PreviewPageCount(*few.view), 1);

        GraphRun many(ColourBursts(150));
        many.view->findChild<QCheckBox *>(QStringLiteral("cursor1"))->setChecked(true);
        many.view->findChild<QCheckBox *>(QStringLiteral("cursor2"))->setChecked(true);
        // The job is built directly, so the same pages can be rendered to a PDF in memory and
        // counted there.
        const std::unique_ptr<CGraphPrintJob> job = many.view->MakePrintJob();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const int pages = PrintPages(writer, *job);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // The preview must paginate exactly as the PDF rendering does.
        QCOMPARE(PreviewPageCount(*many.view), pages);
        const QStringList &lines = job->Lines();
        // One header line, one line per burst, then the lines for cursor 1, cursor 2 and the
        // delta.
        QCOMPARE(lines.size(), 1 + 150 + 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("N°  ")));
        QVERIFY(lines[1].startsWith(QStringLiteral("001 ")));
        // Every row's cells start in the same columns as the header's.
        QCOMPARE(lines[1].indexOf(QStringLiteral("Colour")),
                 lines[0].indexOf(QStringLiteral("Burst")));
        // The unit cell starts with a space, as " Ohm" in the copied text shows, so its letters
        // begin one column after the header's "Unit".
        QCOMPARE(lines[1].indexOf(QStringLiteral("Ohm")),
                 lines[0].indexOf(QStringLiteral("Unit")) + 1);
        QVERIFY(lines[151].startsWith(QStringLiteral("Cursor 1: X=0; Y=")));
        // Fifty measurements one apart put the last one at 49, where cursor 2 rests.
        QVERIFY(lines[152].startsWith(QStringLiteral("Cursor 2: X=49; Y=")));
        // Every burst is flat, so the two cursors differ by 49 in X and by 0 in Y.
        QVERIFY(lines[153].startsWith(QStringLiteral("Delta: X=49; Y=0")));
    }

    void savedPictures()
    {
        GraphRun run(ColourBursts());
        QTemporaryDir dir;
        QString error;
        // PNG honours the requested size. SVG and PDF are saved with an empty size below.
        QVERIFY2(run.view->SaveGraph(dir.filePath(QStringLiteral("g.png")), QSize(640, 400), error),
                 qPrintable(error));
        const QImage png(dir.filePath(QStringLiteral("g.png")));
        QCOMPARE(png.size(), QSize(640, 400));
        QVERIFY(run.view->SaveGraph(dir.filePath(QStringLiteral("g.svg")), {}, error));
        QFile svg(dir.filePath(QStringLiteral("g.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(IsSvg(svg.readAll()));
        QVERIFY(run.view->SaveGraph(dir.filePath(QStringLiteral("g.pdf")), {}, error));
        QFile pdf(dir.filePath(QStringLiteral("g.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));

        // Any extension other than the three named is refused, with a message that lists them.
        QVERIFY(!run.view->SaveGraph(dir.filePath(QStringLiteral("g.bmp")), {}, error));
        QVERIFY(error.contains(QLatin1String(".png, .svg or .pdf")));
        // A folder that does not exist makes the save fail, with some error text.
        QVERIFY(!run.view->SaveGraph(dir.filePath(QStringLiteral("no/such/dir/g.png")), {}, error));
        QVERIFY(!error.isEmpty());
    }

    void saveGraphAsAsksBeforeReplacingTheFileItWrites()
    {
        // The dialog remembers its folder in the settings: they go to a folder of the test's.
        QTemporaryDir settings;
        // The settings are pointed at a temporary folder before anything reads them, so the
        // dialog's remembered folder does not leak between runs.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        GraphRun run(ColourBursts(3));
        QTemporaryDir dir;
        auto writeOld = [&dir](const char *name) {
            QFile old(dir.filePath(QLatin1String(name)));
            return old.open(QIODevice::WriteOnly) && old.write("old") == 3;
        };
        QVERIFY(writeOld("plot.png"));
        auto contents = [&dir](const char *name) {
            QFile file(dir.filePath(QLatin1String(name)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        // The user types "plot", picks a kind of file in the dialog's list (steps down from
        // PNG, before or after typing), and answers the question about replacing a file.
        int steps = 0;
        bool kindFirst = true;
        QString question;
        QMessageBox::StandardButton answer = QMessageBox::No;
        // The guard removes the driver on every exit from the test, including a failed check that
        // returns early.
        const auto restore = qScopeGuard([] { SetModalDriver({}); });
        // The driver stands in for running the dialog modally. It fills in the folder, the name
        // and the kind as a user would, then accepts the dialog.
        SetModalDriver([&](QDialog &dialog) {
            auto &save = dynamic_cast<QFileDialog &>(dialog);
            save.setDirectory(dir.path());
            auto *kinds = save.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto chooseKind = [&] {
                for (int i = 0; i < steps; ++i)
                    QTest::keyClick(kinds, Qt::Key_Down);
                // The short wait gives the dialog time to react to the new file type before the
                // name is read.
                QTest::qWait(50);
            };
            if (kindFirst)
                chooseKind();
            save.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("plot"));
            if (!kindFirst)
                chooseKind();
            Screenshot(&save, QStringLiteral("save-graph-as-%1").arg(steps));
            // The question about replacing a file opens inside accept(). Only a timer, firing from
            // that question's own event loop, can read it and answer it.
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(answer)->click();
                }
            });
            poll.start(10);
            static_cast<QDialog &>(save).accept();
            // The result is what the dialog ended with once the question was answered. With No,
            // the file below keeps its "old" contents.
            return save.result();
        });
        // The recorder catches any message the view shows; none may appear (checked at the end).
        MessageRecorder messages;

        run.view->OnSaveGraphAs();
        QVERIFY2(question.contains(QStringLiteral("plot.png")), qPrintable(question));
        QCOMPARE(contents("plot.png"), QByteArray("old"));

        question.clear();
        answer = QMessageBox::Yes;
        run.view->OnSaveGraphAs();
        QVERIFY2(question.contains(QStringLiteral("plot.png")), qPrintable(question));
        // After Yes, the old bytes are replaced by a PNG, which begins with the PNG signature.
        QVERIFY(contents("plot.png").startsWith("\x89PNG"));

        // The other kinds take their own extension, and ask about their own file.
        for (const bool first : {true, false}) {
            question.clear();
            kindFirst = first;
            steps = 1;
            QVERIFY(writeOld("plot.svg"));
            // Removing the PDF means the second save asks nothing, so the question seen stays the
            // one about plot.svg.
            QFile::remove(dir.filePath(QStringLiteral("plot.pdf")));
            run.view->OnSaveGraphAs();
            QVERIFY2(question.contains(QStringLiteral("plot.svg")), qPrintable(question));
            QVERIFY(IsSvg(contents("plot.svg")));
            steps = 2;
            run.view->OnSaveGraphAs();
            QVERIFY(contents("plot.pdf").startsWith("%PDF-"));
        }
        // Neither order ever writes a file named plainly "plot", without an extension.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("plot"))));
        QVERIFY(messages.shown.empty());
    }

#ifdef KELVANE_PROGRAM
    // A picture read without the window: a title, the shown curves in the legend, and a second
    // unit on scale 2 so that each axis is captioned with its own.
    void aPlotSaysWhatItShows()
    {
        std::vector<std::unique_ptr<CBurst>> bursts;
        // The fourth arguments line up with the scale captions checked below: the burst in mOhm
        // ends up on scale 2.
        bursts.push_back(MakeBurst("in Ohm", 10, 1, 1, 5));
        bursts.push_back(MakeBurst("in mOhm", 10, 1, 2, 5));
        bursts.push_back(MakeBurst("left out", 10, 1, 0, 5));
        bursts.push_back(MakeBurst("also Ohm", 10, 1, 1, 7));
        GraphRun run(std::move(bursts));
        CGraphView &view = *run.view;
        QString error;
        // "0" and "5" lie outside 1 to 4, and "1,x" is not a number. Each is refused with the same
        // range in the message.
        for (const char *wrong : {"0", "5", "1,x"}) {
            QVERIFY(!ChoosePlottedBursts(view, QString::fromLatin1(wrong), error));
            QVERIFY2(error.contains(QLatin1String("from 1 to 4")), qPrintable(error));
        }
        // Spaces around the commas are accepted. Burst 3 is left out, so it is hidden and has no
        // legend entry.
        QVERIFY(ChoosePlottedBursts(view, QStringLiteral("1, 2,4"), error));
        AnnotatePlot(view, QStringLiteral("doc.qx6 - Plots"));
        QCustomPlot *chart = view.Chart();
        QCOMPARE(view.ScaleAxis(1)->label(), QStringLiteral("Ohm"));
        QCOMPARE(view.ScaleAxis(2)->label(), QStringLiteral("mOhm"));
        QCOMPARE(view.Plot(1)->valueAxis(), view.ScaleAxis(2));
        QVERIFY(!view.Plot(2)->visible());
        QVERIFY(chart->legend->visible());
        QCOMPARE(chart->legend->itemCount(), 3);
        QVERIFY(!chart->legend->hasItemWithPlottable(view.Plot(2)));
        auto *title = qobject_cast<QCPTextElement *>(chart->plotLayout()->element(0, 0));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("doc.qx6 - Plots"));
        Screenshot(chart->toPixmap(900, 500).toImage(), QStringLiteral("annotated-plot"));
    }

    void plotCommand()
    {
        QTemporaryDir dir;
        GraphRun run(ColourBursts());
        // An empty folder is saved with the document, for the "holds no burst" case below.
        CRep *empty = run.doc.NewFolder(run.doc.Root());
        empty->name = "Empty";
        const QString file = dir.filePath(QStringLiteral("doc.qx6"));
        std::string why;
        QVERIFY(run.doc.Save(file.toStdString(), why));

        // Returns the exit code, or -1 when the process did not exit normally, so a crash never
        // counts as success.
        auto kelvane = [](const QStringList &arguments, QString *err = nullptr) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Removing the platform and display settings makes the program produce its pictures
            // without a display.
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            environment.remove(QStringLiteral("DISPLAY"));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(KELVANE_PROGRAM),
                          QStringList{QStringLiteral("--plot")} + arguments);
            process.waitForFinished(120000);
            if (err)
                *err = QString::fromUtf8(process.readAllStandardError());
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        };

        const QString png = dir.filePath(QStringLiteral("plot.png"));
        QString err;
        // The folder is named here as "plots", and below as "/Plots/" and "Plots"; all three must
        // succeed.
        QCOMPARE(kelvane({file, QStringLiteral("plots"), QStringLiteral("-o"), png,
                          QStringLiteral("--size"), QStringLiteral("900x500")},
                         &err),
                 0);
        const QImage image(png);
        Screenshot(image, QStringLiteral("plot-command"));
        QCOMPARE(image.size(), QSize(900, 500));
        // All fifteen colours must show at least 100 pixels, so no curve is drawn under another.
        for (std::size_t i = 0; i < kPlotColourCount; ++i)
            QVERIFY2(PixelsOf(image, PlotColour(i)) >= 100,
                     qPrintable(QStringLiteral("colour %1: %2 pixels")
                                    .arg(i)
                                    .arg(PixelsOf(image, PlotColour(i)))));
        for (const char *suffix : {"svg", "pdf"})
            QCOMPARE(kelvane({file, QStringLiteral("/Plots/"), QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("plot.") + QLatin1String(suffix))}),
                     0);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plot.pdf"))).size() > 0);
        // Only the bursts asked for.
        const QString first = dir.filePath(QStringLiteral("first.png"));
        // "--bursts 1" keeps only the first burst, so its colour appears and the second colour has
        // no pixels at all.
        QCOMPARE(kelvane({file, QStringLiteral("Plots"), QStringLiteral("-o"), first,
                          QStringLiteral("--bursts"), QStringLiteral("1")}),
                 0);
        QVERIFY(PixelsOf(QImage(first), PlotColour(0)) >= 100);
        QCOMPARE(PixelsOf(QImage(first), PlotColour(1)), 0);

        // Each case must fail with a nonzero exit and a message on standard error containing the
        // given text.
        const struct {
            QStringList arguments;
            const char *says;
        } failures[] = {
            {{dir.filePath(QStringLiteral("missing.qx6")), QStringLiteral("Plots"),
              QStringLiteral("-o"), png},
             "missing.qx6"},
            {{file, QStringLiteral("Nowhere"), QStringLiteral("-o"), png}, "no folder \"Nowhere\""},
            {{file, QStringLiteral("Empty"), QStringLiteral("-o"), png}, "holds no burst"},
            {{file, QStringLiteral("/"), QStringLiteral("-o"), png}, "holds no burst"},
            {{file, QStringLiteral("Plots")}, "-o"},
            {{file, QStringLiteral("Plots"), QStringLiteral("-o"),
              dir.filePath(QStringLiteral("x.gif"))},
             ".png, .svg or .pdf"},
            {{file, QStringLiteral("Plots"), QStringLiteral("-o"), png, QStringLiteral("--size"),
              QStringLiteral("0x10")},
             "WIDTHxHEIGHT"},
            {{file, QStringLiteral("Plots"), QStringLiteral("-o"), png, QStringLiteral("--bursts"),
              QStringLiteral("16")},
             "from 1 to 15"},
        };
        // The root folder "/" fails like the empty folder: it holds no burst of its own. "16" is
        // out of range because the document has fifteen bursts.
        for (const auto &failure : failures) {
            QVERIFY(kelvane(failure.arguments, &err) != 0);
            QVERIFY2(err.contains(QLatin1String(failure.says)), qPrintable(err));
        }
        // A failed run leaves the earlier picture as it was.
        QCOMPARE(QImage(png).size(), QSize(900, 500));
    }
#endif
};

// Creates the application the chart and dialogs need, then runs each private slot as a test.
QTEST_MAIN(TestGraphOutput)
#include "test_graph_output.moc"
