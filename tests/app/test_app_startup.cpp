// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the choice of instrument kind, the stored-type rules, the instrument selection
// command, the start-up assistant and the access-code prompt.
#include "app/dlg_identification.h"
#include "app/dlg_instr_choix.h"
#include "app/dlg_menu_demarrage.h"
#include "app/help_window.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/commands.h"
#include "framework/mainframe.h"
#include "framework/modal.h"
#include "framework/strings.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Filled by WatchSelection and read once InitInstance has returned; the defaults describe a
// selection dialog that never came up.
struct SelectionSeen {
    bool shown = false;
    // Starts at -2 because QButtonGroup::checkedId() gives -1 when no button is checked, so -2 can
    // only mean the dialog was not shown; the "kept without asking" row expects exactly that
    // value.
    int radio = -2;
    bool doNotAsk = false;
};

// Records what the instrument selection dialog showed, then cancels it.
std::function<int(QDialog &)> WatchSelection(SelectionSeen &seen)
{
    // The handler keeps a reference to seen, so seen must outlive every dialog run through it;
    // dialogs of any other class leave seen untouched.
    return [&seen](QDialog &dialog) {
        if (auto *choice = qobject_cast<CDlgInstrChoix *>(&dialog)) {
            seen.shown = true;
            seen.radio = choice->Choices()->checkedId();
            seen.doNotAsk = choice->DoNotAskBox()->isChecked();
        }
        // Every dialog is rejected, the selection dialog and any other, so start-up goes on with
        // whatever it falls back to when the user cancels.
        return int(QDialog::Rejected);
    };
}

}  // namespace

