// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and erasing the instrument memory through the memory dialog and the import, with
// the simulator as the instrument.
#include "qx50ui_fixture.h"

#include "common/codepage.h"
#include "framework/commands.h"
#include "framework/strings.h"
#include "qx50/memory_import.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qxsim/faults.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

// Registers qxsim::Fault as a Qt meta-type, so QTest::addColumn and QFETCH can carry simulator
// faults as data-table values in aFailedReadLeavesNoDocument.
Q_DECLARE_METATYPE(qxsim::Fault)

namespace {

// Flattens the dialog's list into "first column=second column" strings, one per top-level row in
// display order, so one QCOMPARE checks the whole list; an empty list gives an empty QStringList.
QStringList Rows(const CDlgLectureMemoire &dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
        rows << dialog.List()->topLevelItem(i)->text(0) + u'=' +
                    dialog.List()->topLevelItem(i)->text(1);
    return rows;
}

// Selects exactly the rows whose column-0 Qt::UserRole value is one of the given object numbers
// and deselects all the others; numbers with no row are ignored, and their order in the list has
// no effect.
void SelectObjects(CDlgLectureMemoire &dialog, std::initializer_list<int> objects)
{
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = dialog.List()->topLevelItem(i);
        row->setSelected(std::find(objects.begin(), objects.end(),
                                   row->data(0, Qt::UserRole).toInt()) != objects.end());
    }
}

// Runs the memory import for the dialog's choice through the application; the tests read a null
// result as "no document was made".
CQX50Document *NewDocument(QX50Run &run, const MemoryChoice &choice)
{
    return NewQX50DocumentFromMemory(run.app, choice);
}

}  // namespace

// Each private slot is one test case; a slot ending in _data supplies the rows for the slot of the
// same name without the suffix, and each case builds its own QX50Run around a simulated memory.
class TestQX50UiMemory : public QObject {
    Q_OBJECT
private slots:
    void readsChosenObjectsInOrderAndAsksForAFileName()
    {
        // Each pair gives an object number and its test count, as the rows compared below show:
        // object 5 has no tests and so is left out of the list.
        const qxsim::Memory memory = SimMemory({{3, 4}, {5, 0}, {7, 1}, {12, 2}});
        QX50Run run(memory);
        QCOMPARE(run.opened, 0);
        // The second argument false opens the reading dialog; the erasing tests pass true and get
        // a different title.
        CDlgLectureMemoire dialog(run.app.Session(), false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("QX50 memories reading. "));
        // Objects without tests are not offered.
        QCOMPARE(Rows(dialog), QStringList({"Obj 3=4", "Obj 7=1", "Obj 12=2"}));
        QVERIFY(!dialog.MemoryUsed().isEmpty());
        // Listing the memory must hand the simulated instrument back out of remote; QTRY_ keeps
        // the event loop running until that is seen.
        QTRY_VERIFY(!run.sim->remote());

        // With no row selected, reading only shows message 205 and does not accept the dialog; the
        // same call after SelectObjects does.
        dialog.OnReadSelected();
        QCOMPARE(run.user.MessageIds(), std::vector<int>{205});
        // Object 12 is selected before object 3, yet the document below holds object 3 first: the
        // import follows list order, not the order of selection.
        SelectObjects(dialog, {12, 3});
        dialog.OnReadSelected();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        QString savedAs;
        // The user names the file with the objects in sight: the window is painted first.
        PaintCounter listPaints(IsTestListArea);
        // Takes the number of list-area paints at the moment the file dialog appears; one paint
        // means the window had been painted before the name was asked.
        int paintedWhenAsked = 0;
        // Every dialog raised by the import is rejected, so the Save As is cancelled and the new
        // document must still count as modified.
        run.user.onDialog = [&](QDialog &d) {
            if (auto *files = qobject_cast<QFileDialog *>(&d)) {
                savedAs = files->windowTitle();
                paintedWhenAsked = listPaints.count;
            }
            return int(QDialog::Rejected);
        };
        CQX50Document *document = NewDocument(run, dialog.Choice());
        QVERIFY(document);
        const auto &objects = document->Doc().GetObjects();
        QCOMPARE(objects.size(), std::size_t(2));
        // Imported names are built from the object number and compared as raw bytes, not as Qt
        // strings.
        QCOMPARE(objects[0].GetName(), std::string("Object  n\xB0"
                                                   "3"));
        QCOMPARE(objects[1].GetName(), std::string("Object  n\xB0"
                                                   "12"));
        QVERIFY(objects[0].GetTests() == ExpectedTests(memory, 3));
        QVERIFY(objects[1].GetTests() == ExpectedTests(memory, 12));
        QVERIFY(document->IsModified());
        // The file dialog may come up only after NewDocument returns, so QTRY_ spins the event
        // loop until its title has been captured.
        QTRY_COMPARE(savedAs, QStringLiteral("Save As"));
        QCOMPARE(paintedWhenAsked, 1);
        // One window is opened for the import; it is maximized inside a sized main window only for
        // the screenshot.
        QCOMPARE(run.Frames().size(), std::size_t(1));
        run.app.MainFrame()->resize(1100, 520);
        run.Frames().front()->showMaximized();
        Screenshot(run.app.MainFrame(), QStringLiteral("memory-document"));
    }

