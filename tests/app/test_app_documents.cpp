// SPDX-License-Identifier: GPL-3.0-or-later
// Documents through the program: templates by file type, the command line, the recent files,
// the save prompt, "New" in QX50 mode and the memory commands up to their dialog.
#include "app/dlg_connexion.h"
#include "app/dlg_file_new.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/commands.h"
#include "framework/doc_manager.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "framework/mdi_child_frame.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

namespace {

// A document that holds the text of its file; a file that begins with "BAD" does not load.
class CTextDoc : public CDocument {
public:
    // Reads the whole file into text. An unreadable file, or one whose text starts with "BAD",
    // fails and puts its reason in error; the recent-files test expects that reason in the message
    // details.
    bool OnOpenDocument(const QString &path, QString &error) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return false;
        }
        text = file.readAll();
        // The "BAD" prefix lets a test damage a file that is already listed, so opening it fails
        // while the file still exists.
        if (text.startsWith("BAD")) {
            error = QStringLiteral("Damaged file: %1").arg(path);
            return false;
        }
        return true;
    }
    // Writes text back and counts a short write as a failure. In aFailedSaveOffersTheDialogAgain
    // the failure comes from open, because the target folder does not exist.
    bool OnSaveDocument(const QString &path, QString &error) override
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            error = file.errorString();
            return false;
        }
        return true;
    }
    // Tests set this directly before a save and compare it with the file's bytes afterwards.
    QByteArray text;
};

const QString kQX50Template =
    QStringLiteral("\nQX50\nQX50\nQX50 files (*.d50)\n.d50\nQX50.Document\nQX50 Document");

// Handed to SetTemplateRegistrar so the application registers one QX50 template: CTextDoc
// documents shown in CMDIChildFrame windows, both built with id 128.
void RegisterTextTemplate(CKelvane &app)
{
    // The template takes the document factory and then the frame factory; the frame gets the same
    // id 128 that CurrentToolbar reports while a document window is active.
    app.DocManager().AddDocTemplate(new CDocTemplate(
        128, kQX50Template, [] { return new CTextDoc; },
        [](CDocument *document) { return new CMDIChildFrame(document, 128); }));
}

// Test files live in one QTemporaryDir that is removed with the Files object, so each test starts
// from an empty folder.
struct Files {
    // Returns the full path, which is used as a command-line argument or an expected recent-file
    // entry. WriteOnly truncates, so writing an existing name replaces its content; the damaged
    // d.d50 is made this way.
    QString Write(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

class TestAppDocuments : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from fresh settings with AskUser at 0; the switch test checks what the
    // program stores there afterwards.
    void init()
    {
        m_store = std::make_unique<TempSettings>();
        m_store->Set(QStringLiteral("Preferences/AskUser"), 0);
    }
    // Dropping the settings after each test keeps one test's stored preferences from reaching the
    // next.
    void cleanup() { m_store.reset(); }

    // The upper-case .D50 still matches the template. The test expects one document window, the
    // file name in the title, toolbar 128, the path as the only recent file and no dialog.
    void commandLineOpensByTypeInEitherCase()
    {
        Files files;
        const QString path = files.Write(QStringLiteral("Line 4.D50"), "readings");
        FakeUser user;
        CKelvane app;
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({path}));
        QCOMPARE(app.MainFrame()->MdiArea()->subWindowList().size(), 1);
        const auto shownTitle = [&app] { return app.MainFrame()->windowHandle()->title(); };
        QCOMPARE(shownTitle(), QStringLiteral("Kelvane for QX50 - Line 4.D50"));
        QCOMPARE(app.MainFrame()->CurrentToolbar(), 128);
        QCOMPARE(app.DocManager().RecentFiles().Files(), QStringList{path});
        // An empty dialog list shows that opening from the command line asks the user nothing.
        QVERIFY(user.dialogs.empty());

        // A maximised document window names its document once, in brackets, and restored again
        // without them; the active document's modified mark shows either way.
        auto *child =
            qobject_cast<CMDIChildFrame *>(app.MainFrame()->MdiArea()->subWindowList().front());
        child->showMaximized();
        // QTRY_ retries while events run, because the title follows the window state only after
        // the change has been processed.
        QTRY_COMPARE(shownTitle(), QStringLiteral("Kelvane for QX50 - [Line 4.D50]"));
        child->GetDocument()->SetModifiedFlag(true);
        // The modified mark goes after the name, inside the brackets.
        QTRY_COMPARE(shownTitle(), QStringLiteral("Kelvane for QX50 - [Line 4.D50*]"));
        child->showNormal();
        // Restored, the title keeps the mark and drops the brackets.
        QTRY_COMPARE(shownTitle(), QStringLiteral("Kelvane for QX50 - Line 4.D50*"));
        child->GetDocument()->SetModifiedFlag(false);
        QTRY_COMPARE(shownTitle(), QStringLiteral("Kelvane for QX50 - Line 4.D50"));

        // With the last document window gone the main frame's own toolbar and title come back.
        app.MainFrame()->MdiArea()->closeAllSubWindows();
        // With no document window left the toolbar goes back to 126. QTRY waits for the closing to
        // finish.
        QTRY_COMPARE(app.MainFrame()->CurrentToolbar(), 126);
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Kelvane for QX50"));
    }