class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    // With a fresh store the selection dialog comes up on its own, preselecting radio 0 with the
    // do-not-ask box unticked; accepting it as is stores type 0 and AskUser 1, the value that
    // brings the dialog back at the next start.
    void firstStartAsksWithQX50Selected()
    {
        TempSettings store;
        FakeUser user;
        SelectionSeen seen;
        const auto watch = WatchSelection(seen);
        // The Rejected returned by watch is discarded here: the dialog is recorded first and then
        // accepted, so the preselected choice is what gets stored.
        user.onDialog = [&](QDialog &dialog) {
            watch(dialog);
            return Accept(dialog);
        };
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        QVERIFY(seen.shown);
        QCOMPARE(seen.radio, 0);
        QCOMPARE(seen.doNotAsk, false);
        // The assistant does not come up: nothing asked for it yet.
        QCOMPARE(user.dialogs, std::vector<QString>{QStringLiteral("CDlgInstrChoix")});
        QCOMPARE(store.Get(QStringLiteral("Preferences/Instrument")).toInt(), 0);
        QCOMPARE(store.Get(QStringLiteral("Preferences/AskUser")).toInt(), 1);
        // Type 0 gives the QX50 title; every other type used in these tests gives the QX6x one.
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Kelvane for QX50"));
        QVERIFY(app.MainFrame()->isVisible());
    }

    // Each row gives the raw Instrument and AskUser values in the store, whether the selection
    // dialog should appear, the radio it should preselect and the type start-up settles on after
    // the dialog is cancelled. A value that is not a stored type (5, out of range, text, or too
    // large for an int) asks with radio 0 and falls back to type 0.
    void storedTypeRules_data()
    {
        QTest::addColumn<QVariant>("instrument");
        QTest::addColumn<QVariant>("askUser");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("type");
        QTest::newRow("undefined is never stored") << QVariant(5) << QVariant(0) << true << 0 << 0;
        QTest::newRow("negative") << QVariant(-1) << QVariant(0) << true << 0 << 0;
        QTest::newRow("past the table") << QVariant(8) << QVariant(0) << true << 0 << 0;
        QTest::newRow("text") << QVariant("QX62") << QVariant(0) << true << 0 << 0;
        QTest::newRow("huge") << QVariant("123456789012") << QVariant(0) << true << 0 << 0;
        // A valid type with AskUser 0 is used without the dialog, so radio stays at its -2
        // default.
        QTest::newRow("kept without asking") << QVariant(6) << QVariant(0) << false << -2 << 6;
        // Radios and types line up for 0 to 4, but type 6 sits on radio 5 and type 7 on radio 6,
        // since 5 is never a stored type; choiceIsStored checks the same mapping the other way.
        QTest::newRow("r15 shows at index 5") << QVariant(6) << QVariant(1) << true << 5 << 6;
        QTest::newRow("r15 shows at index 6") << QVariant(7) << QVariant(1) << true << 6 << 7;
        // An AskUser that does not read as a number still asks, and the valid type 2 is
        // preselected on radio 2.
        QTest::newRow("unreadable AskUser asks")
            << QVariant(2) << QVariant("yes") << true << 2 << 2;
    }
    // Because WatchSelection cancels, the type checked is the one start-up derives by itself from
    // the stored values.
    void storedTypeRules()
    {
        QFETCH(QVariant, instrument);
        QFETCH(QVariant, askUser);
        QFETCH(bool, asked);
        QFETCH(int, radio);
        QFETCH(int, type);
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), instrument);
        store.Set(QStringLiteral("Preferences/AskUser"), askUser);
        FakeUser user;
        SelectionSeen seen;
        user.onDialog = WatchSelection(seen);
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        QCOMPARE(seen.shown, asked);
        QCOMPARE(seen.radio, radio);
        QCOMPARE(app.m_nInstrument, type);
        QCOMPARE(app.MainFrame()->windowTitle(), type == 0 ? QStringLiteral("Kelvane for QX50")
                                                           : QStringLiteral("Kelvane for QX6x"));
        // Cancelling writes nothing: what the user put there stays.
        QCOMPARE(store.Get(QStringLiteral("Preferences/Instrument")), instrument);
        QCOMPARE(store.Get(QStringLiteral("Preferences/AskUser")), askUser);
    }

    // Radio 5 stores type 6 and radio 6 stores type 7; ticking the box stores AskUser 0, leaving
    // it unticked stores 1.
    void choiceIsStored_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("doNotAsk");
        QTest::addColumn<int>("stored");
        QTest::newRow("QX63, ask again") << 3 << false << 3;
        QTest::newRow("QX61-R15") << 5 << true << 6;
        QTest::newRow("QX62-R15") << 6 << true << 7;
    }
    void choiceIsStored()
    {
        QFETCH(int, radio);
        QFETCH(bool, doNotAsk);
        QFETCH(int, stored);
        TempSettings store;
        FakeUser user;
        // Casting to a reference throws std::bad_cast for any other dialog class, so with a fresh
        // store the selection dialog must be the only dialog start-up runs.
        user.onDialog = [&](QDialog &dialog) {
            auto &choice = dynamic_cast<CDlgInstrChoix &>(dialog);
            // The radio and the box are clicked rather than set, so the dialog receives the same
            // signals as from a user's click.
            choice.Choices()->button(radio)->click();
            if (doNotAsk)
                choice.DoNotAskBox()->click();
            return Accept(dialog);
        };
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        QCOMPARE(app.m_nInstrument, stored);
        QCOMPARE(store.Get(QStringLiteral("Preferences/Instrument")).toInt(), stored);
        QCOMPARE(store.Get(QStringLiteral("Preferences/AskUser")).toInt(), doNotAsk ? 0 : 1);
    }

    // start is the stored type, radio the choice made in the command's dialog, exitNow the answer
    // to the restart question, restartAsked whether message 363 comes up and typeAfter the type in
    // use once the command returns. A change inside the family takes effect at once; a change to
    // or from type 0 asks to restart and leaves the running type as it was.
    void instrumentSelectionCommand_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("exitNow");
        QTest::addColumn<bool>("restartAsked");
        QTest::addColumn<int>("typeAfter");
        QTest::newRow("within the family: at once") << 2 << 4 << false << false << 4;
        QTest::newRow("family to QX50, stay") << 2 << 0 << false << true << 2;
        QTest::newRow("QX50 to family, exit") << 0 << 1 << true << true << 0;
        QTest::newRow("unchanged") << 0 << 0 << false << false << 0;
    }
    void instrumentSelectionCommand()
    {
        QFETCH(int, start);
        QFETCH(int, radio);
        QFETCH(bool, exitNow);
        QFETCH(bool, restartAsked);
        QFETCH(int, typeAfter);
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), start);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        // The spy is made after InitInstance, so only an exit asked for by the command is counted.
        QSignalSpy exits(&app, &CKelvane::ExitRequested);

        // The handler is set only now: AskUser 0 kept start-up from showing the selection dialog,
        // so the cast meets just the command's dialog.
        user.onDialog = [&](QDialog &dialog) {
            dynamic_cast<CDlgInstrChoix &>(dialog).Choices()->button(radio)->click();
            return Accept(dialog);
        };
        // The answer is queued for the restart question; rows that never ask leave it unused.
        user.answers = {exitNow ? QMessageBox::Yes : QMessageBox::No};
        app.MainFrame()->Action(ID_INSTRUMENT_SELECTION)->trigger();

        QCOMPARE(user.MessageIds(), restartAsked ? std::vector<int>{363} : std::vector<int>{});
        QCOMPARE(app.m_nInstrument, typeAfter);
        // The chosen type is stored in every row, including those where the running type does not
        // change yet.
        QCOMPARE(store.Get(QStringLiteral("Preferences/Instrument")).toInt(), radio);
        QCOMPARE(exits.count(), exitNow ? 1 : 0);
        // QTRY_COMPARE keeps processing events until the value matches or the wait times out, so a
        // window hidden after control returns to the event loop is still seen.
        QTRY_COMPARE(app.MainFrame()->isVisible(), !exitNow);
    }

    // afficher is the raw Comm/AfficherDlg value, an invalid QVariant meaning the key is absent;
    // only the value 1 together with type 0 brings up the assistant at start.
    void assistantAtStartOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QVariant>("afficher");
        QTest::addColumn<int>("instrument");
        QTest::addColumn<bool>("shown");
        QTest::newRow("never chosen") << QVariant() << 0 << false;
        QTest::newRow("chosen") << QVariant(1) << 0 << true;
        QTest::newRow("unreadable") << QVariant("on") << 0 << false;
        QTest::newRow("family mode never") << QVariant(1) << 3 << false;
    }
    void assistantAtStartOnlyWhenAskedFor()
    {
        QFETCH(QVariant, afficher);
        QFETCH(int, instrument);
        QFETCH(bool, shown);
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), instrument);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        // An invalid QVariant leaves the key out of the store entirely instead of writing an empty
        // value.
        if (afficher.isValid())
            store.Set(QStringLiteral("Comm/AfficherDlg"), afficher);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        // Any count above zero converts to true.
        const bool seen = std::count(user.dialogs.begin(), user.dialogs.end(),
                                     QStringLiteral("CDlgMenuDemarrage"));
        QCOMPARE(seen, shown);
        // The assistant command exists only for type 0.
        QCOMPARE(app.MainFrame()->HasAction(ID_STARTING_ASSISTANT), instrument == 0);
        // Family documents are not part of this build: their "New" is not offered.
        QCOMPARE(app.MainFrame()->Action(ID_FILE_NEW)->isEnabled(), instrument == 0);
    }

    // LastUse 1 makes the assistant open on choice 1. The handler picks choice 0 and then ticks
    // the do-not-show box: the dialog ends accepted and AfficherDlg becomes 0, but LastUse stays 1
    // and the command for choice 1, Open, is the one that runs.
    void doNotDisplayKeepsTheChoiceTheDialogOpenedWith()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), 0);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Comm/LastUse"), 1);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));

        int shownChoice = -1;
        bool endedByTick = false;
        user.onDialog = [&](QDialog &dialog) {
            auto &assistant = dynamic_cast<CDlgMenuDemarrage &>(dialog);
            shownChoice = assistant.Choices()->checkedId();
            assistant.Choices()->button(0)->click();
            assistant.NoShowBox()->click();
            // Ticking the box is what closes the dialog, so result() is read after the click
            // instead of calling Accept.
            endedByTick = assistant.result() == QDialog::Accepted;
            return assistant.result();
        };
        app.OnStartingAssistant();
        QCOMPARE(shownChoice, 1);
        QVERIFY(endedByTick);
        QCOMPARE(store.Get(QStringLiteral("Comm/LastUse")).toInt(), 1);
        QCOMPARE(store.Get(QStringLiteral("Comm/AfficherDlg")).toInt(), 0);

        // Choice 1 runs "Open": the file dialog is the next thing the user sees.
        user.onDialog = {};
        // QTRY_VERIFY processes events while it waits, so an Open started after the assistant
        // returns still reaches its file dialog; exactly one must appear.
        QTRY_VERIFY(std::count(user.dialogs.begin(), user.dialogs.end(),
                               QStringLiteral("QFileDialog")) == 1);
    }

    // LastUse 7 matches no choice, so the assistant preselects choice 0, Reading; accepting it
    // writes LastUse 0 and starts reading.
    void handEditedLastUseOffersReadingFirst()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Comm/LastUse"), 7);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        int shownChoice = -1;
        user.onDialog = [&](QDialog &dialog) {
            if (auto *assistant = qobject_cast<CDlgMenuDemarrage *>(&dialog)) {
                shownChoice = assistant->Choices()->checkedId();
                return Accept(dialog);
            }
            // Any other dialog, here the connection dialog, is cancelled, so reading stops at its
            // first step.
            return int(QDialog::Rejected);
        };
        app.OnStartingAssistant();
        QCOMPARE(shownChoice, 0);
        QCOMPARE(store.Get(QStringLiteral("Comm/LastUse")).toInt(), 0);
        // Reading starts by connecting.
        QCOMPARE(user.dialogs.back(), QStringLiteral("CDlgConnexion"));
    }

    // No handler is set, so the assistant ends however FakeUser ends dialogs by default;
    // contains() checks that neither key was created, not merely that it reads as zero.
    void assistantCancelWritesNothing()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        app.OnStartingAssistant();
        QVERIFY(!store.Store().contains(QStringLiteral("Comm/LastUse")));
        QVERIFY(!store.Store().contains(QStringLiteral("Comm/AfficherDlg")));
    }

    // typed is what the user keys in, adjustmentMode the mode the adjustment should open in, and
    // quitAndControl the result the adjustment reports on closing. Only the first four characters
    // count, so "80245" opens like "8024"; fewer than four, or nothing typed, gives message 180
    // and no adjustment.
    void accessCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("adjustmentMode");  // -1 none, 0 user, 1 maker
        QTest::addColumn<bool>("quitAndControl");
        QTest::newRow("code 1, user mode") << "8024" << 0 << false;
        QTest::newRow("code 2, maker mode, then control") << "3691" << 1 << true;
        QTest::newRow("only four characters kept") << "80245" << 0 << false;
        QTest::newRow("too short") << "802" << -1 << true;
        QTest::newRow("initial blank left") << "" << -1 << true;
    }
    void accessCode()
    {
        QFETCH(QString, typed);
        QFETCH(int, adjustmentMode);
        QFETCH(bool, quitAndControl);
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        std::vector<bool> adjustments;
        CQX50Dialogs dialogs;
        // Records the maker flag of each adjustment opened and reports quitAndControl as the way
        // it was closed.
        dialogs.adjustment = [&](QWidget *, bool maker) {
            adjustments.push_back(maker);
            return quitAndControl;
        };
        int measurements = 0;
        dialogs.measurement = [&](QWidget *) { ++measurements; };
        CKelvane app;
        app.SetQX50Dialogs(dialogs);
        QVERIFY(app.InitInstance({}));

        QLineEdit::EchoMode echo = QLineEdit::Normal;
        // The echo mode is read before anything is typed, so the check is on the field as the
        // dialog opens it.
        user.onDialog = [&](QDialog &dialog) {
            QLineEdit *edit = dynamic_cast<CDlgIdentification &>(dialog).CodeEdit();
            echo = edit->echoMode();
            // Typed as a user does, straight over the initial blank.
            QTest::keyClicks(edit, typed);
            return Accept(dialog);
        };
        app.OnAdjustment();
        QCOMPARE(echo, QLineEdit::Password);
        // A rejected code shows message 180 and opens nothing.
        if (adjustmentMode < 0) {
            QVERIFY(adjustments.empty());
            QCOMPARE(user.MessageIds(), std::vector<int>{180});
        } else {
            // Exactly one adjustment is opened, in maker mode only for the second code, and no
            // message is shown.
            QCOMPARE(adjustments, std::vector<bool>{adjustmentMode == 1});
            QVERIFY(user.messages.empty());
        }
        // The measurement follows only an adjustment closed by "Quit and control".
        QCOMPARE(measurements, adjustmentMode >= 0 && quitAndControl ? 1 : 0);
    }

    // The access prompt is left to FakeUser's default handling; neither the adjustment nor any
    // message may follow.
    void accessPromptCancelledDoesNothing()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        bool opened = false;
        CQX50Dialogs dialogs;
        // The assignment sets opened and also returns true as the adjustment's result.
        dialogs.adjustment = [&](QWidget *, bool) { return opened = true; };
        CKelvane app;
        app.SetQX50Dialogs(dialogs);
        QVERIFY(app.InitInstance({}));
        app.OnAdjustment();
        QVERIFY(!opened);
        QVERIFY(user.messages.empty());
    }

    // F1 opens the guide with no fragment in its source; the About command then moves the same
    // window to the about-zarn fragment.
    void helpOpensTheGuideAtItsTopic()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        CMainFrame *frame = app.MainFrame();
        // The frame is made active and waited for so that the F1 key event reaches it.
        QApplication::setActiveWindow(frame);
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_F1);
        // The guide window is found as a child of the frame, and this same pointer is checked
        // after the About command, so that command reuses the window.
        auto *help = frame->findChild<CHelpWindow *>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(!help->Browser()->source().hasFragment());
        frame->Action(ID_ABOUT_ZARN)->trigger();
        QCOMPARE(help->Browser()->source().fragment(), QStringLiteral("about-zarn"));
        // Over the middle of the main window, and gone with Escape.
        QVERIFY(
            (help->frameGeometry().center() - frame->frameGeometry().center()).manhattanLength() <=
            2);
        // Each topic is looked up in the guide's plain text; the QVERIFY2 message names the one
        // not found.
        const QString guide = help->Browser()->toPlainText();
        for (const char *topic :
             {"Connecting the instrument", "Reading the memory", "Deleting memories",
              "The tree and the list", "Alarm icons and error codes", "Comments", "Copy and paste",
              "Exporting", "The command line"})
            QVERIFY2(guide.contains(QLatin1String(topic)), topic);
        // Escape is sent to the browser only once the help window is the active one.
        QApplication::setActiveWindow(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    void commandsWithoutTheirDialogsAreNotOffered()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        CKelvane app;
        QVERIFY(app.InitInstance({}));
        CMainFrame *frame = app.MainFrame();
        // Each listed command must be hidden; the QVERIFY2 message gives the id of any that is
        // still visible.
        for (int id :
             {ID_READ_MEMORIES, ID_DELETE_MEMORIES, ID_PROGRAM_QX50, ID_ADJUSTMENT, ID_MAINTENANCE})
            QVERIFY2(!frame->Action(id)->isVisible(), qPrintable(QString::number(id)));
        // Right after start nothing is connected, so only Connect is enabled.
        QVERIFY(frame->Action(ID_CONNECT)->isEnabled());
        QVERIFY(!frame->Action(ID_DISCONNECT)->isEnabled());
        QCOMPARE(frame->Action(ID_CONNECT)->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QCOMPARE(frame->Action(ID_DISCONNECT)->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        QCOMPARE(frame->Action(ID_FILE_NEW)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(frame->Action(ID_FILE_OPEN)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    }

    // A title bar cuts a title wider than its window ("Emettre les configu...ions").
    void aDialogIsAtLeastAsWideAsItsTitle()
    {
        // The dialog holds only a one-character label, so its content alone cannot make it as wide
        // as its title.
        FakeUser user;
        QDialog dialog;
        dialog.setWindowTitle(QString::fromUtf8("Emettre les configurations à l'instrument"));
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("1")));
        int shown = 0;
        user.onDialog = [&shown](QDialog &running) {
            // The width is read after show(), when the dialog has the size it is displayed with,
            // and the dialog is then rejected.
            running.show();
            shown = running.width();
            return int(QDialog::Rejected);
        };
        RunModal(dialog);
        // The width must exceed the advance of the title text in the dialog's font; the message
        // gives the width found.
        QVERIFY2(shown > dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()),
                 qPrintable(QString::number(shown)));
    }
};

// QTEST_MAIN builds the main function that creates the application object and runs each private
// slot as a test.
QTEST_MAIN(TestAppStartup)
#include "test_app_startup.moc"
