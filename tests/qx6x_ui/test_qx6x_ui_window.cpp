// SPDX-License-Identifier: GPL-3.0-or-later
// The family window: tree and list, the enabling of its commands, editing, and the faults
// it must not have (cutting the root, stale items, renames and pastes into itself).
#include "qx6x_ui_fixture.h"

#include "framework/clipboard_formats.h"
#include "framework/commands.h"
#include "framework/doc_manager.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x.h"
#include "qx6x/rep.h"
#include "qx6x/ui/config_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

using F = CQX6xFrame;
using Layout = CQX6xListView::Layout;

namespace {

QStringList Column(const QAbstractItemView *list, int column)
{
    QStringList texts;
    for (int i = 0; i < RowCount(list); ++i)
        texts << CellText(list, i, column);
    return texts;
}

QStringList ChildNames(const QTreeWidgetItem *item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

std::unique_ptr<CBurst> SmallBurst()
{
    auto burst = std::make_unique<CBurst>();
    burst->name = "B_01";
    burst->measType = 2;
    burst->measDelay = 0.5;
    burst->SetMeasurements({0.012345, 2.5}, {2, 1}, {4, 1});
    return burst;
}

}  // namespace

class QX6xWindowTest : public QObject {
    Q_OBJECT
private slots:
    void newDocumentShowsRootAndEnablesByTable();
    void listLayoutsFollowTheTree();
    void editingNamesAndMarksModified();
    void deleteAsksByKindAndForSeveralRows();
    void cutOfTheRootIsRefusedAndLeavesNoStaleItem();
    void pasteIntoItselfIsACopy();
    void doubleClicksOpenSheetPagesAndSelect();
    void contextMenusHoldTheirEntries();
    void savesAndReopensTheDocument();
    void printsTheSelectedDescription();
    void deleteAndF2FromTheKeyboard();
    void keysMoveThroughTheRowsAsInATreeList();
    void choosingInTheTreePaintsTheListOnce();
    void layoutIsRememberedFromOneRunToTheNext();
};

void QX6xWindowTest::newDocumentShowsRootAndEnablesByTable()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    QVERIFY(frame);
    QCOMPARE(frame->Tree()->topLevelItem(0)->text(0), QStringLiteral("Folders Root"));
    QCOMPARE(frame->Splitter()->count(), 2);
    QCOMPARE(run.app.MainFrame()->CurrentToolbar(), 129);
    QVERIFY(!frame->windowTitle().endsWith(QStringLiteral(" *")));

    // Root selected, port closed.
    QVERIFY(frame->Tree()->IsRootSelected());
    struct Row {
        int id;
        bool enabled;
    };
    const Row rootClosed[] = {
        {F::ID_RENAME, true},
        {ID_EDIT_CUT, false},
        {ID_EDIT_COPY, true},
        {F::ID_EDIT_DELETE, false},
        {F::ID_NEW_FOLDER, true},
        {F::ID_NEW_CONFIGURATION, true},
        {F::ID_EDIT_CONFIGURATION, false},
        {F::ID_SEND_PROGRAMMING, false},
        {F::ID_READ_PROGRAMMING, false},
        {F::ID_GRAPH_VIEW, false},
    };
    for (const Row &row : rootClosed)
        QVERIFY2(frame->IsEnabled(row.id, F::Source::Tree) == row.enabled,
                 qPrintable(QString::number(row.id)));
    // The burst commands wait for the port.
    QVERIFY(frame->IsOffered(F::ID_READ_BURSTS));
    QVERIFY(!frame->IsEnabled(F::ID_READ_BURSTS, F::Source::Tree));
    QVERIFY(!frame->IsEnabled(F::ID_ERASE_BURSTS, F::Source::List));

