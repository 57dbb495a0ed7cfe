// SPDX-License-Identifier: GPL-3.0-or-later
// The family program as it is put together: "Graph view" on a folder of bursts opens a graph
// window in the main window, on the same document.
#include "app/composition.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/commands.h"
#include "framework/mainframe.h"
#include "graph/graph_frame.h"
#include "graph/graph_view.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/rep.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

// A burst with the given name, measurement delay 1 and three measurements (1.0, 2.0, 3.0), each
// with two byte arrays of three entries.
std::unique_ptr<CBurst> Burst(const std::string &name)
{
    auto burst = std::make_unique<CBurst>();
    burst->name = name;
    burst->measDelay = 1;
    burst->SetMeasurements({1.0, 2.0, 3.0}, std::vector<std::uint8_t>(3, 1),
                           std::vector<std::uint8_t>(3, 3));
    return burst;
}

// The main area's document windows of type Frame, in subWindowList order; windows of other types
// are skipped.
template <class Frame>
QList<Frame *> Frames(CKelvane &app)
{
    QList<Frame *> frames;
    for (QMdiSubWindow *window : app.MainFrame()->MdiArea()->subWindowList())
        if (auto *frame = qobject_cast<Frame *>(window))
            frames.push_back(frame);
    return frames;
}

// Saves site.qx6 with one root burst per name. Returns an empty string when saving fails, which
// callers check.
QString SaveDocument(const QTemporaryDir &dir, std::initializer_list<const char *> bursts)
{
    const QString path = dir.filePath(QStringLiteral("site.qx6"));
    CQX6xDoc doc;
    for (const char *name : bursts)
        doc.Root().Add(Burst(name));
    std::string error;
    return doc.Save(path.toStdString(), error) ? path : QString();
}

// Chooses `path` in a file dialog, as a new file needs no question about replacing it.
int ChooseFile(QDialog &dialog, const QString &path)
{
    // The qualified QDialog::accept skips QFileDialog's own checks, so the path is returned as
    // chosen.
    auto &files = dynamic_cast<QFileDialog &>(dialog);
    files.selectFile(path);
    files.QDialog::accept();
    return files.result();
}

// Separators have empty text and are skipped, so the list can be compared with action texts.
QStringList MenuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

}  // namespace

class TestAppFamilyGraph : public QObject {
    Q_OBJECT
private slots:
    void graphViewOpensAWindowOnTheCurrentFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bursts.qx6"));
        {
            CQX6xDoc doc;
            doc.Root().Add(Burst("Burst 0"));
            doc.Root().Add(Burst("Burst 1"));
            std::string error;
            QVERIFY2(doc.Save(path.toStdString(), error), error.c_str());
        }
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Preferences/Instrument"), 2);
        FakeUser user;
        CKelvane app;
        // ComposeProgram installs the real templates and frames; the test expects the .qx6 file to
        // open in one CQX6xFrame.
        ComposeProgram(app);
        QVERIFY(app.InitInstance({path}));

        const QList<CQX6xFrame *> family = Frames<CQX6xFrame>(app);
        QCOMPARE(family.size(), 1);
        CQX6xFrame *frame = family.front();
        // The frame starts on the root folder, which is the folder the graph should show.
        QCOMPARE(frame->CurrentFolder(), &frame->Document()->Doc().Root());
        QVERIFY(frame->IsOffered(CQX6xFrame::ID_GRAPH_VIEW));
        QVERIFY(frame->IsEnabled(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree));
        // Run from the tree adds one graph frame on the same document, viewing the same folder.
        // The cast gives the base pointer that GetDocument returns.
        frame->Run(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree);

