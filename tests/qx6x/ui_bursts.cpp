// SPDX-License-Identifier: GPL-3.0-or-later
// The burst commands of the family windows, offscreen, through the instrument session with
// the simulator as the instrument: the selection dialog, reading into a folder, and erasing
// only what a saved document holds.
#include "framework/modal.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/ui/burst_transfer.h"
#include "qx6x/ui/dlg_sel_bursts.h"
#include "qx6x/ui/qx6x_document.h"
#include "qxsim/simulator.h"
#include "ui_session_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QtTest>
#include <deque>
#include <memory>

namespace {

using Lines = std::vector<std::string>;

// Three bursts holding 2, 1 and 3 measurements. Only the second burst sets its own current and
// reference resistance, so the catalogue differs per row.
const char *const kThreeBursts = R"({"bursts": [
    {"values": ["12.3450 MOHM", "12.3460 MOHM"]},
    {"values": ["5 OHM"], "current": "A1", "rRef": "2.5 OHM"},
    {"values": ["1.5 KOHM", "1.6 KOHM", "1.7 KOHM"]}]})";

// Gives the catalogue as the selection dialog receives it: the measurement counts as text, then
// the current text for each burst.
BurstCatalogue ThreeEntries()
{
    return {{"2", "1", "3"},
            {"10 mA, Rref = 100 mOhm", "1 A, Rref = 2.5  Ohm", "10 mA, Rref = 100 mOhm"}};
}

}  // namespace

// Runs each burst command against a simulator reached through the instrument session. A modal
// driver answers the selection dialog with m_action, and the session fixture's queue answers
// message boxes. The read helper counts saves and records whether any erase command came before
// one.
class TestBurstTransfer : public QObject, protected FamilySessionFixture {
    Q_OBJECT

private slots:
    // Each test starts on the three-burst memory. A test that needs another memory calls start
    // again, which stops the previous session first.
    void init() { start(kThreeBursts); }

    void cleanup()
    {
        // The modal driver captures this object, so it is cleared before the session and the
        // simulator go away.
        SetModalDriver({});
        StopSession();
        // No box came while the wait cursor was on.
        QVERIFY(!m_cursorDuringBox);
    }