    // With the port open, a six-memory type may send from anywhere; a single-memory type only
    // with a configuration selected.
    QCOMPARE(run.Connect(), 0);
    QVERIFY(frame->IsEnabled(F::ID_READ_BURSTS, F::Source::Tree));
    QVERIFY(frame->IsEnabled(F::ID_ERASE_BURSTS, F::Source::List));
    QVERIFY(frame->IsEnabled(F::ID_SEND_PROGRAMMING, F::Source::Tree));
    QVERIFY(frame->IsEnabled(F::ID_READ_PROGRAMMING, F::Source::Tree));
    run.app.m_nInstrument = kQX61;
    QVERIFY(!frame->IsEnabled(F::ID_SEND_PROGRAMMING, F::Source::Tree));
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    SelectRows(frame->List(), {0});
    QVERIFY(frame->IsEnabled(F::ID_SEND_PROGRAMMING, F::Source::List));
    QVERIFY(frame->IsEnabled(F::ID_EDIT_CONFIGURATION, F::Source::List));
    QVERIFY(!frame->IsEnabled(F::ID_EDIT_CONFIGURATION, F::Source::Tree));
    frame->Tree()->SelectElement(frame->Document()->Doc().Root().GetAt(0));
    QVERIFY(frame->IsEnabled(F::ID_EDIT_CONFIGURATION, F::Source::Tree));
    QVERIFY(frame->IsEnabled(ID_EDIT_CUT, F::Source::Tree));
    QVERIFY(frame->IsEnabled(F::ID_EDIT_DELETE, F::Source::Tree));
    // Copy in the list only while it shows a folder's elements.
    QCOMPARE(frame->List()->CurrentLayout(), Layout::ConfigurationParameters);
    QVERIFY(!frame->IsEnabled(ID_EDIT_COPY, F::Source::List));

    // Paste follows the clipboard; the graph follows the bursts of the current folder.
    QApplication::clipboard()->clear();
    QVERIFY(!frame->IsEnabled(ID_EDIT_PASTE, F::Source::Tree));
    frame->Run(ID_EDIT_COPY, F::Source::Tree);
    QVERIFY(frame->IsEnabled(ID_EDIT_PASTE, F::Source::Tree));
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Configuration\tCnf1")));
}