        const QList<CGraphFrame *> graphs = Frames<CGraphFrame>(app);
        QCOMPARE(graphs.size(), 1);
        QCOMPARE(graphs.front()->GetDocument(), static_cast<CDocument *>(frame->Document()));
        QCOMPARE(graphs.front()->View()->Folder(), &frame->Document()->Doc().Root());
    }

    // The main window's commands act on the graph window when it is the active one: the chart
    // is copied, printed and saved as an image; Save, Save As and Close act on its document.
    void theMainWindowsCommandsActOnTheActiveGraphWindow()
    {
        QTemporaryDir dir;
        const QString path = SaveDocument(dir, {"Burst 0", "Burst 1"});
        QVERIFY(!path.isEmpty());
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Preferences/Instrument"), 2);
        FakeUser user;
        CKelvane app;
        ComposeProgram(app);
        QVERIFY(app.InitInstance({path}));
        CMainFrame &main = *app.MainFrame();
        CQX6xFrame *family = Frames<CQX6xFrame>(app).front();
        family->Run(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree);
        CGraphFrame *graph = Frames<CGraphFrame>(app).front();
        // The new graph window becomes the current one, so the main window's commands below act on
        // it.
        QCOMPARE(main.MdiArea()->currentSubWindow(), graph);
        QCOMPARE(graph->windowTitle(), QStringLiteral("site.qx6 - Graph[*]"));

        const int commands[] = {ID_EDIT_COPY,  ID_FILE_PRINT,   ID_FILE_PRINT_PREVIEW,
                                ID_FILE_SAVE,  ID_FILE_SAVE_AS, ID_FILE_CLOSE,
                                ID_WINDOW_NEW, CGraphFrame::ID_SAVE_GRAPH_AS};
        // The failure message prints the id of the command that is not enabled.
        for (int id : commands)
            QVERIFY2(main.Action(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(main.FileMenu()->actions().contains(main.Action(CGraphFrame::ID_SAVE_GRAPH_AS)));
        QVERIFY(main.WindowMenu()->actions().contains(main.Action(ID_WINDOW_NEW)));
        // The chart's context menu reuses the main window's actions, in this order.
        QCOMPARE(MenuTexts(graph->ChartMenu()),
                 (QStringList{main.Action(ID_EDIT_COPY)->text(), main.Action(ID_FILE_PRINT)->text(),
                              main.Action(ID_FILE_PRINT_PREVIEW)->text(),
                              main.Action(CGraphFrame::ID_SAVE_GRAPH_AS)->text()}));
        Screenshot(&main, QStringLiteral("graph-window-active"));
        Screenshot(main.FileMenu(), QStringLiteral("graph-file-menu"));
        Screenshot(graph->ChartMenu(), QStringLiteral("graph-chart-menu"));
        // Only the graph window's own commands: the family window's are not offered here.
        QVERIFY(!main.Action(ID_EDIT_PASTE)->isEnabled());
        QVERIFY(!main.Action(CQX6xFrame::ID_NEW_FOLDER)->isEnabled());

        // Clearing first means the checks see only what Copy placed: an image plus text that names
        // a burst.
        QApplication::clipboard()->clear();
        main.Action(ID_EDIT_COPY)->trigger();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasImage());
        QVERIFY(copied->text().contains(QStringLiteral("Burst 1")));

        main.Action(ID_FILE_PRINT)->trigger();
        main.Action(ID_FILE_PRINT_PREVIEW)->trigger();
        // The print dialogs are only recorded by class name, not shown.
        QCOMPARE(user.dialogs, (std::vector<QString>{QStringLiteral("QPrintDialog"),
                                                     QStringLiteral("QPrintPreviewDialog")}));

        const QString image = dir.filePath(QStringLiteral("chart.png"));
        user.onDialog = [&](QDialog &dialog) { return ChooseFile(dialog, image); };
        // Save graph as writes a PNG that QImage can load back.
        main.Action(CGraphFrame::ID_SAVE_GRAPH_AS)->trigger();
        QVERIFY(!QImage(image).isNull());

        graph->GetDocument()->SetModifiedFlag();
        // Save clears the modified flag. Save As then moves the document's path to copy.qx6.
        main.Action(ID_FILE_SAVE)->trigger();
        QVERIFY(!graph->GetDocument()->IsModified());
        const QString copy = dir.filePath(QStringLiteral("copy.qx6"));
        user.onDialog = [&](QDialog &dialog) { return ChooseFile(dialog, copy); };
        main.Action(ID_FILE_SAVE_AS)->trigger();
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(graph->GetDocument()->GetPathName(), copy);

        // New window adds a second graph frame on the same document.
        main.Action(ID_WINDOW_NEW)->trigger();
        QCOMPARE(Frames<CGraphFrame>(app).size(), 2);

        // Close takes the document with all its windows, after asking once about its changes.
        graph->GetDocument()->SetModifiedFlag();
        const std::size_t asked = user.messages.size();
        user.answers = {QMessageBox::No};
        main.Action(ID_FILE_CLOSE)->trigger();
        QCOMPARE(user.messages.size(), asked + 1);
        QTRY_COMPARE(main.MdiArea()->subWindowList().size(), 0);
        QVERIFY(!main.Action(ID_EDIT_COPY)->isEnabled());
        QVERIFY(!main.Action(CGraphFrame::ID_SAVE_GRAPH_AS)->isEnabled());
    }
};

QTEST_MAIN(TestAppFamilyGraph)
#include "test_app_family_graph.moc"