    // Rows are labelled "Burst i" and carry their memory index i in UserRole, so the selection is
    // reported as indexes. Unchecking row 1 and choosing action 2 should leave {0, 2}.
    void theDialogListsEveryBurstCheckedAndGivesTheCheckedRowsInOrder()
    {
        CDlgSelBursts dialog(ThreeEntries());
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Salves mémorisées dans l'instrument"));
        QTreeWidget *list = dialog.List();
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Mesurements count"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("Measurement current"));
        QCOMPARE(list->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list->topLevelItem(i)->checkState(0), Qt::Checked);
            QCOMPARE(list->topLevelItem(i)->text(0), QStringLiteral("Burst %1").arg(i));
            QCOMPARE(list->topLevelItem(i)->data(0, Qt::UserRole).toInt(), i);
        }
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("1 A, Rref = 2.5  Ohm"));
        QCOMPARE(dialog.Actions()->checkedId(), 0);
        QCOMPARE(dialog.Actions()->button(2)->text(),
                 QString::fromUtf8("Effacer les salves sélectionnées sans les lire"));

        list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        dialog.Actions()->button(2)->click();
        dialog.accept();
        QCOMPARE(dialog.m_action, 2);
        QCOMPARE(dialog.m_selection, (std::vector<std::uint16_t>{0, 2}));
    }

    void anEmptyOrUnreadableMemoryOpensNoDialog()
    {
        // A "null" fixture gives an empty memory: the read stops at the message and never opens
        // the selection dialog.
        start("null");
        CQX6xDoc doc;
        read(doc);
        QCOMPARE(m_dialogs, 0);
        QCOMPARE(texts(), QStringList{"The Bursts Memory is empty!"});

        m_messages.clear();
        // When MEMORY? gets no answer, the error query still answers, so the request is reported
        // as rejected and the memory is then treated as empty.
        m_sim->addFault(qxsim::fault::silence("MEMORY?"));
        read(doc);
        QCOMPARE(m_dialogs, 0);
        // Unanswered while the error query answers: the request counts as refused.
        QCOMPARE(texts().size(), 2);
        QVERIFY(texts()[0].startsWith("The following command has been rejected by the "
                                      "instrument:\nCommand: MEMORY?\n"));
        QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
        QCOMPARE(texts()[1], QStringLiteral("The Bursts Memory is empty!"));
    }

    // The folder already holds a "Burst 2", so the third burst read must take a suffix. The read
    // bursts follow it at indexes 1 to 3.
    void readingFillsTheFolderByTheNamingRuleAndOffersToSave()
    {
        CQX6xDoc doc;
        CRep *folder = doc.NewFolder(doc.Root());
        auto existing = std::make_unique<CBurst>();
        existing->name = "Burst 2";
        folder->Add(std::move(existing));
        doc.SetModifiedFlag(false);
        int updates = 0;
        doc.AddObserver([&updates] { ++updates; });
        // ReadOnly still offers a save. The answer queue is empty, which answers No, so no save is
        // made and the instrument keeps its 3 bursts.
        m_action = CDlgSelBursts::ReadOnly;
        read(doc, folder);
        QCOMPARE(folder->GetCount(), std::size_t{4});
        QCOMPARE(folder->GetAt(1)->name, std::string("Burst 0"));
        QCOMPARE(folder->GetAt(3)->name, std::string("Burst 2-1"));
        QCOMPARE(dynamic_cast<const CBurst &>(*folder->GetAt(3)).Count(), 3);
        QVERIFY(doc.IsModified());
        QVERIFY(updates > 0);
        QCOMPARE(texts(), QStringList{"Save the document ?"});
        QCOMPARE(status(), QStringLiteral("3 bursts read"));
        QCOMPARE(m_saves, 0);
        QCOMPARE(m_sim->ask("MEMORY?").at(1), std::string("3"));
    }

    // The three cases share one session, so m_saves accumulates: 0, then 1, then 2.
    void readAndEraseErasesOnlyOnceTheDocumentIsSaved()
    {
        m_action = CDlgSelBursts::ReadAndErase;
        {
            // Declined: nothing erased, and the user is told why.
            CQX6xDoc doc;
            m_answers = {QMessageBox::No};
            read(doc);
            QCOMPARE(doc.Root().GetCount(), std::size_t{3});
            QCOMPARE(texts().size(), 2);
            QVERIFY(texts()[1].startsWith("The document holding the bursts read is not saved"));
            QCOMPARE(erases(), Lines{});
        }
        {
            // Agreed, but the save fails.
            CQX6xDoc doc;
            m_messages.clear();
            m_answers = {QMessageBox::Yes};
            m_saveSucceeds = false;
            read(doc);
            QCOMPARE(m_saves, 1);
            QCOMPARE(erases(), Lines{});
            QCOMPARE(m_sim->ask("MEMORY?").at(1), std::string("3"));
        }
        {
            // Agreed and saved: then the bursts go, highest first.
            CQX6xDoc doc;
            m_messages.clear();
            m_answers = {QMessageBox::Yes};
            m_saveSucceeds = true;
            read(doc);
            QCOMPARE(m_saves, 2);
            QCOMPARE(texts(), QStringList{"Save the document ?"});
            // No DEL_ command had reached the simulator when the successful save ran, so the erase
            // follows the save.
            QCOMPARE(m_erasedBeforeSave, false);
            QCOMPARE(erases(3), (Lines{"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}));
            QCOMPARE(m_sim->ask("MEMORY?").at(1), std::string("0"));
            QCOMPARE(status(), QStringLiteral("3 bursts read, 3 erased from the instrument"));
        }
    }

    // No DocumentAccess is passed, so the read goes through the document's own save on its path.
    void aWindowsDocumentIsSavedOnTheUsersWordBeforeTheBurstsAreErased()
    {
        m_action = CDlgSelBursts::ReadAndErase;
        QTemporaryDir folder;
        const QString path = folder.filePath("bursts.qx6");
        {
            // A document with a file is not saved behind the user's back: No keeps the file as
            // it was and erases nothing.
            CQX6xDocument document;
            document.SetPathName(path);
            ReadInstrumentMemory(nullptr, *m_session, kQX62, document, document.Doc().Root());
            // The answer queue is empty, so the save prompt gets No: the file is never written and
            // nothing is erased.
            QCOMPARE(texts().first(), QStringLiteral("Save the document ?"));
            QVERIFY(document.IsModified());
            QVERIFY(!QFile::exists(path));
            QCOMPARE(erases(), Lines{});
        }
        {
            // A file that cannot be written: its error is shown, Save As offered (and cancelled
            // here), and nothing is erased.
            CQX6xDocument document;
            document.SetPathName(folder.filePath("missing/bursts.qx6"));
            m_answers = {QMessageBox::Yes};
            // The counter is reset because the first block's selection dialog was counted. Two
            // dialogs are expected here: the selection dialog and the Save As that the modal
            // driver rejects.
            m_dialogs = 0;
            ReadInstrumentMemory(nullptr, *m_session, kQX62, document, document.Doc().Root());
            QVERIFY(document.IsModified());
            QCOMPARE(erases(), Lines{});
            QVERIFY(texts().last().startsWith("The document holding the bursts read is not saved"));
            QVERIFY(texts()[texts().size() - 2].contains("Choose another folder or name"));
            QCOMPARE(m_dialogs, 2);
        }
        CQX6xDocument document;
        document.SetPathName(path);
        m_answers = {QMessageBox::Yes};
        // With Yes and a writable path, the file is saved before the erase. Loading it back shows
        // all three bursts, still named as read.
        ReadInstrumentMemory(nullptr, *m_session, kQX62, document, document.Doc().Root());
        QVERIFY(!document.IsModified());
        QCOMPARE(erases(3), (Lines{"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}));
        CQX6xDoc saved;
        std::string error;
        QVERIFY2(saved.Load(path.toStdString(), error), error.c_str());
        QCOMPARE(saved.Root().GetCount(), std::size_t{3});
        QCOMPARE(saved.Root().GetAt(2)->name, std::string("Burst 2"));
    }

    // A value of -1 leaves a burst's listed count as its real count. "more than listed" lists
    // fewer than are held, which is not treated as short. A burst listed with more measurements
    // than were read is named in the warning and blocks the erase.
    void readAndEraseErasesOnlyBurstsThatCameWhole_data()
    {
        // The catalogue's count of each of the three bursts (2, 1 and 3 measurements held);
        // -1 lists what is held.
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("failure");
        QTest::newRow("as listed") << QList<int>{-1, -1, -1} << QString();
        QTest::newRow("more than listed") << QList<int>{1, 0, -1} << QString();
        QTest::newRow("one short") << QList<int>{5, -1, -1}
                                   << "burst 0: 2 measurements read of the 5 listed; nothing "
                                      "erased\n";
        QTest::newRow("two short") << QList<int>{-1, 2, 4}
                                   << "burst 1: 1 measurement read of the 2 listed; nothing "
                                      "erased\nburst 2: 3 measurements read of the 4 listed; "
                                      "nothing erased\n";
    }
    // Adds a "listed" field to chosen bursts of the fixture and restarts the simulator on it.
    void readAndEraseErasesOnlyBurstsThatCameWhole()
    {
        QFETCH(QList<int>, listed);
        QFETCH(QString, failure);
        nlohmann::json fixture = nlohmann::json::parse(kThreeBursts);
        for (int i = 0; i < listed.size(); ++i)
            if (listed[i] >= 0)
                fixture["bursts"][i]["listed"] = listed[i];
        start(fixture.dump().c_str());
        m_action = CDlgSelBursts::ReadAndErase;
        m_answers = {QMessageBox::Yes};
        CQX6xDoc doc;
        read(doc);
        // Every burst read is kept and saved whatever its count.
        QCOMPARE(doc.Root().GetCount(), std::size_t{3});
        QCOMPARE(m_saves, 1);
        if (failure.isEmpty()) {
            QCOMPARE(texts(), QStringList{"Save the document ?"});
            QCOMPARE(erases(3).size(), std::size_t{3});
            return;
        }
        QCOMPARE(texts(), (QStringList{"Save the document ?", failure}));
        QCOMPARE(m_messages.back().icon, QMessageBox::Warning);
        // A single short burst is enough to stop every erase, though all three bursts are kept and
        // saved.
        QCOMPARE(erases(), Lines{});
    }

    // The label "B_05" on the second burst makes its answer unreadable. The first burst is kept,
    // and the queue answers Ok to the error and Yes to the save.
    void aFailedReadKeepsTheBurstsReadAndErasesNothing()
    {
        nlohmann::json wrong = nlohmann::json::parse(kThreeBursts);
        wrong["bursts"][1]["label"] = "B_05";
        start(wrong.dump().c_str());
        m_action = CDlgSelBursts::ReadAndErase;
        m_answers = {QMessageBox::Ok, QMessageBox::Yes};
        CQX6xDoc doc;
        read(doc);
        QCOMPARE(doc.Root().GetCount(), std::size_t{1});
        QCOMPARE(texts().size(), 2);
        QVERIFY(texts()[0].startsWith("Dont understand the instrument answer.\nRequest: "
                                      "OUT_BURST? 1\n"));
        QCOMPARE(texts()[1], QStringLiteral("Save the document ?"));
        QCOMPARE(m_saves, 1);
        QCOMPARE(erases(), Lines{});
    }

    // The device pulled out during the second burst: the link's text, then what happened and
    // what to do; the first burst is kept.
    void anUnpluggedDeviceSaysWhatWasKeptAndHowToReconnect()
    {
        // The fault applies to the second burst's request, OUT_BURST? 1, and the session ends up
        // closed.
        m_sim->addFault(qxsim::fault::vanish("OUT_BURST? 1", 4));
        m_action = CDlgSelBursts::ReadAndErase;
        // The error box takes Ok and the save prompt No, so nothing may be erased.
        m_answers = {QMessageBox::Ok, QMessageBox::No};
        CQX6xDoc doc;
        read(doc);
        QCOMPARE(doc.Root().GetCount(), std::size_t{1});
        QVERIFY(!m_session->IsOpen());
        const QStringList lines = texts().first().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Communication erreur."));
        QVERIFY2(lines[1].contains(QStringLiteral("1 of 3 bursts read are kept")), qPrintable(lines[1]));
        QVERIFY(lines[1].contains(QStringLiteral("Instrument > Connect")));
        QCOMPARE(erases(), Lines{});
    }

    void eraseOnlyReadsNothingAndAsksNothing()
    {
        // EraseOnly sends no OUT_BURST? request and shows no box; the selected bursts are deleted
        // highest first, as after a save.
        m_action = CDlgSelBursts::EraseOnly;
        CQX6xDoc doc;
        read(doc);
        QCOMPARE(doc.Root().GetCount(), std::size_t{0});
        QVERIFY(m_messages.empty());
        QCOMPARE(erases(3), (Lines{"DEL_BURST 2", "DEL_BURST 1", "DEL_BURST 0"}));
        QVERIFY(std::none_of(m_sim->commands().begin(), m_sim->commands().end(),
                             [](const std::string &l) { return l.rfind("OUT_BURST?", 0) == 0; }));
        QCOMPARE(status(), QStringLiteral("3 bursts erased from the instrument"));
    }

    // The second burst is held back by a 1000 ms delay. Cancel is pressed as soon as the progress
    // value leaves 0, that is, once the first burst is in.
    void cancelKeepsTheBurstsReadAndErasesNothing()
    {
        // The second burst takes a second to come: Cancel is pressed once the first is in.
        m_sim->addFault(qxsim::fault::delay("OUT_BURST? 1", std::chrono::milliseconds(1000)));
        m_action = CDlgSelBursts::ReadAndErase;
        m_answers = {QMessageBox::Yes};
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [] {
            if (auto *progress = visibleProgress(); progress && progress->value() > 0)
                progress->findChild<QPushButton *>()->click();
        });
        press.start(10);
        CQX6xDoc doc;
        read(doc);
        press.stop();
        QCOMPARE(doc.Root().GetCount(), std::size_t{1});
        QVERIFY(texts().contains(QStringLiteral(
            "The reading was cancelled: no burst has been erased from the instrument memory.")));
        QCOMPARE(erases(), Lines{});
        QCOMPARE(status(), QStringLiteral("1 of 3 bursts read; reading cancelled"));
    }

    // With 2000 values paced at 19200 baud, the read of one burst lasts long enough to cancel in
    // the middle of it.
    void cancelStopsWithinABurstAndTheProgressStaysModalUntilTheReadReturns()
    {
        // One long burst on a line paced at 19200 baud: its lines take seconds to come.
        nlohmann::json fixture;
        for (int i = 0; i < 2000; ++i)
            fixture["bursts"][0]["values"].push_back("1.2345 MOHM");
        start(fixture.dump().c_str(), true);
        CQX6xDocument document;
        int cancelledTicks = 0;
        int unguardedTicks = 0;
        QTimer tick;
        // The first tick that finds the progress past 0 clicks Cancel and then presses Escape.
        // Every later tick counts as unguarded if no modal widget or progress dialog is up, and
        // otherwise expects the "Cancelling..." label.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            QProgressDialog *progress = visibleProgress();
            if (cancelledTicks == 0) {
                // Cancel once measurements are coming, then try to leave with Escape.
                if (progress && progress->value() > 0) {
                    progress->findChild<QPushButton *>()->click();
                    QTest::keyClick(progress, Qt::Key_Escape);
                    ++cancelledTicks;
                }
                return;
            }
            ++cancelledTicks;
            if (QApplication::activeModalWidget() == nullptr || progress == nullptr)
                ++unguardedTicks;
            else
                QCOMPARE(progress->labelText(), QStringLiteral("Cancelling..."));
        });
        tick.start(1);
        // The call runs through the document's own save, and the modal driver still answers the
        // selection dialog.
        ReadInstrumentMemory(nullptr, *m_session, kQX62, document, document.Doc().Root());
        tick.stop();
        QVERIFY(cancelledTicks > 0);
        QCOMPARE(unguardedTicks, 0);
        // Cancel took effect within the burst: the half-read burst is dropped, not completed.
        QCOMPARE(document.Doc().Root().GetCount(), std::size_t{0});
        // The half-read burst was dropped, so the document holds nothing and is not marked
        // modified.
        QVERIFY(!document.IsModified());
        QCOMPARE(erases(), Lines{});
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Once the call returns, no modal widget stays up and the wait cursor has been restored.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void aDocumentGoneDuringTheReadIsLeftAlone()
    {
        m_action = CDlgSelBursts::ReadAndErase;
        m_answers = {QMessageBox::Yes};
        CQX6xDoc doc;
        DocumentAccess access;
        access.save = [this] {
            ++m_saves;
            return true;
        };
        // holds returning false stands for a document closed during the read: nothing is added to
        // it, it is not saved and nothing is erased.
        access.holds = [] { return false; };
        ReadInstrumentMemory(nullptr, *m_session, kQX62, doc, doc.Root(), access);
        QCOMPARE(doc.Root().GetCount(), std::size_t{0});
        QCOMPARE(m_saves, 0);
        QCOMPARE(texts().size(), 1);
        QVERIFY(texts()[0].startsWith("The document was closed during the reading"));
        QCOMPARE(erases(), Lines{});
    }

    void eraseMemoryWarnsWithNoAsDefault()
    {
        // The answer queue is empty, which answers No, so the warning is shown and the erase is
        // skipped. The test also checks that No is the box's default button.
        EraseInstrumentMemory(nullptr, *m_session);
        QCOMPARE(m_messages.size(), std::size_t{1});
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("Warning:\nAll the recorded bursts will be erased!\n\nDo you "
                                "want to continue?"));
        QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(erases(), Lines{});

        m_answers = {QMessageBox::Yes};
        // This call passes the main window, so a status message can be shown, unlike the first
        // call.
        EraseInstrumentMemory(&m_main, *m_session);
        QCOMPARE(erases(1), Lines{"DEL_MEMORY"});
        QCOMPARE(m_sim->ask("MEMORY?").at(1), std::string("0"));
        QCOMPARE(m_messages.size(), std::size_t{2});
        QCOMPARE(status(), QStringLiteral("The instrument's burst memory is erased"));
    }

    void aRefusedMemoryEraseIsShownAsAFailure()
    {
        // DEL_MEMORY is refused with error 13. After the refusal the memory is queried again, and
        // the still-listed count is shown as a warning.
        m_sim->addFault(qxsim::fault::error("DEL_MEMORY", 13));
        m_answers = {QMessageBox::Yes};
        EraseInstrumentMemory(nullptr, *m_session);
        QCOMPARE(erases(1), Lines{"DEL_MEMORY"});
        QCOMPARE(texts().size(), 2);
        QCOMPARE(texts()[1], QStringLiteral("the instrument still lists 3 bursts"));
        QCOMPARE(m_messages[1].icon, QMessageBox::Warning);
    }

private:
    // Restarts the simulator on fixture and resets the per-test counters. The modal driver clicks
    // the button with id m_action in the selection dialog and rejects any other dialog.
    void start(const char *fixture, bool paced = false)
    {
        StartSession("QX62", fixture, paced);
        m_dialogs = 0;
        m_saves = 0;
        m_saveSucceeds = true;
        m_erasedBeforeSave = false;
        SetModalDriver([this](QDialog &dialog) {
            ++m_dialogs;
            auto *select = qobject_cast<CDlgSelBursts *>(&dialog);
            // The Save As offered after a failed save is cancelled.
            if (!select)
                return int(QDialog::Rejected);
            select->Actions()->button(m_action)->click();
            dialog.accept();
            return int(QDialog::Accepted);
        });
    }

    void read(CQX6xDoc &doc, CRep *folder = nullptr)
    {
        DocumentAccess saving;
        saving.save = [this] {
            ++m_saves;
            // Records whether any DEL_ command had already reached the simulator, so a test can
            // check that erasing follows the save.
            m_erasedBeforeSave = m_erasedBeforeSave || !erases().empty();
            return m_saveSucceeds;
        };
        // With no folder given, the bursts go into the document's root.
        ReadInstrumentMemory(&m_main, *m_session, kQX62, doc, folder ? *folder : doc.Root(),
                             saving);
    }

    QString status() const { return m_main.statusBar()->currentMessage(); }

    // Finds the shown progress dialog among top-level widgets, or returns null when none is
    // visible.
    static QProgressDialog *visibleProgress()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && w->isVisible())
                return progress;
        return nullptr;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const ShownMessage &m : m_messages)
            all << m.text;
        return all;
    }

    // The erase commands the instrument has carried out, once `expected` of them have come.
    Lines erases(std::size_t expected = 0) const
    {
        Lines found;
        // The scan is repeated every 20 ms for up to 10 s until at least `expected` DEL_ lines are
        // seen. With the default of 0 the first pass returns whatever has come so far.
        for (QDeadlineTimer until(10000); !until.hasExpired(); QTest::qWait(20)) {
            found.clear();
            for (const std::string &line : m_sim->commands())
                if (line.rfind("DEL_", 0) == 0)
                    found.push_back(line);
            if (found.size() >= expected)
                break;
        }
        return found;
    }

    // The window whose status bar says what was done.
    QMainWindow m_main;
    // Id of the selection dialog's action button that the modal driver clicks.
    int m_action = CDlgSelBursts::ReadOnly;
    // Counts every dialog passed to the modal driver, including any rejected Save As.
    int m_dialogs = 0;
    int m_saves = 0;
    bool m_saveSucceeds = true;
    // Set when a save ran after an erase command had already reached the simulator.
    bool m_erasedBeforeSave = false;
};

QTEST_MAIN(TestBurstTransfer)
#include "ui_bursts.moc"