void QX6xWindowTest::listLayoutsFollowTheTree()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CQX6xDocument *document = frame->Document();
    CRep &root = document->Doc().Root();
    document->Doc().NewFolder(root);
    document->Doc().NewConfiguration(root);
    root.Add(SmallBurst());
    document->Changed();

    // The root: name, type, date, description and a burst's figures, one row per element in the
    // folder's order.
    CQX6xListView *list = frame->List();
    QCOMPARE(list->CurrentLayout(), Layout::FolderContents);
    QCOMPARE(list->model()->columnCount(), 10);
    QCOMPARE(Column(list, 0), QStringList({"New folder", "Cnf1", "B_01"}));
    QCOMPARE(Column(list, 1), QStringList({"Folder", "Configuration", "Burst"}));
    QVERIFY(!CellText(list, 1, 2).isEmpty());
    QVERIFY(CellText(list, 1, 3).startsWith(QStringLiteral("Current :  100 uA")));
    QCOMPARE(root.CountBursts(), 1);
    // 12.345 mOhm and 2.5 Ohm, in the burst's display unit; the instrument's figures (0) differ.
    QCOMPARE(CellText(list, 2, 4), QStringLiteral("2"));
    QCOMPARE(CellText(list, 2, 5), QStringLiteral("12.345 mOhm"));
    QCOMPARE(CellText(list, 2, 6), QStringLiteral("2500 mOhm"));
    // 1256.1725 mOhm: its last shown digit lies on a tie, which the binary value breaks.
    QVERIFY(CellText(list, 2, 7).startsWith(QStringLiteral("1256.17")));
    QCOMPARE(CellText(list, 2, 9), QStringLiteral("2487.66 mOhm"));
    QVERIFY(!Cell(list, 2, 5, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!Cell(list, 2, 7, Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(CellText(list, 1, 4).isEmpty());
    Screenshot(frame, QStringLiteral("window-folders"));
    Screenshot(run.app.MainFrame(), QStringLiteral("main-window"));

    // Sorting by name, then back the other way.
    list->header()->sectionClicked(0);
    QCOMPARE(Column(list, 0), QStringList({"B_01", "Cnf1", "New folder"}));
    list->header()->sectionClicked(0);
    QCOMPARE(Column(list, 0), QStringList({"New folder", "Cnf1", "B_01"}));

    // A configuration: its parameters, with the special function on a QX62.
    frame->Tree()->SelectElement(root.GetAt(1));
    QCOMPARE(list->CurrentLayout(), Layout::ConfigurationParameters);
    QCOMPARE(list->model()->columnCount(), 2);
    QCOMPARE(list->columnWidth(0), 200);
    const QStringList labels = Column(list, 0);
    QCOMPARE(labels.size(), 16);
    QCOMPARE(labels.front(), QStringLiteral("Name:"));
    QCOMPARE(CellText(list, 0, 1), QStringLiteral("Cnf1"));
    QCOMPARE(labels[1], QStringLiteral("Current:"));
    QCOMPARE(labels[14], QStringLiteral("Rt Memory:"));
    QCOMPARE(labels[15], QStringLiteral("Special function:"));
    Screenshot(frame, QStringLiteral("window-configuration"));
    run.app.m_nInstrument = kQX63;
    document->Doc().UpdateAllViews();
    QCOMPARE(RowCount(list), 15);

    // A burst: its header, then each measurement with its time.
    frame->Tree()->SelectElement(root.GetAt(2));
    QCOMPARE(list->CurrentLayout(), Layout::BurstMeasurements);
    const QStringList burstLabels = Column(list, 0);
    QCOMPARE(burstLabels.mid(0, 6), QStringList({"Name:", "", "Measurements Cycle:", "Current:",
                                                 "Measurements type:", "Ambiant Température:"}));
    QCOMPARE(burstLabels[burstLabels.size() - 3], QStringLiteral("Measurements List:"));
    // The statistics block stands before the list, each figure beside the instrument's.
    const qsizetype block = burstLabels.indexOf(QStringLiteral("Statistics:"));
    QVERIFY(block > 0);
    QCOMPARE(burstLabels.mid(block + 1, 6),
             QStringList({"Counted:", "Minimum:", "Maximum:", "Mean:", "Standard deviation:",
                          "Span:"}));
    QCOMPARE(CellText(list, static_cast<int>(block) + 2, 1),
             QStringLiteral("12.345 mOhm   instrument: 0 Ohm  \u2260"));
    QCOMPARE(CellText(list, static_cast<int>(block) + 5, 1),
             QStringLiteral("1759.04 mOhm"));  // (2500 - 12.345) / sqrt(2)
    QCOMPARE(burstLabels.back(), QStringLiteral("     0.5 s"));
    QCOMPARE(CellText(list, RowCount(list) - 2, 1),
             QStringLiteral(" 12.3450 mOhm"));
    Screenshot(frame, QStringLiteral("window-burst"));

    // The current folder: the selection's nearest folder, the root when nothing is selected.
    QCOMPARE(frame->CurrentFolder(), &root);
    frame->Tree()->setCurrentItem(nullptr);
    QCOMPARE(list->CurrentLayout(), Layout::FolderContents);
    QCOMPARE(RowCount(list), 3);
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    QCOMPARE(root.GetCount(), std::size_t(4));
}

void QX6xWindowTest::editingNamesAndMarksModified()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CQX6xDocument *document = frame->Document();
    CRep &root = document->Doc().Root();
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    QCOMPARE(ChildNames(frame->Tree()->topLevelItem(0)),
             QStringList({"Cnf1", "Cnf2", "New folder", "New folder-1"}));
    QVERIFY(document->IsModified());
    QVERIFY(frame->windowTitle().endsWith(QStringLiteral(" *")));

    // A rename marks the document modified, and names need not be unique.
    document->SetModifiedFlag(false);
    document->Doc().SetModifiedFlag(false);
    QVERIFY(!frame->windowTitle().endsWith(QStringLiteral(" *")));
    QTreeWidgetItem *cnf2 = frame->Tree()->topLevelItem(0)->child(1);
    frame->Tree()->setFocus();
    frame->Tree()->setCurrentItem(cnf2);
    frame->Run(F::ID_RENAME, F::Source::Tree);
    auto *editor = frame->Tree()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Cnf1"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(root.GetAt(1)->name, std::string("Cnf1"));
    QCOMPARE(cnf2->text(0), QStringLiteral("Cnf1"));
    QVERIFY(document->IsModified());
    QVERIFY(frame->windowTitle().endsWith(QStringLiteral(" *")));

    // New elements go into the selected folder, whose item shows them.
    frame->Tree()->SelectElement(root.GetAt(2));
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::List);
    QCOMPARE(ChildNames(frame->Tree()->topLevelItem(0)->child(2)), QStringList({"Cnf1"}));
    QCOMPARE(Column(frame->List(), 0), QStringList({"Cnf1"}));
}

