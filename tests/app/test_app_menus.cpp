// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands as the keyboard and the menus offer them, in both kinds of the
// program with a document open (and, for the family, its graph): each key reaches one command,
// and the File menu carries the printing commands.
#include "app/composition.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "sample_documents.h"
#include "framework/commands.h"
#include "framework/mainframe.h"
#include "graph/graph_frame.h"
#include "qx50/document.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/ui/qx6x_frame.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <map>

namespace {

// Every key sequence of an action that some widget of the window offers, with those actions.
std::map<QString, QStringList> BoundKeys(QWidget &window)
{
    std::map<QString, QStringList> bound;
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->associatedObjects().isEmpty())
            continue;
        for (const QKeySequence &key : action->shortcuts())
            bound[key.toString()] << action->text();
    }
    return bound;
}

QStringList FileMenuTexts(CMainFrame &frame)
{
    QStringList texts;
    for (QAction *action : frame.FileMenu()->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

}  // namespace

class TestAppMenus : public QObject {
    Q_OBJECT
private slots:
    void eachKeyReachesOneCommandAndTheFileMenuPrints_data()
    {
        QTest::addColumn<int>("instrument");
        QTest::newRow("QX50") << 0;
        QTest::newRow("QX6x") << 2;
    }
    void eachKeyReachesOneCommandAndTheFileMenuPrints()
    {
        QFETCH(int, instrument);
        QTemporaryDir dir;
        const QString path = instrument == 0 ? WriteQX50Document(dir) : WriteFamilyDocument(dir);
        TempSettings store;
        store.Set(QStringLiteral("Preferences/AskUser"), 0);
        store.Set(QStringLiteral("Preferences/Instrument"), instrument);
        FakeUser user;
        CKelvane app;
        ComposeProgram(app);
        QVERIFY(app.InitInstance({path}));
        CMainFrame &main = *app.MainFrame();
        QMdiArea &area = *main.MdiArea();
        QCOMPARE(area.subWindowList().size(), 1);
        if (auto *family = qobject_cast<CQX6xFrame *>(area.subWindowList().front()))
            family->Run(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree);

        for (const auto &[key, actions] : BoundKeys(main))
            QVERIFY2(actions.size() == 1,
                     qPrintable(key + QStringLiteral(" is bound to ") + actions.join(", ")));

        const QStringList file = FileMenuTexts(main);
        for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP})
            QVERIFY2(file.contains(main.Action(id)->text()), qPrintable(file.join(" | ")));

        // Ctrl+W closes the active document window.
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QMdiSubWindow *document = area.subWindowList().front();
        area.setActiveSubWindow(document);
        QTest::keyClick(&main, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!area.subWindowList().contains(document));
    }
};

QTEST_MAIN(TestAppMenus)
#include "test_app_menus.moc"