    // As a user does it: "Read memories...", "Read all objects", a file name, then the file
    // opened again and exported.
    void readMemoriesCommandSavesReopensAndExports()
    {
        // Two objects with 3 and 5 tests: the export below must therefore hold 8 test lines.
        const qxsim::Memory memory = SimMemory({{1, 3}, {2, 5}});
        QX50Run run(memory);
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("site.d50"));
        const QString exported = dir.filePath(QStringLiteral("site.txt"));
        // Answers every modal: the memory dialog reads all objects and returns its own result,
        // file dialogs are pointed at the save path (the Export one keeps its proposed name) and
        // accepted, anything else is rejected.
        run.user.onDialog = [&](QDialog &dialog) {
            if (auto *memoryDialog = qobject_cast<CDlgLectureMemoire *>(&dialog)) {
                memoryDialog->OnReadAll();
                return memoryDialog->result();
            }
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                // The export is offered beside the document under its name: Save is enough.
                if (files->windowTitle() != QStringLiteral("Export"))
                    files->selectFile(saved);
                return Accept(dialog);
            }
            return int(QDialog::Rejected);
        };
        // This action opens the memory dialog, which the handler above answers; the import and the
        // Save As then follow without further input.
        run.app.MainFrame()->Action(32791)->trigger();
        // The file is written after the import and the Save As, so the test waits until it exists
        // on disk.
        QTRY_VERIFY(QFile::exists(saved));
        QCOMPARE(run.Frames().size(), std::size_t(1));
        QTRY_VERIFY(!run.Frames().front()->Document()->IsModified());
        // This action closes the document window; the test waits until no frame is left before
        // reopening the file from disk.
        run.app.MainFrame()->Action(57602)->trigger();
        QTRY_VERIFY(run.Frames().empty());

        auto *reopened = static_cast<CQX50Document *>(
            run.app.DocManager().OpenDocumentFile(saved, *run.app.MainFrame()));
        QVERIFY(reopened);
        QCOMPARE(reopened->Doc().GetObjects().size(), std::size_t(2));
        QVERIFY(reopened->Doc().GetObjects()[1].GetTests() == ExpectedTests(memory, 2));
        // The export action is triggered only once it reads as enabled for the reopened document.
        QTRY_VERIFY(run.app.MainFrame()->Action(32784)->isEnabled());
        run.app.MainFrame()->Action(32784)->trigger();
        QFile text(exported);
        QVERIFY(text.open(QIODevice::ReadOnly));
        // The export ends with a newline, so splitting on '\n' leaves an empty last element, which
        // the expected count includes.
        const QList<QByteArray> lines = text.readAll().split('\n');
        QCOMPARE(lines.size(),
                 2 + 3 + 5 + 1);  // title, column titles, tests, and the last line's end
        // The first line carries the saved file's name, not its full path.
        QCOMPARE(lines[0], QByteArray("site.d50"));
        // Index 9 is the last test line: title 0, column titles 1, object 1's tests 2 to 4, object
        // 2's tests 5 to 9; each starts with the object name and a tab.
        QVERIFY(lines[9].startsWith("Object  n\xB0"
                                    "2\t"));
        QVERIFY(lines[10].isEmpty());
    }

    // An empty memory, or a listing that failed after an earlier one: the dialog says there is
    // nothing to read, stays open, and no document comes of it.
    void readingNothingListedSaysSoAndMakesNoDocument_data()
    {
        // Each row says whether the listing is made to fail after a good one, and a phrase every
        // message shown must contain.
        QTest::addColumn<bool>("failedListing");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty memory") << false << QStringLiteral("holds no object");
        QTest::newRow("failed listing") << true << QStringLiteral("could not be listed");
    }
    void readingNothingListedSaysSoAndMakesNoDocument()
    {
        QFETCH(bool, failedListing);
        QFETCH(QString, told);
        // The failing case needs one object so that the first listing succeeds; the empty case
        // starts from a memory with nothing in it.
        QX50Run run(failedListing ? SimMemory({{3, 2}}) : qxsim::Memory{});
        if (failedListing) {
            {
                // A first dialog lists the single object, showing the memory can be listed before
                // the fault is added; it is destroyed at the end of this block.
                CDlgLectureMemoire listed(run.app.Session(), false);
                QCOMPARE(listed.List()->topLevelItemCount(), 1);
            }
            // The garbled reply is set before the second dialog is built, so its listing fails and
            // its list is empty.
            run.sim->addFault(qxsim::fault::garble("MEMORY_STATUS?"));
        }
        CDlgLectureMemoire dialog(run.app.Session(), false);
        QCOMPARE(dialog.List()->topLevelItemCount(), 0);
        // Messages from building the dialog are dropped, so only the two read attempts below are
        // counted.
        run.user.messages.clear();
        // Both read commands are tried on the empty list: each must show one message, and neither
        // may accept the dialog.
        dialog.OnReadAll();
        dialog.OnReadSelected();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(run.user.messages.size(), std::size_t(2));
        for (const ShownMessage &m : run.user.messages)
            QVERIFY2(m.text.contains(told), qPrintable(m.text));
        // The choice then carries an empty table, and importing it makes neither a document nor a
        // window.
        QVERIFY(dialog.Choice().tests == ObjectTable{});
        QVERIFY(!NewDocument(run, dialog.Choice()));
        QVERIFY(run.Frames().empty());
    }

    void readAllSkipsEmptyObjects()
    {
        // An object without tests sits between objects 1 and 99; reading all must yield only those
        // two, in list order.
        const qxsim::Memory memory = SimMemory({{1, 2}, {2, 0}, {99, 3}});
        QX50Run run(memory);
        CDlgLectureMemoire dialog(run.app.Session(), false);
        dialog.OnReadAll();
        CQX50Document *document = NewDocument(run, dialog.Choice());
        QVERIFY(document);
        const auto &objects = document->Doc().GetObjects();
        QCOMPARE(objects.size(), std::size_t(2));
        QVERIFY(objects[0].GetTests() == ExpectedTests(memory, 1));
        QVERIFY(objects[1].GetTests() == ExpectedTests(memory, 99));
    }

    void erasingAsksForEachObjectAndNoSkipsIt()
    {
        QX50Run run(SimMemory({{3, 1}, {7, 2}, {12, 1}}));
        // True opens the erasing variant of the same dialog.
        CDlgLectureMemoire dialog(run.app.Session(), true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("QX50 memories deleting. "));
        SelectObjects(dialog, {3, 7, 12});
        // Answers are used one per confirmation, in list order 3, 7, 12: Yes, No, Yes, so only
        // object 7 remains listed and in the simulator's memory.
        run.user.answers = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes};
        dialog.OnDeleteSelected();
        QCOMPARE(run.user.messages.size(), std::size_t(3));
        QCOMPARE(run.user.messages[1].text,
                 QStringLiteral("Do you want to delete object 7  from memory ?"));
        // Each per-object confirmation defaults to No, so pressing Enter keeps the object.
        QCOMPARE(run.user.messages[1].defaultButton, QMessageBox::No);
        QCOMPARE(Rows(dialog), QStringList({"Obj 7=2"}));
        QCOMPARE(run.sim->memory().count(3), std::size_t(0));
        QCOMPARE(run.sim->memory().count(7), std::size_t(1));
        QCOMPARE(dialog.result(), 0);

        // The last object erased: the dialog closes by itself.
        SelectObjects(dialog, {7});
        run.user.answers = {QMessageBox::Yes};
        dialog.OnDeleteSelected();
        QCOMPARE(dialog.List()->topLevelItemCount(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Four confirmations in all: three from the first round and one for object 7.
        QCOMPARE(run.user.messages.size(), std::size_t(4));
    }

    void eraseAllAfterConfirmation()
    {
        QX50Run run(SimMemory({{1, 1}, {2, 1}}));
        CDlgLectureMemoire dialog(run.app.Session(), true);
        // No to the single confirmation leaves both objects listed; the Yes that follows empties
        // the simulated memory.
        run.user.answers = {QMessageBox::No};
        dialog.OnDeleteAll();
        QCOMPARE(dialog.List()->topLevelItemCount(), 2);
        run.user.answers = {QMessageBox::Yes};
        dialog.OnDeleteAll();
        QVERIFY(run.sim->memory().empty());
        // The erase-all confirmation is message 204, with No as its default button.
        QCOMPARE(run.user.messages.back().id, 204);
        QCOMPARE(run.user.messages.back().defaultButton, QMessageBox::No);
    }

    void aCorrectedRecordEndsTheImportWithNoDocument()
    {
        QX50Run run(SimMemory({{3, 3}, {12, 2}}));
        CDlgLectureMemoire dialog(run.app.Session(), false);
        dialog.OnReadAll();
        // The fault is added after OnReadAll, so the listing is intact and only the read of object
        // 12's records goes wrong.
        run.sim->addFault(qxsim::fault::incoherentRecord("TEST? 12, 2"));
        QVERIFY(!NewDocument(run, dialog.Choice()));
        QVERIFY(run.Frames().empty());
        // Object 3 was read whole and offered; the user's No keeps nothing.
        QVERIFY(run.user.messages.back().text.startsWith(run.app.Session().ErrorText(19)));
        QCOMPARE(run.user.messages.back().icon, QMessageBox::Warning);
        // A plain New afterwards does not try the read again.
        CQX50Document *fresh =
            static_cast<CQX50Document *>(run.app.DocManager().OnFileNew(*run.app.MainFrame()));
        QVERIFY(fresh);
        // A fresh document starts with a default object of this name, which shows no memory read
        // took place.
        QCOMPARE(fresh->Doc().GetObjects()[0].GetName(), std::string("New Object"));
    }

    void aFailedReadLeavesNoDocument_data()
    {
        // Each row pairs a fault on the read of object 3's records with the error code whose text
        // the warning must begin with.
        QTest::addColumn<qxsim::Fault>("fault");
        QTest::addColumn<int>("code");
        // The device unplugged in the middle of a record.
        QTest::newRow("vanished") << qxsim::fault::vanish("TEST? 3, 3", 4) << int(QX50_ERR_SYSTEM);
        // The directory counts a record the instrument does not give.
        QTest::newRow("record missing")
            << qxsim::fault::reply("TEST? 3, 3", "#3000\r\n") << int(QX50_ERR_NO_FILE);
        // A reply whose records do not have the expected length must end in the memory-read error.
        QTest::newRow("short records")
            << qxsim::fault::blockLength("TEST? 3, 3", 16, 3) << int(QX50_ERR_READ_MEMORY);
    }
    void aFailedReadLeavesNoDocument()
    {
        QFETCH(qxsim::Fault, fault);
        QFETCH(int, code);
        QX50Run run(SimMemory({{3, 5}}));
        CDlgLectureMemoire dialog(run.app.Session(), false);
        dialog.OnReadAll();
        run.sim->addFault(fault);
        QVERIFY(!NewDocument(run, dialog.Choice()));
        QVERIFY(run.Frames().empty());
        QVERIFY(!run.user.messages.empty());
        QCOMPARE(run.user.messages.back().icon, QMessageBox::Warning);
        // Only the first 20 characters of the error text are compared, so whatever the warning
        // adds after them does not matter.
        QVERIFY(
            run.user.messages.back().text.startsWith(run.app.Session().ErrorText(code).left(20)));
    }

    // The device unplugged while object 4 is read: object 2, read whole, can still be kept.
    void aFailedReadOffersTheWholeObjectsReadSoFar_data()
    {
        // Reuses the keep and discard rows of the Cancel test: the same Yes or No decides what
        // happens to the whole objects read.
        cancelKeepsOnlyWholeObjectsWhenAsked_data();
    }
    void aFailedReadOffersTheWholeObjectsReadSoFar()
    {
        QFETCH(bool, keep);
        // Object 2 (3 tests) is read before object 4 (6 tests), so the failure leaves exactly one
        // whole object.
        const qxsim::Memory memory = SimMemory({{2, 3}, {4, 6}});
        QX50Run run(memory);
        CDlgLectureMemoire dialog(run.app.Session(), false);
        dialog.OnReadAll();
        run.sim->addFault(qxsim::fault::vanish("TEST? 4, 3", 4));
        run.user.messages.clear();
        // The single Yes or No answers the offer; any later dialog, such as a Save As, is
        // rejected.
        run.user.answers = {keep ? QMessageBox::Yes : QMessageBox::No};
        run.user.onDialog = [](QDialog &) { return int(QDialog::Rejected); };
        CQX50Document *document = NewDocument(run, dialog.Choice());
        // Exactly one message: the error and the offer to keep come in one Yes/No box.
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        const ShownMessage &offer = run.user.messages.front();
        QVERIFY2(offer.text.startsWith(run.app.Session().ErrorText(QX50_ERR_SYSTEM).left(20)),
                 qPrintable(offer.text));
        QVERIFY2(offer.text.contains(QStringLiteral("Reading stopped at object 4.\n1 object was "
                                                    "read completely. Do you want to keep it?")),
                 qPrintable(offer.text));
        QCOMPARE(offer.buttons, QMessageBox::Yes | QMessageBox::No);
        // The device is gone: the program shows itself disconnected, without instrument commands.
        QVERIFY(!run.app.Session().IsOpen());
        QTRY_COMPARE(run.app.MainFrame()->ConnectionStatus()->text(),
                     QStringLiteral("Not connected"));
        QVERIFY(!run.app.MainFrame()->Action(ID_READ_MEMORIES)->isEnabled());
        QVERIFY(run.app.MainFrame()->Action(ID_CONNECT)->isEnabled());
        // Discarding leaves no document and no window; the remaining checks apply only when the
        // object is kept.
        if (!keep) {
            QVERIFY(!document);
            QVERIFY(run.Frames().empty());
            return;
        }
        QVERIFY(document);
        QCOMPARE(document->Doc().GetObjects().size(), std::size_t(1));
        QCOMPARE(document->Doc().GetObjects()[0].GetName(), ImportedObjectName(2));
        QVERIFY(document->Doc().GetObjects()[0].GetTests() == ExpectedTests(memory, 2));
        QVERIFY(document->IsModified());
    }

    void aDirectoryNoQX50CanHoldIsRefused()
    {
        QX50Run run(SimMemory({{3, 1}}));
        // A 101-byte payload of zeros framed with a header and a trailing CR LF, in which two
        // bytes are then set.
        std::string block = "#3101" + std::string(101, '\0') + "\r\n";
        block[5] = 3;
        block[5 + 3] = char(150);  // more tests than an object holds
        // Replacing the MEMORY? reply makes the dialog's listing receive this directory.
        run.sim->addFault(qxsim::fault::reply("MEMORY?", block));
        CDlgLectureMemoire dialog(run.app.Session(), false);
        // A refused directory lists nothing, shows exactly one message and leaves the choice
        // empty.
        QCOMPARE(dialog.List()->topLevelItemCount(), 0);
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QCOMPARE(run.user.messages[0].text,
                 QStringLiteral("The instrument's memory directory is not valid."));
        QVERIFY(dialog.Choice().tests == ObjectTable{});
    }

    void aMemoryChangedSinceTheListingIsReadAsItIsNow()
    {
        QX50Run run(SimMemory({{3, 4}, {8, 2}}));
        CDlgLectureMemoire dialog(run.app.Session(), false);
        // The listing counts 4 tests for object 3; the memory is then replaced so that object 3
        // holds only 2.
        dialog.OnReadAll();
        const qxsim::Memory now = SimMemory({{3, 2}, {8, 2}});
        run.sim->setMemory(now);
        CQX50Document *document = NewDocument(run, dialog.Choice());
        QVERIFY(document);
        QCOMPARE(document->Doc().GetObjects().size(), std::size_t(2));
        // The document takes the 2 tests now present, and a message reports the difference, 4
        // listed against 2 read.
        QVERIFY(document->Doc().GetObjects()[0].GetTests() == ExpectedTests(now, 3));
        bool told = false;
        for (const ShownMessage &m : run.user.messages)
            told = told || m.text.contains(QStringLiteral("Object 3: 4 tests listed, 2 read."));
        QVERIFY(told);
    }

    void cancelKeepsOnlyWholeObjectsWhenAsked_data()
    {
        // Shared with aFailedReadOffersTheWholeObjectsReadSoFar: true answers Yes to keeping the
        // whole objects, false answers No.
        QTest::addColumn<bool>("keep");
        QTest::newRow("keep") << true;
        QTest::newRow("discard") << false;
    }
    void cancelKeepsOnlyWholeObjectsWhenAsked()
    {
        QFETCH(bool, keep);
        // Object 4 has 40 tests, so its read lasts long enough for the poll to catch it under way.
        const qxsim::Memory memory = SimMemory({{2, 3}, {4, 40}});
        // At the pace of the line, so that Cancel lands while object 4 is being read.
        QX50Run run(memory, true);
        CDlgLectureMemoire dialog(run.app.Session(), false);
        dialog.OnReadAll();
        QString label;
        // Polls every 5 ms; once the modal progress dialog names object 4, it keeps the label,
        // takes a screenshot and clicks the first push button in it, then stops polling.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (progress && progress->labelText().startsWith(QStringLiteral("Object 4, test "))) {
                label = progress->labelText();
                Screenshot(progress, QStringLiteral("memory-progress"));
                progress->findChild<QPushButton *>()->click();
                poll.stop();
            }
        });
        poll.start();
        run.user.answers = {keep ? QMessageBox::Yes : QMessageBox::No};
        run.user.onDialog = [](QDialog &) { return int(QDialog::Rejected); };
        // The timer must fire while this call is still reading, so Cancel is clicked from inside
        // the import.
        CQX50Document *document = NewDocument(run, dialog.Choice());
        // The label gives the current test of 40, the tests read so far and the tests left.
        const QRegularExpressionMatch shown =
            QRegularExpression(
                QStringLiteral("^Object 4, test (\\d+) of 40\n(\\d+) tests read, (\\d+) left$"))
                .match(label);
        QVERIFY2(shown.hasMatch(), qPrintable(label));
        // Tests read are object 2's 3 plus those of object 4 before the current one: at test 10, 3
        // + 10 - 1 = 12.
        QCOMPARE(shown.captured(2).toInt(), 3 + shown.captured(1).toInt() - 1);
        // Read plus left is 3 + 40 = 43, whatever test Cancel landed on.
        QCOMPARE(shown.captured(2).toInt() + shown.captured(3).toInt(), 43);
        // After Cancel the instrument leaves remote, and the last command it received is LOC.
        QTRY_VERIFY(!run.sim->remote());
        QVERIFY(!run.sim->commands().empty());
        QCOMPARE(QString::fromStdString(run.sim->commands().back()), QStringLiteral("LOC"));
        // Only whole objects may be kept: with Yes, object 2 alone, with all its tests; with No,
        // nothing.
        if (!keep) {
            QVERIFY(!document);
            return;
        }
        QVERIFY(document);
        QCOMPARE(document->Doc().GetObjects().size(), std::size_t(1));
        QVERIFY(document->Doc().GetObjects()[0].GetTests() == ExpectedTests(memory, 2));
    }
};

// Generates main(), which creates the application object the widgets need and runs each private
// slot in turn.
QTEST_MAIN(TestQX50UiMemory)
#include "test_qx50ui_memory.moc"