void QX6xWindowTest::deleteAsksByKindAndForSeveralRows()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CRep &root = frame->Document()->Doc().Root();
    for (int i = 0; i < 3; ++i)
        frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);

    // No keeps everything; the question names the kind and the element, No by default.
    SelectRows(frame->List(), {3});
    frame->Run(F::ID_EDIT_DELETE, F::Source::List);
    QCOMPARE(run.user.messages.back().text,
             QStringLiteral("Please confirm that you want to delete folder \"New folder\""));
    QCOMPARE(run.user.messages.back().defaultButton, QMessageBox::No);
    QCOMPARE(root.GetCount(), std::size_t(4));

    SelectRows(frame->List(), {0, 2});
    run.user.answers = {QMessageBox::Yes};
    frame->Run(F::ID_EDIT_DELETE, F::Source::List);
    QCOMPARE(run.user.messages.back().text,
             QStringLiteral("Please confirm that you want to delete these 2 elements"));
    QCOMPARE(Column(frame->List(), 0), QStringList({"Cnf2", "New folder"}));
    QCOMPARE(ChildNames(frame->Tree()->topLevelItem(0)), QStringList({"Cnf2", "New folder"}));

    // From the tree: the selected element, by its kind.
    frame->Tree()->SelectElement(root.GetAt(0));
    run.user.answers = {QMessageBox::Yes};
    frame->Run(F::ID_EDIT_DELETE, F::Source::Tree);
    QCOMPARE(run.user.messages.back().text,
             QStringLiteral("Please confirm that you want to delete configuration \"Cnf2\""));
    QCOMPARE(ChildNames(frame->Tree()->topLevelItem(0)), QStringList({"New folder"}));
    // The selection moved to the folder, where a new configuration now goes.
    QCOMPARE(frame->CurrentFolder(), root.GetAt(0));
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    QCOMPARE(static_cast<CRep *>(root.GetAt(0))->GetAt(0)->name, std::string("Cnf1"));
}

void QX6xWindowTest::cutOfTheRootIsRefusedAndLeavesNoStaleItem()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CQX6xDocument *document = frame->Document();
    CRep &root = document->Doc().Root();
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    auto *folder = static_cast<CRep *>(root.GetAt(0));
    frame->Tree()->SelectElement(folder);
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    frame->Tree()->SelectElement(folder->GetAt(0));
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);

    // The root can be neither cut nor deleted, from the tree or from an empty list selection.
    frame->Tree()->SelectElement(&root);
    QVERIFY(!frame->IsEnabled(ID_EDIT_CUT, F::Source::Tree));
    frame->List()->clearSelection();
    QVERIFY(!frame->IsEnabled(ID_EDIT_CUT, F::Source::List));
    frame->Run(ID_EDIT_CUT, F::Source::Tree);
    QCOMPARE(root.GetCount(), std::size_t(1));

    // Cutting the folder above the selected configuration: the tree and list keep nothing of
    // it (sanitizers would catch a read of what went).
    frame->Tree()->SelectElement(folder);
    frame->Run(ID_EDIT_CUT, F::Source::Tree);
    QCOMPARE(root.GetCount(), std::size_t(0));
    QCOMPARE(frame->Tree()->topLevelItem(0)->childCount(), 0);
    QCOMPARE(frame->Tree()->SelectedElement(), static_cast<CObjQX6x *>(&root));
    QCOMPARE(RowCount(frame->List()), 0);
    QVERIFY(document->IsModified());

    // What was cut comes back from the clipboard with its whole content.
    frame->Run(ID_EDIT_PASTE, F::Source::Tree);
    QCOMPARE(root.GetCount(), std::size_t(1));
    QTreeWidgetItem *pasted = frame->Tree()->topLevelItem(0)->child(0);
    QCOMPARE(pasted->text(0), QStringLiteral("New folder"));
    QCOMPARE(ChildNames(pasted), QStringList({"New folder"}));
    QCOMPARE(ChildNames(pasted->child(0)), QStringList({"Cnf1"}));
}

