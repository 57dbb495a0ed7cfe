// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel window: tree and list texts, sorting, the clipboard commands, renaming,
// comments, and documents opened, saved and exported through the program.
#include "framework/clipboard_formats.h"
#include "qx50ui_fixture.h"

#include "common/codepage.h"
#include "framework/commands.h"
#include "framework/document_text.h"
#include "qx50/clipboard.h"
#include "qx50/list_columns.h"
#include "qx50/ui/alarm_icons.h"
#include "qx50/ui/dlg_commentaire.h"
#include "qx50/ui/qx50_list_view.h"
#include "qx50/ui/qx50_tree_view.h"
#include "qx50/ui/tests_clipboard.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolTip>

namespace {

// What a document window needs of the program, without the program: no main window, and a
// session nobody connects.
struct StandAloneServices : CServices {
    CInstrumentSession &Session() override { return session; }
    CMainFrame *MainFrame() override { return nullptr; }
    CDocManager &DocManager() override { return documents; }
    QPrinter &Printer() override { return printer; }

    // Members are destroyed in reverse order: documents first, then session, printer and store.
    TempSettings store;
    QPrinter printer;
    CInstrumentSession session;
    CDocManager documents{QStringLiteral("ZARN Applications"), QStringLiteral("Kelvane")};
};

// Object 1: five tests with measures and thresholds that sort differently; object 2: none.
struct Window {
    // Builds object 1 from raw records: values 3000, 12000, 500, 7000, 12000 on range 2, threshold
    // 1 active on all but test 3, high on tests 1, 3 and 5, valued 1000 times the test number, and
    // crossed only on test 2.
    Window()
    {
        std::vector<std::uint8_t> bytes;
        const int values[] = {3000, 12000, 500, 7000, 12000};
        for (int t = 0; t < 5; ++t) {
            qxsim::TestRecord r;
            r.number = static_cast<uint8_t>(t + 1);
            r.range = 2;
            r.value = static_cast<uint16_t>(values[t]);
            r.threshold1.active = t != 2;
            r.threshold1.high = t % 2 == 0;
            r.threshold1.decimals = 3;
            r.threshold1.crossed = t == 1;
            r.threshold1.value = static_cast<uint16_t>(1000 * (t + 1));
            const auto record = r.encode();
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        document.Doc().AddObjectFromRecords("Object  n\xB0"
                                            "1",
                                            1, bytes.data(), 5);
        document.Doc().AddObject("Empty");
        // Both the inner document and its wrapper are cleared, so the window starts unmodified and
        // any later change is seen.
        document.Doc().SetModifiedFlag(false);
        document.SetModifiedFlag(false);
        // The frame is deleted in the destructor body, before the document it shows is destroyed.
        frame = new CQX50Frame(&document);
        frame->show();
    }
    ~Window() { delete frame; }

    CQX50TreeView *Tree() const { return frame->Tree(); }
    CQX50ListView *List() const { return frame->List(); }
    // The texts of one list column, one per row in display order, so the effect of sorting can be
    // compared directly.
    QStringList Column(int c) const
    {
        QStringList texts;
        for (int i = 0; i < RowCount(List()); ++i)
            texts << CellText(List(), i, c);
        return texts;
    }
    const CDut &Object(std::size_t i) const { return document.Doc().GetObjects()[i]; }
    void SelectRows(std::initializer_list<int> rows) const
    {
        ::SelectRows(List(), rows);
    }

    // Declaration order matters: services is built before document, which takes it by reference,
    // and both outlive nothing that uses them.
    FakeUser user;
    StandAloneServices services;
    CQX50Document document{services};
    CQX50Frame *frame;
};

// Typed key by key, as a keyboard with these characters would send them.
void Type(QWidget *widget, const QString &text)
{
    // Each character is sent as a separate key click with Key_unknown and its text, so the field
    // sees the same text input a keyboard gives.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Converts bytes from the document's single-byte encoding into a Qt string for comparison with the
// views.
QString Utf8(const std::string &bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

}  // namespace

class TestQX50UiViews : public QObject {
    Q_OBJECT
private slots:
    void treeAndListShowTheDocument()
    {
        Window w;
        QTreeWidgetItem *root = w.Tree()->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Kelvane for QX50"));
        QCOMPARE(root->childCount(), 2);
        // The tree label is the object name followed by its test count.
        QCOMPARE(root->child(0)->text(0), QStringLiteral("Object  n°1 (5 tests)"));
        QCOMPARE(root->child(1)->text(0), QStringLiteral("Empty (0 tests)"));
        QCOMPARE(w.Tree()->currentItem(), root->child(0));

        QStringList titles;
        for (int c = 0; c < w.List()->model()->columnCount(); ++c)
            titles << w.List()->model()->headerData(c, Qt::Horizontal).toString();
        // Thirteen titles, compared exactly as they stand.
        QCOMPARE(titles, QStringList({"Object ", "Test", "Measure", "Unit", "Type", "Threshold 1",
                                      "Threshold  2", "Tref", "Tamb", "Mode", "Metal", "Alpha",
                                      "Comment"}));
        QCOMPARE(RowCount(w.List()), 5);
        for (int r = 0; r < 5; ++r) {
            // Each cell must match ListColumnTexts for the same test, converted to a Qt string.
            const auto texts = ListColumnTexts(w.Object(0).GetTests()[std::size_t(r)]);
            for (int c = 0; c < int(kListColumnCount); ++c)
                QCOMPARE(CellText(w.List(), r, c), Utf8(texts[std::size_t(c)]));
            // Every column is wide enough for what it shows.
            for (int c = 0; c + 1 < int(kListColumnCount); ++c)
                QVERIFY(w.List()->fontMetrics().horizontalAdvance(
                            CellText(w.List(), r, c)) <= w.List()->columnWidth(c));
        }

        // The root holds no tests: clicking it keeps the object.
        w.Tree()->setCurrentItem(root);
        // The move back to the object happens after the click, so QTRY_ waits for it.
        QTRY_COMPARE(w.Tree()->currentItem(), root->child(0));
        QCOMPARE(RowCount(w.List()), 5);
        w.Tree()->setCurrentItem(root->child(1));
        QCOMPARE(RowCount(w.List()), 0);
    }

    void sortingByColumn()
    {
        Window w;
        // The first sort on column 2 is descending: 12000 (tests 2 and 5), 7000 (4), 3000 (1), 500
        // (3); tied values keep document order, 2 before 5.
        w.List()->SortByColumn(2);
        QCOMPARE(w.Column(1),
                 QStringList({" 2", " 5", " 4", " 1", " 3"}));  // first click: descending
        // The second click sorts ascending: 500, 3000, 7000, then the two 12000 still in document
        // order.
        w.List()->SortByColumn(2);
        QCOMPARE(w.Column(1), QStringList({" 3", " 1", " 4", " 2", " 5"}));
        // Threshold 1: active first, then by way and value as the mode says.
        std::vector<int> modes;
        std::vector<QStringList> orders;
        // Each click on column 5 moves to the next of four modes, then back to the first.
        for (int i = 0; i < 5; ++i) {
            w.List()->SortByColumn(5);
            modes.push_back(w.List()->Sort().ThresholdMode(1));
            orders.push_back(w.Column(1));
        }
        QCOMPARE(modes, std::vector<int>({1, 2, 3, 4, 1}));
        // Tests 2 and 4 have low thresholds (2000, 4000), tests 1 and 5 high ones (1000, 5000);
        // test 3's threshold is inactive, so it comes last in every mode.
        QCOMPARE(orders[0],
                 QStringList({" 2", " 4", " 1", " 5", " 3"}));  // Low ascending, High ascending
        QCOMPARE(orders[1],
                 QStringList({" 4", " 2", " 5", " 1", " 3"}));  // Low descending, High descending
        QCOMPARE(orders[2],
                 QStringList({" 1", " 5", " 2", " 4", " 3"}));  // High ascending, Low ascending
        QCOMPARE(orders[3], QStringList({" 5", " 1", " 4", " 2", " 3"}));
        QCOMPARE(orders[4], orders[0]);
        // The crossed threshold has its own icon.
        const int crossed = int(w.Column(1).indexOf(QStringLiteral(" 2")));
        QVERIFY(Cell(w.List(), crossed, 0, Qt::DecorationRole).value<QIcon>().cacheKey() !=
                Cell(w.List(), (crossed + 1) % 5, 0, Qt::DecorationRole).value<QIcon>().cacheKey());
        // A refill shows document order again.
        w.List()->Refill();
        QCOMPARE(w.Column(1), QStringList({" 1", " 2", " 3", " 4", " 5"}));
    }

    void copyPasteCutAndDelete()
    {
        Window w;
        w.Tree()->setFocus();
        // Copying from the tree puts all five tests on the clipboard: a title line and five test
        // lines joined by line breaks, with none after the last, hence five '\n'.
        w.Tree()->Run(CQX50TreeView::Copy);
        const QString text = QApplication::clipboard()->text();
        QVERIFY(text.startsWith(Utf8(TestsTitleLine()) + u'\n'));
        QCOMPARE(text.count(u'\n'), 5);

        // Paste needs no selected row.
        w.SelectRows({0});
        // Paste is disabled with a row selected and enabled once none is.
        QVERIFY(!w.List()->IsEnabled(CQX50ListView::Paste));
        w.List()->clearSelection();
        QVERIFY(w.List()->IsEnabled(CQX50ListView::Paste));
        w.List()->Run(CQX50ListView::Paste);
        // Each paste appends the five copied tests: 5 + 5 + 5 = 15.
        w.List()->Run(CQX50ListView::Paste);
        QCOMPARE(w.Object(0).GetTestCount(), std::size_t(15));
        QVERIFY(w.document.IsModified());
        QCOMPARE(w.Tree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Object  n°1 (15 tests)"));

        // Cut: the tests leave the object only once they are on the clipboard.
        w.SelectRows({1, 3});
        // The tests at rows 1 and 3 are kept before the cut, to compare with what the clipboard
        // then holds; 15 - 2 = 13 remain.
        const CTest second = w.Object(0).GetTests()[1], fourth = w.Object(0).GetTests()[3];
        w.List()->Run(CQX50ListView::Cut);
        QCOMPARE(w.Object(0).GetTestCount(), std::size_t(13));
        std::vector<CTest> onClipboard;
        QString error;
        QVERIFY(TestsFromClipboard(onClipboard, error));
        QVERIFY(onClipboard == std::vector<CTest>({second, fourth}));

        // Delete in the list asks first.
        w.SelectRows({0});
        // Answering No to the confirmation, which is message 206, leaves all 13 tests.
        w.user.answers = {QMessageBox::No};
        w.List()->Run(CQX50ListView::Delete);
        QCOMPARE(w.Object(0).GetTestCount(), std::size_t(13));
        QCOMPARE(w.user.messages.back().id, 206);

        // Delete from the tree keeps the object with no tests.
        w.user.answers = {QMessageBox::Yes};
        w.Tree()->Run(CQX50TreeView::Delete);
        QCOMPARE(w.document.Doc().GetObjects().size(), std::size_t(2));
        QCOMPARE(w.Object(0).GetTestCount(), std::size_t(0));
        QCOMPARE(w.Tree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Object  n°1 (0 tests)"));
        QCOMPARE(RowCount(w.List()), 0);

        // A new object is appended after the existing ones.
        w.Tree()->Run(CQX50TreeView::NewObject);
        QCOMPARE(w.document.Doc().GetObjects().back().GetName(), std::string("New Object"));
    }

    void contextMenusFollowTheEnablingRules()
    {
        Window w;
        // Clearing the clipboard first keeps Paste disabled until something is copied.
        QApplication::clipboard()->clear();
        // Maps each non-separator action's command id to whether it is enabled, then deletes the
        // menu, which the caller owns.
        auto enabled = [](QMenu *menu) {
            std::map<int, bool> state;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    state[a->data().toInt()] = a->isEnabled();
            delete menu;
            return state;
        };
        // The right-click lands on the "Empty" object: Cut, Copy and Delete are still offered for
        // an object without tests, and the click selects it.
        const QRect object = w.Tree()->visualItemRect(w.Tree()->topLevelItem(0)->child(1));
        auto tree = enabled(w.Tree()->ContextMenu(object.center()));
        QVERIFY(tree[CQX50TreeView::Cut] && tree[CQX50TreeView::Copy] &&
                tree[CQX50TreeView::Delete]);
        QVERIFY(!tree[CQX50TreeView::Paste]);
        QVERIFY(tree[CQX50TreeView::NewObject]);
        QCOMPARE(w.Tree()->SelectedObject(), std::optional<std::size_t>(1));
        // On the root or below the last object there is no object to act on.
        const QRect root = w.Tree()->visualItemRect(w.Tree()->topLevelItem(0));
        // Right-clicks on the root and just above the bottom of the viewport find no object: only
        // New Object stays enabled, and the selection is kept.
        for (const QPoint &at :
             {root.center(), QPoint(root.center().x(), w.Tree()->viewport()->height() - 2)}) {
            tree = enabled(w.Tree()->ContextMenu(at));
            QVERIFY(!tree[CQX50TreeView::Cut] && !tree[CQX50TreeView::Copy] &&
                    !tree[CQX50TreeView::Delete]);
            QVERIFY(tree[CQX50TreeView::NewObject]);
        }
        QTRY_COMPARE(w.Tree()->SelectedObject(), std::optional<std::size_t>(1));

        w.Tree()->setCurrentItem(w.Tree()->topLevelItem(0)->child(0));
        // With two rows selected, Comment is disabled; with one row it is enabled, as
        // commentKeepsAtMost128Characters shows.
        w.SelectRows({0, 1});
        auto list = enabled(w.List()->ContextMenu());
        QVERIFY(list[CQX50ListView::Copy] && list[CQX50ListView::Cut] &&
                list[CQX50ListView::Delete]);
        QVERIFY(!list[CQX50ListView::Comment] && !list[CQX50ListView::Paste]);
        // Copying puts tests on the clipboard, so Paste turns on in the list with no row selected
        // and in the tree's menu.
        w.List()->Run(CQX50ListView::Copy);
        w.List()->clearSelection();
        list = enabled(w.List()->ContextMenu());
        QVERIFY(!list[CQX50ListView::Copy] && !list[CQX50ListView::Comment] &&
                list[CQX50ListView::Paste]);
        tree = enabled(w.Tree()->ContextMenu(object.center()));
        QVERIFY(tree[CQX50TreeView::Paste]);

        // The keyboard moves through the rows of an object that has some.
        w.Tree()->SelectObject(0);
        QCOMPARE(RowCount(w.List()), 5);
        w.List()->setFocus();
        // A current index is set first, so Down has a row to move from.
        w.List()->setCurrentIndex(w.List()->model()->index(0, 0));
        QTest::keyClick(w.List(), Qt::Key_Down);
        QCOMPARE(w.List()->currentIndex().row(), 1);
    }

    void aDamagedClipboardBlockChangesNothing()
    {
        Window w;
        std::string block = QX50RecordsPayload({w.Object(0).GetTests()[0]});
        block[0] = 5;  // five records announced, one present
        // The clipboard takes ownership of the QMimeData.
        auto *data = new QMimeData;
        data->setData(ClipboardFormatQX50(), QByteArray(block.data(), qsizetype(block.size())));
        QApplication::clipboard()->setMimeData(data);
        w.List()->clearSelection();
        w.List()->Run(CQX50ListView::Paste);
        // The bad block is refused whole: five tests, no modification flag and one message.
        QCOMPARE(w.Object(0).GetTestCount(), std::size_t(5));
        QVERIFY(!w.document.IsModified());
        QCOMPARE(w.user.messages.size(), std::size_t(1));
        QVERIFY(w.user.messages[0].text.startsWith(QStringLiteral("Invalide operation.\n")));
        QVERIFY(w.user.messages[0].text.contains(QStringLiteral("damaged")));
    }

    void renamingEditsTheBareName()
    {
        Window w;
        QTreeWidgetItem *item = w.Tree()->topLevelItem(0)->child(0);
        w.Tree()->editItem(item);
        auto *editor = w.Tree()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The editor shows the bare name, without the test count of the label.
        QCOMPARE(editor->text(), QStringLiteral("Object  n°1"));
        editor->setText(QStringLiteral("Busbar é"));
        // Confirmed as a user does it: the rebuild that follows must not pull the editor away
        // from the view while it is still closing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("closeEditor")));
        QTest::keyClick(editor, Qt::Key_Return);
        // The new name is stored as bytes in the document's encoding, and the label is rebuilt
        // from it.
        QTRY_COMPARE(w.Object(0).GetName(), std::string("Busbar \xE9"));
        QCOMPARE(w.Tree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Busbar é (5 tests)"));
        QVERIFY(w.document.IsModified());
        // The renamed object stays selected after the rebuild.
        QCOMPARE(w.Tree()->SelectedObject(), std::optional<std::size_t>(0));
    }

    void commentKeepsAtMost128Characters()
    {
        Window w;
        w.SelectRows({2});
        QVERIFY(w.List()->IsEnabled(CQX50ListView::Comment));
        // The 200 characters set in the dialog are cut to 128 when stored.
        w.user.onDialog = [](QDialog &dialog) {
            static_cast<CDlgCommentaire &>(dialog).Edit()->setText(QString(200, u'c'));
            return Accept(dialog);
        };
        w.List()->Run(CQX50ListView::Comment);
        QCOMPARE(w.Object(0).GetTests()[2].Comment(), std::string(128, 'c'));
        // Column 12 is the Comment column.
        QCOMPARE(w.Column(12)[2], QString(128, u'c'));
        // The selection survives the refresh that follows.
        QCOMPARE(w.List()->SelectedTests(), std::vector<std::size_t>({2}));

        // Text typed into a rejected dialog is not kept.
        w.user.onDialog = [](QDialog &dialog) {
            static_cast<CDlgCommentaire &>(dialog).Edit()->setText(QStringLiteral("not kept"));
            return int(QDialog::Rejected);
        };
        w.List()->Run(CQX50ListView::Comment);
        QCOMPARE(w.Object(0).GetTests()[2].Comment(), std::string(128, 'c'));
    }

    // A test whose measure is an instrument error code is not shown as a pass: its own icon, a
    // count in the tree, and tooltips that say what "Err" means; the document is unchanged.
    void measurementErrorsAreShownApart()
    {
        Window w;
        std::vector<std::uint8_t> bytes;
        // Record numbers come from the bytes already appended at 18 per record, so they run 1, 2,
        // 3; the first and last values are error codes.
        for (const int value : {0xFF07, 4200, 0xFF02}) {
            qxsim::TestRecord r;
            r.number = static_cast<uint8_t>(bytes.size() / 18 + 1);
            r.range = 2;
            r.value = static_cast<uint16_t>(value);
            r.threshold1.active = true;
            r.threshold1.value = 9000;
            const auto record = r.encode();
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        // Appended as object number 3, the third object in the document and in the tree.
        w.document.Doc().AddObjectFromRecords("Errors", 3, bytes.data(), 3);
        const std::vector<CTest> stored = w.Object(2).GetTests();
        QTreeWidgetItem *item = w.Tree()->topLevelItem(0)->child(2);
        QCOMPARE(item->text(0), QStringLiteral("Errors (3 tests, 2 errors)"));
        QCOMPARE(item->icon(0).cacheKey(), MeasurementErrorIcon().cacheKey());
        QVERIFY(item->toolTip(0).startsWith(QStringLiteral("2 of the 3 tests")));
        // Then the object's statistics: the one measure, 4.200 on a milliohm range.
        QVERIFY2(item->toolTip(0).contains(QStringLiteral("Tests: 3, measured: 1, errors: 2\n"
                                                          "Threshold 1 crossed: 0, threshold 2 "
                                                          "crossed: 0\nMinimum: 4.2 mOhm\n")),
                 qPrintable(item->toolTip(0)));
        QCOMPARE(w.Tree()->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("Object  n°1 (5 tests)"));
        QVERIFY(w.Tree()->topLevelItem(0)->child(0)->toolTip(0).startsWith(
            QStringLiteral("Tests: 5, measured: 5, errors: 0\n")));

        w.Tree()->SelectObject(2);
        // The error values are shown as Err with their low byte: 0xFF07 as Err7 and 0xFF02 as
        // Err2.
        QCOMPARE(w.Column(2)[0], QStringLiteral("Err7"));
        QCOMPARE(w.Column(2)[2], QStringLiteral("Err2"));
        const auto icon = [&w](int row) {
            return Cell(w.List(), row, 0, Qt::DecorationRole).value<QIcon>().cacheKey();
        };
        const auto tip = [&w](int row, int column) {
            return Cell(w.List(), row, column, Qt::ToolTipRole).toString();
        };
        // Row 0 holds an error and row 1 the plain measure 4200.
        const int failed = 0, passed = 1;
        // The error test and the plain one have the same alarm state, so the different icon comes
        // from the error code alone.
        QCOMPARE(stored[0].AlarmState(), stored[1].AlarmState());
        QCOMPARE(icon(failed), MeasurementErrorIcon().cacheKey());
        QCOMPARE(icon(passed), AlarmStateIcon(3).cacheKey());
        QVERIFY(icon(failed) != icon(passed));
        QVERIFY(tip(failed, 0).startsWith(QStringLiteral("Measurement error 7:")));
        QCOMPARE(tip(failed, 2), tip(failed, 0));
        QCOMPARE(tip(passed, 0), QStringLiteral("No threshold crossed"));
        // A plain measure has no tooltip; an error measure repeats the icon's explanation.
        QVERIFY(tip(passed, 2).isEmpty());
        QVERIFY(tip(2, 2).startsWith(QStringLiteral("Measurement error 2:")));
        // Showing the errors leaves the stored tests unchanged.
        QVERIFY(w.Object(2).GetTests() == stored);
        Screenshot(w.frame, QStringLiteral("measurement-errors"));
    }

    // Under the list: the chosen object's figures and the whole document's, following the tree.
    void statisticsUnderTheList()
    {
        Window w;
        // The panel is found by its object name, "statistics".
        QTreeWidget *panel = w.frame->findChild<QTreeWidget *>(QStringLiteral("statistics"));
        QVERIFY(panel);
        const auto row = [panel](int r) {
            QStringList cells;
            for (int c = 0; c < panel->columnCount(); ++c)
                cells << panel->topLevelItem(r)->text(c);
            return cells;
        };
        // 3, 12, 0.5, 7 and 12 mOhm; threshold 1 crossed by the second test.
        const QStringList first{"Object  n°1", "5", "5", "0", "1", "0", "0.5", "12", "6.9",
                                "5.20096", "11.5", "mOhm"};
        QCOMPARE(row(0), first);
        // Object 2 is empty, so the whole-document row repeats object 1's figures under its own
        // label.
        QCOMPARE(row(1).mid(1), first.mid(1));
        QCOMPARE(row(1)[0], QStringLiteral("Whole document"));

        w.Tree()->SelectObject(1);
        // An empty object shows zero counts and blank figures.
        QCOMPARE(row(0), (QStringList{"Empty", "0", "0", "0", "0", "0", "", "", "", "", "", ""}));
        QCOMPARE(row(1).mid(1), first.mid(1));
        Screenshot(w.frame, QStringLiteral("statistics-panel"));
    }

    // A new window sizes its columns as it lays itself out: it still paints its list once, and
    // a column the user widens later is painted and scrolled to at once.
    void aNewWindowPaintsItsListOnce()
    {
        StandAloneServices services;
        CQX50Document document(services);
        // The forty-character name is used below to check that the tree column fits its longest
        // label.
        document.Doc().AddObject(std::string(40, 'W'));
        QMainWindow main;
        auto *area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(900, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Counting starts once the main window is exposed, so only the frame's own paints are
        // counted.
        PaintCounter listPaints(IsTestListArea);
        auto *frame = new CQX50Frame(&document);
        area->addSubWindow(frame);
        frame->show();
        QTRY_COMPARE(listPaints.count, 1);
        // After 100 ms the count must still be one: no late repaint follows the layout.
        QTest::qWait(100);
        QCOMPARE(listPaints.count, 1);
        // The tree fits its longest label.
        QVERIFY(frame->Tree()->columnWidth(0) >=
                frame->Tree()->fontMetrics().horizontalAdvance(std::string(40, 'W').c_str()));

        QScrollBar *across = frame->List()->horizontalScrollBar();
        const int range = across->maximum();
        // Widening column 2 by 300 raises the scroll bar maximum by the same 300 and repaints the
        // list once more.
        frame->List()->setColumnWidth(2, frame->List()->columnWidth(2) + 300);
        QCOMPARE(across->maximum(), range + 300);
        QTRY_COMPARE(listPaints.count, 2);
    }

    // Typed or pasted, a character the file cannot hold never reaches the document as "?": the
    // field refuses it and says why.
    void charactersADocumentCannotHoldAreRefused()
    {
        Window w;
        w.SelectRows({1});
        QString tip;
        w.user.onDialog = [&tip](QDialog &dialog) {
            QLineEdit *edit = static_cast<CDlgCommentaire &>(dialog).Edit();
            edit->clear();
            // Typing "Ω" is refused with a tooltip; the other characters go in, the euro sign
            // included as a single byte.
            Type(edit, QStringLiteral("5 mΩ shunt €"));
            tip = QToolTip::text();
            // The pasted text holds unstorable characters, and none of it reaches the comment, as
            // the stored value shows.
            QApplication::clipboard()->setText(QStringLiteral("→ 3 µΩ"));
            edit->paste();
            return Accept(dialog);
        };
        w.List()->Run(CQX50ListView::Comment);
        QVERIFY2(tip.contains(QStringLiteral("\"Ω\" cannot be stored")), qPrintable(tip));
        QCOMPARE(w.Object(0).GetTests()[1].Comment(), std::string("5 m shunt \x80"));

        QTreeWidgetItem *item = w.Tree()->topLevelItem(0)->child(1);
        w.Tree()->editItem(item);
        auto *editor = w.Tree()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        // Typing over the selection replaces the name, and the refused first character leaves
        // "mega".
        Type(editor, QStringLiteral("Ωmega"));
        QVERIFY(QToolTip::text().contains(QStringLiteral("Ω")));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(w.Object(1).GetName(), std::string("mega"));
        // Each unstorable character is reported once, in order of first appearance; "é" and "€"
        // can be stored.
        QCOMPARE(UnstorableCharacters(QStringLiteral("aΩb→Ωé€")), QStringLiteral("Ω→"));
    }

    void aFileWithAnInvalidTypeWarnsOnceWhenOpened()
    {
        QX50Run run(qxsim::Memory{});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.d50"));
        {
            CQX50Doc doc;
            std::vector<std::uint8_t> bytes;
            for (int t = 0; t < 3; ++t) {
                qxsim::TestRecord r;
                r.number = static_cast<uint8_t>(t + 1);
                r.range = 2;
                r.mode = 0;  // no instrument writes this type
                const auto record = r.encode();
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
            doc.AddObjectFromRecords("Line", 1, bytes.data(), 3);
            std::string why;
            QVERIFY(doc.SaveFile(path.toStdString(), why));
        }
        QVERIFY(run.app.DocManager().OpenDocumentFile(path, *run.app.MainFrame()));
        // Three tests with the same bad type give exactly one message, id 141.
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        QCOMPARE(run.user.messages[0].id, 141);
        QCOMPARE(run.user.messages[0].text, QStringLiteral("Measurment type error!"));
    }

    // Closed and started again, the program brings back the main window, the tree's width, the
    // column widths and the sorting; file dialogs open where the last file was chosen.
    void layoutIsRememberedFromOneRunToTheNext()
    {
        TempSettings store;
        store.Set(QStringLiteral("Preferences/Instrument"), 0);
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        FakeUser user;
        QTemporaryDir dir;
        // Builds the program, starts it with no arguments, opens a new document and returns its
        // frame, or null if the active subwindow is not a QX50 frame.
        const auto start = [](CKelvane &app) {
            ComposeProgram(app);
            app.InitInstance({});
            app.DocManager().OnFileNew(*app.MainFrame());
            auto *frame = qobject_cast<CQX50Frame *>(app.MainFrame()->MdiArea()->activeSubWindow());
            return frame;
        };
        QRect geometry;
        QString firstFolder;
        {
            CKelvane app;
            CQX50Frame *window = start(app);
            QVERIFY(window);
            app.MainFrame()->setGeometry(QRect(70, 60, 1010, 690));
            // The geometry is applied asynchronously, so QTRY_ waits before it is kept.
            QTRY_COMPARE(app.MainFrame()->geometry(), QRect(70, 60, 1010, 690));
            geometry = app.MainFrame()->geometry();
            window->List()->setColumnWidth(2, 141);
            window->List()->setColumnWidth(9, 97);
            window->Splitter()->setSizes({233, 500});
            // QSplitter::setSizes does not emit splitterMoved, so the signal is sent by hand as a
            // drag would send it.
            emit window->Splitter()->splitterMoved(233, 1);
            // The first click on a column sorts descending and the second ascending, which is the
            // state that must come back.
            window->List()->SortByColumn(1);
            window->List()->SortByColumn(1);
            QCOMPARE(window->List()->header()->sortIndicatorSection(), 1);
            QCOMPARE(window->List()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
            QVERIFY(window->List()->header()->isSortIndicatorShown());

            user.onDialog = [&](QDialog &dialog) {
                auto *files = qobject_cast<QFileDialog *>(&dialog);
                if (!files)
                    return int(QDialog::Rejected);
                firstFolder = files->directory().absolutePath();
                files->selectFile(dir.filePath(QStringLiteral("kept.d50")));
                return Accept(dialog);
            };
            // An empty file name makes the save ask for one; the handler notes the folder offered
            // and picks kept.d50.
            QVERIFY(window->Document()->DoSave(window, QString()));
            app.MainFrame()->MdiArea()->closeAllSubWindows();
            QVERIFY(app.MainFrame()->close());
        }
        // The first time: the user's documents folder, or the home folder where there is none.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(firstFolder,
                 QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).absolutePath());
        {
            CKelvane app;
            CQX50Frame *window = start(app);
            QVERIFY(window);
            // The second run must restore the geometry, the two column widths, the splitter
            // position and the sort exactly.
            QCOMPARE(app.MainFrame()->geometry(), geometry);
            QCOMPARE(window->List()->columnWidth(2), 141);
            QCOMPARE(window->List()->columnWidth(9), 97);
            QCOMPARE(window->Splitter()->sizes().value(0), 233);
            QVERIFY(window->List()->header()->isSortIndicatorShown());
            QCOMPARE(window->List()->header()->sortIndicatorSection(), 1);
            QCOMPARE(window->List()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
            QString folder;
            user.onDialog = [&folder](QDialog &dialog) {
                if (auto *files = qobject_cast<QFileDialog *>(&dialog))
                    folder = files->directory().absolutePath();
                return int(QDialog::Rejected);
            };
            app.MainFrame()->Action(ID_FILE_OPEN)->trigger();
            // The open dialog starts in the folder where kept.d50 was chosen.
            QCOMPARE(folder, QDir(dir.path()).absolutePath());
            // The maximized state is stored when the program closes, and the third run starts
            // maximized.
            app.MainFrame()->showMaximized();
            QTRY_VERIFY(app.MainFrame()->isMaximized());
            app.MainFrame()->MdiArea()->closeAllSubWindows();
            QVERIFY(app.MainFrame()->close());
        }
        CKelvane app;
        start(app);
        QVERIFY(app.MainFrame()->isMaximized());
    }

    void documentsThroughTheProgram()
    {
        QX50Run run(qxsim::Memory{});
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("damaged.d50"));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A 23-byte file that the loader must refuse.
            file.write(QByteArray("\x14ZARN,KELVANE,0,B.05\n\x09\x00", 23));
        }
        QVERIFY(!run.app.DocManager().OpenDocumentFile(damaged, *run.app.MainFrame()));
        QVERIFY(run.Frames().empty());
        QCOMPARE(run.user.messages.size(), std::size_t(1));
        // Said plainly, with the technical detail behind "Show Details...".
        QCOMPARE(
            run.user.messages[0].text,
            QStringLiteral(
                "\"damaged.d50\" cannot be opened: it is not a QX50 document, or it is damaged."));
        // The details begin with the full path and a colon.
        QVERIFY2(run.user.messages[0].details.startsWith(damaged + u':'),
                 qPrintable(run.user.messages[0].details));

        // New, then Save As, reopen and export through the menu commands.
        auto *document =
            static_cast<CQX50Document *>(run.app.DocManager().OnFileNew(*run.app.MainFrame()));
        QVERIFY(document);
        QCOMPARE(document->Doc().GetObjects()[0].GetName(), std::string("New Object"));
        document->Doc().RenameObject(0, "Line 1");
        const QString saved = dir.filePath(QStringLiteral("campaign.d50"));
        const QString exported = dir.filePath(QStringLiteral("campaign.txt"));
        run.user.onDialog = [&](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            if (!files)
                return int(QDialog::Rejected);
            files->selectFile(files->windowTitle() == QStringLiteral("Export") ? exported : saved);
            return Accept(dialog);
        };
        // This action writes the file through the Save As dialog once it is enabled, and the
        // document is then unmodified.
        QTRY_VERIFY(run.app.MainFrame()->Action(57604)->isEnabled());
        run.app.MainFrame()->Action(57604)->trigger();
        QVERIFY(QFile::exists(saved));
        QVERIFY(!document->IsModified());
        run.app.MainFrame()->Action(32784)->trigger();
        QFile text(exported);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QCOMPARE(text.readAll().split('\n').value(2),
                 QByteArray());  // title, column titles, no tests
        // This action closes the window, so the file is reopened from disk.
        run.app.MainFrame()->Action(57602)->trigger();
        QTRY_VERIFY(run.Frames().empty());

        auto *reopened = static_cast<CQX50Document *>(
            run.app.DocManager().OpenDocumentFile(saved, *run.app.MainFrame()));
        QVERIFY(reopened);
        QCOMPARE(reopened->Doc().GetObjects()[0].GetName(), std::string("Line 1"));
        Screenshot(run.app.MainFrame(), QStringLiteral("document-window"));
    }
};

QTEST_MAIN(TestQX50UiViews)
#include "test_qx50ui_views.moc"