    // The Window menu lists the document windows and moves between them; a new window follows
    // the others into the maximised state, and none is left outside the area.
    void windowMenuAndPlacement()
    {
        FakeUser user;
        CKelvane app;
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({}));
        CMainFrame *frame = app.MainFrame();
        QMdiArea *area = frame->MdiArea();
        // Cascade stays disabled while there is no document window. The three OnFileNew calls then
        // make QX501 to QX503, in order.
        QVERIFY(!frame->Action(ID_WINDOW_CASCADE)->isEnabled());
        for (int i = 0; i < 3; ++i)
            app.DocManager().OnFileNew(*frame);
        QCOMPARE(area->subWindowList().size(), 3);
        QVERIFY(frame->Action(ID_WINDOW_NEXT)->isEnabled());
        // Next window has two shortcuts, Ctrl+F6 first; the key clicks below use both.
        QCOMPARE(frame->Action(ID_WINDOW_NEXT)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+F6")),
                                      QKeySequence(QStringLiteral("Ctrl+Tab"))}));
        QCOMPARE(frame->Action(ID_FILE_CLOSE)->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(frame->Action(ID_APP_EXIT)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

        // Emitting aboutToShow lets the menu refresh as if the user opened it. Each checkable
        // entry is returned as its text plus '<' when checked and ' ' otherwise.
        const auto listed = [frame] {
            emit frame->WindowMenu()->aboutToShow();
            QStringList entries;
            for (QAction *action : frame->WindowMenu()->actions())
                if (action->isCheckable())
                    entries << action->text() + (action->isChecked() ? u'<' : u' ');
            return entries;
        };
        // Marks the third document modified. Its entry "&3 QX503*<" shows the asterisk, and it is
        // checked as the active window, having been created last.
        qobject_cast<CMDIChildFrame *>(area->subWindowList()[2])
            ->GetDocument()
            ->SetModifiedFlag(true);
        QCOMPARE(listed(), (QStringList{QStringLiteral("&1 QX501 "), QStringLiteral("&2 QX502 "),
                                        QStringLiteral("&3 QX503*<")}));
        // Shortcuts only fire once the frame is the active window, so the test waits for that.
        QApplication::setActiveWindow(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // From the third window, Ctrl+F6 wraps round to the first. Ctrl+Tab then moves on to the
        // second.
        QTest::keyClick(frame, Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow(), area->subWindowList()[0]);
        QTest::keyClick(frame, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow(), area->subWindowList()[1]);
        // Previous from the second goes to the first; from the first it wraps round to the third.
        frame->Action(ID_WINDOW_PREVIOUS)->trigger();
        QCOMPARE(area->activeSubWindow(), area->subWindowList()[0]);
        frame->Action(ID_WINDOW_PREVIOUS)->trigger();
        QCOMPARE(area->activeSubWindow(), area->subWindowList()[2]);
        // The real entry text has no trailing marker, so the listed form is trimmed to find it.
        // Triggering the entry activates the second window.
        for (QAction *action : frame->WindowMenu()->actions())
            if (action->text() == QStringLiteral("&2 QX502 ").trimmed())
                action->trigger();
        QCOMPARE(area->activeSubWindow(), area->subWindowList()[1]);
        // The menu is a window of its own: pictured open, with the screen behind it.
        if (const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS"); !folder.isEmpty()) {
            frame->WindowMenu()->popup(frame->mapToGlobal(QPoint(180, 40)));
            QTest::qWait(300);
            QDir().mkpath(folder);
            frame->screen()->grabWindow(0).save(folder + QStringLiteral("/window-menu.png"));
            frame->WindowMenu()->hide();
        }

        // After tiling, allInside checks every window against the viewport rectangle in area
        // coordinates.
        frame->Action(ID_WINDOW_TILE)->trigger();
        const auto allInside = [area] {
            const QRect inside(QPoint(0, 0), area->viewport()->size());
            for (QMdiSubWindow *window : area->subWindowList())
                if (!inside.contains(window->geometry()))
                    return false;
            return true;
        };
        QVERIFY(allInside());
        // A window pushed out of sight comes back when another one closes.
        area->subWindowList()[0]->move(area->width() + 400, area->height() + 300);
        QVERIFY(!allInside());
        // Cleared first so that closing the window raises no save question.
        qobject_cast<CMDIChildFrame *>(area->subWindowList()[2])
            ->GetDocument()
            ->SetModifiedFlag(false);
        // Closing another window is what brings the stray one back. QTRY waits for both the close
        // and the repositioning.
        area->subWindowList()[2]->close();
        QTRY_COMPARE(area->subWindowList().size(), 2);
        QTRY_VERIFY(allInside());
        // So does one the main window leaves outside when it shrinks.
        const QSize wide = frame->size();
        frame->resize(wide.width() / 2, wide.height() / 2);
        QVERIFY(!allInside());
        QTRY_VERIFY(allInside());
        frame->resize(wide);

        // A new window opened while the active one is maximised comes up maximised. Its title
        // shows the counter still runs after QX503 closed, plus the [*] placeholder for the
        // modified mark.
        area->activeSubWindow()->showMaximized();
        app.DocManager().OnFileNew(*frame);
        QCOMPARE(area->subWindowList().size(), 3);
        QVERIFY(area->activeSubWindow()->isMaximized());
        QCOMPARE(area->activeSubWindow()->windowTitle(), QStringLiteral("QX504[*]"));

        // With every window closed, the next one opens as the last one was shown.
        for (QMdiSubWindow *window : area->subWindowList())
            window->close();
        QTRY_COMPARE(area->subWindowList().size(), 0);
        app.DocManager().OnFileNew(*frame);
        QVERIFY(area->activeSubWindow()->isMaximized());
    }

    // "foo" typed in Save As where "foo.d50" exists: the question about replacing it comes
    // before anything is written, and No leaves the file as it was.
    void saveAsAsksBeforeReplacingTheFileItWrites()
    {
        // This is the file that the typed "foo" resolves to. Its content "old" shows whether a
        // write happened.
        Files files;
        const QString existing = files.Write(QStringLiteral("foo.d50"), "old");
        // The frame factory returns null because DoSave is called on the document directly and
        // needs no window.
        CDocTemplate docTemplate(
            128, kQX50Template, [] { return new CTextDoc; }, [](CDocument *) { return nullptr; });
        CTextDoc document;
        document.SetDocTemplate(&docTemplate);
        document.SetTitle(QStringLiteral("QX501"));
        document.text = "new";
        FakeUser user;
        QString question;
        QMessageBox::StandardButton answer = QMessageBox::No;
        // Types "foo" with no extension and accepts the dialog. The poll timer is destroyed when
        // this lambda returns, so the replace question must appear and be answered with answer
        // while accept is still running.
        user.onDialog = [&](QDialog &dialog) {
            auto &save = dynamic_cast<QFileDialog &>(dialog);
            save.setDirectory(files.dir.path());
            // "fileNameEdit" is the name field of Qt's widget-based file dialog.
            save.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("foo"));
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(answer)->click();
                }
            });
            poll.start(10);
            // This is a virtual call, so QFileDialog's own accept runs, and that is where the
            // replace question is asked.
            static_cast<QDialog &>(save).accept();
            return save.result();
        };

        // No makes DoSave fail. The question named foo.d50, so the extension was added before the
        // check, and the file is untouched.
        QVERIFY(!document.DoSave(nullptr, QString()));
        QVERIFY2(question.contains(QStringLiteral("foo.d50")), qPrintable(question));
        QFile kept(existing);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        kept.close();

        question.clear();
        // Yes lets the save go ahead: the document takes the existing path and the file now holds
        // "new".
        answer = QMessageBox::Yes;
        QVERIFY(document.DoSave(nullptr, QString()));
        QVERIFY(question.contains(QStringLiteral("foo.d50")));
        QCOMPARE(document.GetPathName(), existing);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("new"));
    }

    // A file that cannot be written: a sentence that says what to do, then the dialog again;
    // Cancel there leaves the document modified, another place saves it.
    void aFailedSaveOffersTheDialogAgain()
    {
        Files files;
        CDocTemplate docTemplate(
            128, kQX50Template, [] { return new CTextDoc; }, [](CDocument *) { return nullptr; });
        CTextDoc document;
        document.SetDocTemplate(&docTemplate);
        document.SetTitle(QStringLiteral("QX501"));
        // Set first so the test can see the flag survive a cancelled save.
        document.SetModifiedFlag();
        document.text = "new";
        FakeUser user;
        // Paths the fake user picks in turn; once the queue is empty the dialog is rejected, which
        // acts as Cancel. The first path's folder does not exist, so the write fails.
        std::deque<QString> choices{files.dir.filePath(QStringLiteral("missing/foo.d50"))};
        user.onDialog = [&](QDialog &dialog) {
            if (choices.empty())
                return int(QDialog::Rejected);
            auto &save = dynamic_cast<QFileDialog &>(dialog);
            save.selectFile(choices.front());
            choices.pop_front();
            // The qualified call skips QFileDialog's own accept, so no existence or replace check
            // runs and the chosen path goes straight back.
            save.QDialog::accept();
            return save.result();
        };

        // Trace: dialog 1 picks missing/foo.d50, the write fails, one message appears, and dialog
        // 2 is rejected. That gives 2 dialogs and 1 message, the document still modified, and no
        // path.
        QVERIFY(!document.DoSave(nullptr, QString()));
        QCOMPARE(user.dialogs.size(), std::size_t{2});
        QCOMPARE(user.messages.size(), std::size_t{1});
        const QString text = user.messages.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("\"foo.d50\" is not saved.\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Choose another folder or name")), qPrintable(text));
        QVERIFY(document.IsModified());
        QCOMPARE(document.GetPathName(), QString());

        // Save to the same place offers the dialog too, and a place that works ends it.
        document.SetPathName(files.dir.filePath(QStringLiteral("missing/foo.d50")));
        choices = {files.dir.filePath(QStringLiteral("missing/bar.d50")),
                   files.dir.filePath(QStringLiteral("foo.d50"))};
        // Trace: the set path fails (message 2), dialog 3 picks missing/bar.d50 and fails (message
        // 3), and dialog 4 picks foo.d50, which works. Totals: 4 dialogs, 3 messages.
        QVERIFY(document.DoFileSave(nullptr));
        QCOMPARE(user.dialogs.size(), std::size_t{4});
        QCOMPARE(user.messages.size(), std::size_t{3});
        QVERIFY(!document.IsModified());
        QCOMPARE(document.GetPathName(), files.dir.filePath(QStringLiteral("foo.d50")));
    }

    // A .txt file matches no template. Nothing opens, and one message with id 0 names the file and
    // points to "Instrument selection...".
    void otherFilesAreRefused()
    {
        Files files;
        const QString path = files.Write(QStringLiteral("notes.txt"), "text");
        FakeUser user;
        CKelvane app;
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({path}));
        QVERIFY(app.MainFrame()->MdiArea()->subWindowList().isEmpty());
        QCOMPARE(user.MessageIds(), std::vector<int>{0});
        QVERIFY(user.messages.front().text.contains(QStringLiteral("notes.txt")));
        QVERIFY(user.messages.front().text.contains(QStringLiteral("Instrument selection...")));
    }

    // A document of the other kind offers to switch kinds and start again with it: declined,
    // nothing changes; accepted, unsaved work is offered for saving first, the kind is stored
    // for the next start and the program starts again with the document, then ends.
    void otherKindOffersToSwitchAndRestart()
    {
        // Each case gives the kind running, a file of the other kind, and the Instrument and
        // AskUser values expected after switching. Running 0 and opening a .QX6 file stores 1 and
        // 1; running 2 and opening a .d50 file stores 0 and 0.
        struct Case {
            int runKind;
            const char *file;
            int storedKind;
            int askUser;
        };
        for (const Case c : {Case{0, "line4.QX6", 1, 1}, Case{2, "bars.d50", 0, 0}}) {
            m_store->Set(QStringLiteral("Preferences/Instrument"), c.runKind);
            m_store->Set(QStringLiteral("Preferences/AskUser"), 0);
            Files files;
            const QString open = files.Write(QStringLiteral("open.d50"), "kept");
            const QString other = files.Write(QString::fromLatin1(c.file), "other kind");
            FakeUser user;
            CKelvane app;
            // Only the QX50 run holds a document here, so the family run sees no unsaved work.
            if (c.runKind == 0)
                app.SetTemplateRegistrar(RegisterTextTemplate);
            std::vector<QStringList> restarts;
            // Records the arguments instead of starting a process, and reports success so the
            // program goes on to request its exit.
            app.SetRestarter([&restarts](const QStringList &arguments) {
                restarts.push_back(arguments);
                return true;
            });
            // The QX50 run opens open.d50 so it holds a document; the family run starts with none.
            QVERIFY(app.InitInstance(c.runKind == 0 ? QStringList{open} : QStringList{}));
            // Created after InitInstance, so it counts only exits caused by the switch.
            QSignalSpy exits(&app, &CKelvane::ExitRequested);
            // Drops start-up messages so the count below sees only the switch question.
            user.messages.clear();

            // No to the switch: one question naming the file, no restart, and the stored kind
            // unchanged.
            user.answers = {QMessageBox::No};
            app.DocManager().OpenDocumentFile(other, *app.MainFrame());
            QCOMPARE(user.messages.size(), std::size_t{1});
            QVERIFY2(user.messages.front().text.contains(QStringLiteral("start Kelvane again")),
                     qPrintable(user.messages.front().text));
            QVERIFY(user.messages.front().text.contains(QString::fromLatin1(c.file)));
            QVERIFY(restarts.empty());
            QCOMPARE(m_store->Get(QStringLiteral("Preferences/Instrument")).toInt(), c.runKind);

            if (c.runKind == 0) {
                // Unsaved work whose save prompt is cancelled holds the switch.
                auto *child = qobject_cast<CMDIChildFrame *>(
                    app.MainFrame()->MdiArea()->subWindowList().front());
                child->GetDocument()->SetModifiedFlag();
                // Yes to the switch, then Cancel at the save prompt. Neither the restart nor the
                // exit happens, and the stored kind stays 0.
                user.answers = {QMessageBox::Yes, QMessageBox::Cancel};
                app.DocManager().OpenDocumentFile(other, *app.MainFrame());
                QVERIFY(restarts.empty());
                QCOMPARE(exits.count(), 0);
                QCOMPARE(m_store->Get(QStringLiteral("Preferences/Instrument")).toInt(), 0);
                // Cleared so the last switch meets no save prompt and needs only one answer.
                child->GetDocument()->SetModifiedFlag(false);
            }

            user.answers = {QMessageBox::Yes};
            app.DocManager().OpenDocumentFile(other, *app.MainFrame());
            // The restart gets only the other-kind file as its argument.
            QCOMPARE(restarts, std::vector<QStringList>{QStringList{other}});
            QCOMPARE(exits.count(), 1);
            QCOMPARE(m_store->Get(QStringLiteral("Preferences/Instrument")).toInt(), c.storedKind);
            QCOMPARE(m_store->Get(QStringLiteral("Preferences/AskUser")).toInt(), c.askUser);
            // QTRY waits for the main window to be hidden after the exit request.
            QTRY_VERIFY(!app.MainFrame()->isVisible());
        }
    }

    void familyFilterTakesBothCases()
    {
        // Empty factories, since only the filter and the file matching are checked.
        CDocTemplate family(
            129,
            QStringLiteral("\nQX6x\nQX6x\nQX6x files (*.QX6)\n.qx6\nQX6x.Document\nQX6x Document"),
            {}, {});
        // The expected filter lists the extension field's *.qx6 ahead of the *.QX6 pattern, so
        // either case matches. MatchesFile compares the whole extension, so .qx60 does not match.
        QCOMPARE(family.FileFilter(), QStringLiteral("QX6x files (*.qx6 *.QX6)"));
        QVERIFY(family.MatchesFile(QStringLiteral("/a/b.QX6")));
        QVERIFY(family.MatchesFile(QStringLiteral("/a/b.qx6")));
        QVERIFY(!family.MatchesFile(QStringLiteral("/a/b.qx60")));
        // Empty filter and extension fields give no filter and match no file.
        CDocTemplate graph(130, QStringLiteral("\nKelvane-\n\n\n\n\n"), {}, {});
        QVERIFY(graph.FileFilter().isEmpty());
        QVERIFY(!graph.MatchesFile(QStringLiteral("x.qx6")));
    }

    void recentFilesKeepFourAndDropBrokenOnes()
    {
        Files files;
        QStringList paths;
        // Five files, all opened from the command line in this order.
        for (const char *name : {"a.d50", "b.d50", "c.d50", "d.d50", "e.d50"})
            paths << files.Write(QString::fromLatin1(name), "ok");
        FakeUser user;
        {
            CKelvane app;
            app.SetTemplateRegistrar(RegisterTextTemplate);
            QVERIFY(app.InitInstance(paths));
            // Only the last four are kept, newest first, and they appear in the File menu as &1 to
            // &4.
            QCOMPARE(app.DocManager().RecentFiles().Files(),
                     (QStringList{paths[4], paths[3], paths[2], paths[1]}));
            QStringList entries;
            for (QAction *action : app.MainFrame()->FileMenu()->actions())
                if (action->text().startsWith(u'&') && action->text()[1].isDigit())
                    entries << action->text();
            QCOMPARE(entries, (QStringList{"&1 e.d50", "&2 d.d50", "&3 c.d50", "&4 b.d50"}));
        }
        // The next run finds them again; one of them has been damaged since.
        files.Write(QStringLiteral("d.d50"), "BAD");
        CKelvane app;
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({}));
        QCOMPARE(app.DocManager().RecentFiles().Files().size(), 4);
        // Triggering the "&2 d.d50" entry opens that recent file.
        for (QAction *action : app.MainFrame()->FileMenu()->actions())
            if (action->text() == QStringLiteral("&2 d.d50"))
                action->trigger();
        // One message with id 0, whose details carry CTextDoc's own error. The failed file is
        // dropped from the list, leaving three, and no window opens.
        QCOMPARE(user.MessageIds(), std::vector<int>{0});
        QCOMPARE(user.messages.front().text,
                 QStringLiteral(
                     "\"d.d50\" cannot be opened: it is not a QX50 document, or it is damaged."));
        QVERIFY(user.messages.front().details.startsWith(QStringLiteral("Damaged file")));
        QCOMPARE(app.DocManager().RecentFiles().Files(),
                 (QStringList{paths[4], paths[2], paths[1]}));
        QVERIFY(app.MainFrame()->MdiArea()->subWindowList().isEmpty());
    }

    void unsavedChangesHoldTheExit()
    {
        Files files;
        const QString path = files.Write(QStringLiteral("a.d50"), "before");
        FakeUser user;
        CKelvane app;
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({path}));
        auto *child =
            qobject_cast<CMDIChildFrame *>(app.MainFrame()->MdiArea()->subWindowList().front());
        auto *document = static_cast<CTextDoc *>(child->GetDocument());
        // Changed only in memory and marked modified, so exiting has to ask.
        document->text = "after";
        document->SetModifiedFlag();

        // Cancel keeps the main window open; the question names a.d50.
        user.answers = {QMessageBox::Cancel};
        app.MainFrame()->Action(ID_APP_EXIT)->trigger();
        QVERIFY(app.MainFrame()->isVisible());
        QCOMPARE(user.MessageIds(), std::vector<int>{0});
        QVERIFY(user.messages.back().text.contains(QStringLiteral("a.d50")));

        // Yes saves before exiting: the main window is hidden and the file holds "after".
        user.answers = {QMessageBox::Yes};
        app.MainFrame()->Action(ID_APP_EXIT)->trigger();
        QVERIFY(!app.MainFrame()->isVisible());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("after"));
    }

    void newInQX50Mode()
    {
        FakeUser user;
        CKelvane app;
        bool frameVisibleAtFirstDialog = true;
        std::vector<std::pair<bool, bool>> offered;
        // Records, at each offer, whether the frame was visible the first time and which of the
        // two choices are enabled. It then picks choice 1 and accepts.
        user.onDialog = [&](QDialog &dialog) {
            auto &choice = dynamic_cast<CDlgFileNew &>(dialog);
            if (offered.empty())
                frameVisibleAtFirstDialog = app.MainFrame() && app.MainFrame()->isVisible();
            offered.emplace_back(choice.Choices()->button(0)->isEnabled(),
                                 choice.Choices()->button(1)->isEnabled());
            choice.Choices()->button(1)->click();
            return Accept(dialog);
        };
        app.SetTemplateRegistrar(RegisterTextTemplate);
        QVERIFY(app.InitInstance({}));
        // The choice comes before the main window, and this build cannot read the memory yet.
        QVERIFY(!frameVisibleAtFirstDialog);
        QCOMPARE(offered, (std::vector<std::pair<bool, bool>>{{false, true}}));
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Kelvane for QX50 - QX501"));
        // The next new document is numbered QX502.
        app.MainFrame()->Action(ID_FILE_NEW)->trigger();
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Kelvane for QX50 - QX502"));
    }

    void readMemoriesConnectsFirst()
    {
        // The simulator's device path goes into QX50COM_PORT1 before the application starts; it is
        // unset at the end so later tests do not see it.
        qxsim::Simulator sim(qxsim::Options{});
        sim.start();
        qputenv("QX50COM_PORT1", QByteArray::fromStdString(sim.devicePath()));
        FakeUser user;
        std::vector<bool> memoryModes;
        bool connectedInDialog = false;
        CKelvane app;
        // The memory dialogs are replaced. readMemory records false and whether the session is
        // open, then returns an empty choice. eraseMemory records true. newFromMemory opens a new
        // document so windows can be counted.
        CQX50Dialogs dialogs;
        dialogs.readMemory = [&](QWidget *) {
            memoryModes.push_back(false);
            connectedInDialog = app.Session().IsOpen();
            return std::optional<MemoryChoice>(MemoryChoice{});
        };
        dialogs.eraseMemory = [&](QWidget *) { memoryModes.push_back(true); };
        dialogs.newFromMemory = [&](const MemoryChoice &) {
            app.DocManager().OnFileNew(*app.MainFrame());
        };
        app.SetTemplateRegistrar(RegisterTextTemplate);
        app.SetQX50Dialogs(dialogs);
        // Every start-up dialog is rejected, so no document exists when the memory commands run.
        user.onDialog = [](QDialog &) { return int(QDialog::Rejected); };
        QVERIFY(app.InitInstance({}));
        // Read memories is shown but disabled while no connection is open.
        QVERIFY(app.MainFrame()->Action(ID_READ_MEMORIES)->isVisible());
        QVERIFY(!app.MainFrame()->Action(ID_READ_MEMORIES)->isEnabled());

        // Declining the connection stops there.
        user.dialogs.clear();
        // The connection dialog is rejected. The test expects one message with id 200 and no
        // memory dialog.
        app.OnReadMemories();
        QCOMPARE(user.MessageIds(), std::vector<int>{200});
        QVERIFY(memoryModes.empty());

        // Yes and accepted dialogs connect first, so readMemory sees an open session and the
        // command becomes enabled.
        user.answers = {QMessageBox::Yes};
        user.onDialog = [](QDialog &dialog) { return Accept(dialog); };
        // Cleared so the wait below sees only commands sent from here on.
        sim.clearReceived();
        app.OnReadMemories();
        QCOMPARE(user.MessageIds(), (std::vector<int>{200, 200}));
        QCOMPARE(memoryModes, std::vector<bool>{false});
        QVERIFY(connectedInDialog);
        QVERIFY(app.MainFrame()->Action(ID_READ_MEMORIES)->isEnabled());
        // Back to local operation after the dialog, then the new document.
        // LOC has no reply: the simulator carries it out when it gets there.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.commands().empty() && sim.commands().back() == "LOC", 60000);
        QCOMPARE(app.MainFrame()->MdiArea()->subWindowList().size(), 1);

        // With the connection already open, delete goes straight to eraseMemory and opens no
        // document.
        app.MainFrame()->Action(ID_DELETE_MEMORIES)->trigger();
        QCOMPARE(memoryModes, (std::vector<bool>{false, true}));
        QCOMPARE(app.MainFrame()->MdiArea()->subWindowList().size(), 1);
        // Closes the port through the session's Call, so no connection remains open.
        app.Session().Call([] { return QX50CommClose(); });
        qunsetenv("QX50COM_PORT1");
    }

private:
    std::unique_ptr<TempSettings> m_store;
};

QTEST_MAIN(TestAppDocuments)
#include "test_app_documents.moc"