void QX6xWindowTest::pasteIntoItselfIsACopy()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CRep &root = frame->Document()->Doc().Root();
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    auto *folder = static_cast<CRep *>(root.GetAt(0));
    frame->Tree()->SelectElement(folder);
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);

    // The folder pasted into itself holds a copy of what it held, once.
    frame->Run(ID_EDIT_COPY, F::Source::Tree);
    frame->Run(ID_EDIT_PASTE, F::Source::Tree);
    QCOMPARE(folder->GetCount(), std::size_t(2));
    auto *copy = dynamic_cast<CRep *>(folder->GetAt(1));
    QVERIFY(copy);
    QCOMPARE(copy->GetCount(), std::size_t(1));
    QCOMPARE(ChildNames(frame->Tree()->ItemOf(folder)), QStringList({"Cnf1", "New folder"}));
    QCOMPARE(ChildNames(frame->Tree()->ItemOf(copy)), QStringList({"Cnf1"}));

    // A copy pasted into the same folder ends in "-1"; a damaged payload changes nothing.
    frame->Tree()->SelectElement(folder->GetAt(0));
    frame->Run(ID_EDIT_COPY, F::Source::Tree);
    frame->Run(ID_EDIT_PASTE, F::Source::Tree);
    QCOMPARE(folder->GetAt(2)->name, std::string("Cnf1-1"));
    auto *damaged = new QMimeData;
    damaged->setData(ClipboardFormatQX6x(), QByteArray("\x05\0\0\0\xff\xff", 6));
    QApplication::clipboard()->setMimeData(damaged);
    frame->Run(ID_EDIT_PASTE, F::Source::Tree);
    QCOMPARE(folder->GetCount(), std::size_t(3));
    QCOMPARE(run.user.messages.back().icon, QMessageBox::Warning);
}

void QX6xWindowTest::doubleClicksOpenSheetPagesAndSelect()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CRep &root = frame->Document()->Doc().Root();
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);

    // In a folder's list a double click selects the element in the tree.
    CQX6xListView *list = frame->List();
    emit list->doubleClicked(list->model()->index(1, 0));
    QCOMPARE(frame->Tree()->SelectedElement(), root.GetAt(1));

    // In a configuration's list each row opens its page of the sheet.
    std::vector<int> pages;
    run.user.onDialog = [&pages](QDialog &dialog) {
        if (auto *sheet = qobject_cast<CConfigQX6X *>(&dialog))
            pages.push_back(sheet->Tabs()->currentIndex());
        return int(QDialog::Rejected);
    };
    for (int row = 1; row < RowCount(list); ++row)
        emit list->doubleClicked(list->model()->index(row, 1));
    QCOMPARE(pages, (std::vector<int>{0, 0, 1, 1, 2, 2, 4, 4, 4, 4, 3, 3, 3, 3, 4}));
    // Cancelled sheets change nothing.
    QCOMPARE(frame->Document()->Doc().Root().GetAt(1)->GetSummary(), CQX6x().GetSummary());
}

void QX6xWindowTest::contextMenusHoldTheirEntries()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    QMenu tree, list;
    frame->FillContextMenu(tree, F::Source::Tree);
    frame->FillContextMenu(list, F::Source::List);
    QStringList treeTexts, listTexts;
    for (QAction *a : tree.actions())
        if (!a->isSeparator())
            treeTexts << a->text();
    for (QAction *a : list.actions())
        if (!a->isSeparator())
            listTexts << a->text();
    QCOMPARE(treeTexts.front(), QStringLiteral("Rename..."));
    QVERIFY(!listTexts.contains(QStringLiteral("Rename...")));
    QCOMPARE(treeTexts.size(), listTexts.size() + 1);
    QVERIFY(treeTexts.contains(QStringLiteral("Send programming to the instrument...")));
    for (QAction *a : tree.actions())
        if (a->text() == QStringLiteral("&Cut"))
            QVERIFY(!a->isEnabled());  // the root is selected

    // A right click selects the item under the mouse and opens the menu there; from the
    // keyboard the menu opens near the view's top-left corner.
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    CQX6xTreeView *view = frame->Tree();
    QTreeWidgetItem *folder = view->topLevelItem(0)->child(0);
    QPoint shownAt;
    QStringList shown;
    auto closeMenu = [&] {
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shownAt = menu->pos();
                shown.clear();
                for (QAction *a : menu->actions())
                    if (!a->isSeparator() && a->isEnabled())
                        shown << a->text();
                menu->close();
            }
        });
    };
    const QPoint inside = view->visualItemRect(folder).center();
    closeMenu();
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, inside,
                            view->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(view->viewport(), &mouse);
    QCOMPARE(view->currentItem(), folder);
    QVERIFY(shown.contains(QStringLiteral("&Cut")));
    QCOMPARE(shownAt, view->viewport()->mapToGlobal(inside));
    closeMenu();
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(0, 0),
                               view->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(view, &keyboard);
    QCOMPARE(shownAt, view->mapToGlobal(QPoint(5, 5)));
}

void QX6xWindowTest::savesAndReopensTheDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.qx6"));
    {
        QX6xRun run;
        CQX6xFrame *frame = run.Frame();
        frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
        frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
        QVERIFY(frame->Document()->DoSave(frame, path));
        QVERIFY(!frame->Document()->IsModified());
        QVERIFY(!frame->windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(frame->windowTitle(), QStringLiteral("family.qx6"));
    }
    // Named on the command line, the file opens in place of a new document.
    QX6xRun run(kQX62, "QX62", {path});
    CQX6xFrame *opened = run.Frame();
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QStringLiteral("family.qx6"));
    QCOMPARE(ChildNames(opened->Tree()->topLevelItem(0)), QStringList({"New folder", "Cnf1"}));
    QCOMPARE(run.app.MainFrame()->MdiArea()->subWindowList().size(), 1);

    // A change made through the core alone marks the window and is asked about on closing; a
    // save clears the mark of both.
    CQX6xDoc &core = opened->Document()->Doc();
    core.NewFolder(core.Root());
    QVERIFY(opened->Document()->IsModified());
    QCOMPARE(opened->windowTitle(), QStringLiteral("family.qx6 *"));
    const std::size_t shown = run.user.messages.size();
    run.user.answers = {QMessageBox::Cancel};
    QVERIFY(!opened->Document()->SaveModified(opened));
    QCOMPARE(run.user.messages.size(), shown + 1);
    QVERIFY(opened->Document()->DoFileSave(opened));
    QVERIFY(!core.IsModified());
    QCOMPARE(opened->windowTitle(), QStringLiteral("family.qx6"));
    QVERIFY(opened->Document()->SaveModified(opened));
    QCOMPARE(run.user.messages.size(), shown + 1);
}

void QX6xWindowTest::printsTheSelectedDescription()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    frame->Tree()->SelectElement(frame->Document()->Doc().Root().GetAt(0));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    run.app.Printer().setOutputFormat(QPrinter::PdfFormat);
    run.app.Printer().setOutputFileName(pdf);
    run.user.onDialog = [](QDialog &) { return int(QDialog::Accepted); };
    frame->Print(false);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Measurements cycle:")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("QX6x1 - Folders Root - Page 1/1")));
    QVERIFY(!printed.contains(QStringLiteral("Statistics")));

    // A burst prints its statistics only when the box of the print dialog is ticked.
    CRep &root = frame->Document()->Doc().Root();
    CObjQX6x *burst = root.Add(SmallBurst());
    frame->Document()->Changed();
    frame->Tree()->SelectElement(burst);
    const auto printedText = [&] {
        frame->Print(false);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    QVERIFY(!printedText().contains(QStringLiteral("Statistics:")));
    run.user.onDialog = [](QDialog &dialog) {
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("printStatistics"));
        if (!box)
            return int(QDialog::Rejected);
        box->setChecked(true);
        return int(QDialog::Accepted);
    };
    const QString withStatistics = printedText();
    QVERIFY2(withStatistics.contains(QStringLiteral("Statistics:")), qPrintable(withStatistics));
    QVERIFY(withStatistics.contains(QStringLiteral("12.345 mOhm")));
}

void QX6xWindowTest::deleteAndF2FromTheKeyboard()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    frame->Run(F::ID_NEW_CONFIGURATION, F::Source::Tree);
    frame->Run(F::ID_NEW_FOLDER, F::Source::Tree);
    run.app.MainFrame()->show();
    run.app.MainFrame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.app.MainFrame()));

    // Del in the list acts on its selected rows.
    CQX6xListView *list = frame->List();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    SelectRows(list, {1});
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!run.user.messages.empty());
    QCOMPARE(run.user.messages.back().text,
             QStringLiteral("Please confirm that you want to delete folder \"New folder\""));

    // F2 in the tree edits the selected element's name.
    CQX6xTreeView *tree = frame->Tree();
    tree->setFocus();
    tree->SelectElement(frame->Document()->Doc().Root().GetAt(0));
    QTest::keyClick(tree, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // F2 in the list edits the selected row's name there; every command has its hint.
    tree->SelectElement(&frame->Document()->Doc().Root());
    list->setFocus();
    SelectRows(list, {0});
    QTest::keyClick(list, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QCOMPARE(editor->text(), QStringLiteral("Cnf1"));
    QVERIFY(list->isAncestorOf(editor));
    for (int id : {int(F::ID_RENAME), int(F::ID_NEW_FOLDER), int(F::ID_SEND_PROGRAMMING), 57602})
        QVERIFY(!run.app.MainFrame()->Action(id)->statusTip().isEmpty());
}

// The list answers the keys as a tree list does: Home and End reach the first and last rows,
// Shift extends the selection, Ctrl+A takes every row, and Left and Right scroll without
// moving off the selected rows. Its rows are as high as its first.
void QX6xWindowTest::keysMoveThroughTheRowsAsInATreeList()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CRep &root = frame->Document()->Doc().Root();
    auto burst = std::make_unique<CBurst>();
    burst->name = "Long";
    burst->measDelay = 0.5;
    constexpr std::size_t kMeasurements = 400;
    burst->SetMeasurements(std::vector<double>(kMeasurements, 0.0125),
                           std::vector<std::uint8_t>(kMeasurements, 2),
                           std::vector<std::uint8_t>(kMeasurements, 4));
    CBurst *shown = burst.get();
    root.Add(std::move(burst));
    frame->Document()->Changed();
    run.app.MainFrame()->show();
    run.app.MainFrame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.app.MainFrame()));
    frame->Tree()->SelectElement(shown);
    // The window lays the list out before the user's first key.
    QApplication::processEvents();

    CQX6xListView *list = frame->List();
    QCOMPARE(list->CurrentLayout(), Layout::BurstMeasurements);
    const int rows = RowCount(list);
    const auto selected = [list] {
        QList<int> rows;
        for (const QModelIndex &index : list->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentIndex().row(), rows - 1);
    QCOMPARE(selected(), QList<int>({rows - 1}));
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    const QList<int> three = {rows - 3, rows - 2, rows - 1};
    QCOMPARE(selected(), three);
    Screenshot(frame, QStringLiteral("window-burst-selected"));

    list->setColumnWidth(0, list->viewport()->width());
    QScrollBar *bar = list->horizontalScrollBar();
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(list, Qt::Key_Right);
    QVERIFY(bar->value() > 0);
    QCOMPARE(list->currentIndex().row(), rows - 3);
    QCOMPARE(selected(), three);
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(list->currentIndex().row(), rows - 3);
    QCOMPARE(selected(), three);

    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(selected(), QList<int>({0}));
    QTest::keyClick(list, Qt::Key_PageDown, Qt::ShiftModifier);
    const int page = list->currentIndex().row();
    QVERIFY(page > 1);
    QCOMPARE(selected().size(), page + 1);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selected(), QList<int>({page + 1}));
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selected().size(), rows);

    // A burst's first row has no icon, a folder's has: each list has the height of its first.
    const QAbstractItemView *view = list;
    QCOMPARE(list->rowHeight(rows - 1), view->sizeHintForRow(0));
    frame->Tree()->SelectElement(&root);
    QCOMPARE(list->CurrentLayout(), Layout::FolderContents);
    QCOMPARE(list->rowHeight(0), view->sizeHintForRow(0));
}

// Closed and started again, the program gives the family window the tree's width and the
// column widths the user left, a folder's apart from a burst's.
// The list lays itself out and sizes its columns for each element chosen: it still paints
// once, and a column the user widens is painted and scrolled to at once.
void QX6xWindowTest::choosingInTheTreePaintsTheListOnce()
{
    QX6xRun run;
    CQX6xFrame *frame = run.Frame();
    CRep &root = frame->Document()->Doc().Root();
    CObjQX6x *burst = root.Add(SmallBurst());
    frame->Document()->Changed();
    run.app.MainFrame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(run.app.MainFrame()));
    CQX6xListView *list = frame->List();
    PaintCounter listPaints([list](const QObject *o) { return o == list->viewport(); });
    for (CObjQX6x *element : {burst, static_cast<CObjQX6x *>(&root)}) {
        const int before = listPaints.count;
        frame->Tree()->SelectElement(element);
        QTRY_COMPARE(listPaints.count, before + 1);
        QTest::qWait(100);
        QCOMPARE(listPaints.count, before + 1);
    }

    QScrollBar *across = list->horizontalScrollBar();
    const int range = across->maximum();
    const int before = listPaints.count;
    list->setColumnWidth(0, list->columnWidth(0) + list->viewport()->width());
    QVERIFY(across->maximum() > range);
    QTRY_COMPARE(listPaints.count, before + 1);
}

void QX6xWindowTest::layoutIsRememberedFromOneRunToTheNext()
{
    TempSettings store;
    store.Set(QStringLiteral("Preferences/Instrument"), kQX62);
    store.Set(QStringLiteral("Preferences/AskUser"), 0);
    FakeUser user;
    const auto start = [](CKelvane &app) -> CQX6xFrame * {
        ComposeProgram(app);
        app.InitInstance({});
        for (QMdiSubWindow *window : app.MainFrame()->MdiArea()->subWindowList())
            if (auto *frame = qobject_cast<CQX6xFrame *>(window)) {
                frame->Document()->Doc().Root().Add(SmallBurst());
                frame->Document()->Changed();
                return frame;
            }
        return nullptr;
    };
    const auto burstOf = [](CQX6xFrame *frame) {
        return frame->Document()->Doc().Root().GetAt(0);
    };
    int typeWidth = 0;
    {
        CKelvane app;
        CQX6xFrame *frame = start(app);
        QVERIFY(frame);
        CQX6xListView *list = frame->List();
        typeWidth = list->columnWidth(1) + 37;
        list->setColumnWidth(1, typeWidth);
        frame->Splitter()->setSizes({233, 500});
        emit frame->Splitter()->splitterMoved(233, 1);
        frame->Tree()->SelectElement(burstOf(frame));
        QCOMPARE(list->columnWidth(0), 200);
        list->setColumnWidth(0, 260);
        // Widths the list gives itself are not the user's.
        frame->Tree()->SelectElement(&frame->Document()->Doc().Root());
        QCOMPARE(list->columnWidth(1), typeWidth);
        app.MainFrame()->MdiArea()->closeAllSubWindows();
    }
    CKelvane app;
    CQX6xFrame *frame = start(app);
    QVERIFY(frame);
    QTRY_COMPARE(frame->Splitter()->sizes().value(0), 233);
    frame->resize(frame->size() + QSize(120, 40));
    QTRY_COMPARE(frame->Splitter()->sizes().value(0), 233);
    CQX6xListView *list = frame->List();
    QCOMPARE(list->columnWidth(1), typeWidth);
    frame->Tree()->SelectElement(burstOf(frame));
    QCOMPARE(list->columnWidth(0), 260);
    frame->Tree()->SelectElement(&frame->Document()->Doc().Root());
    QCOMPARE(list->columnWidth(1), typeWidth);
    app.MainFrame()->MdiArea()->closeAllSubWindows();
}

QTEST_MAIN(QX6xWindowTest)
#include "test_qx6x_ui_window.moc"
