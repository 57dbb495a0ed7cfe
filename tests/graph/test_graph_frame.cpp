// SPDX-License-Identifier: GPL-3.0-or-later
// Graph windows in the main window: opened on a folder, another on the same folder, and both
// closing themselves when the folder loses its last burst.
#include "framework/document.h"
#include "framework/mainframe.h"
#include "graph/burst_list.h"
#include "graph/graph_frame.h"
#include "graph_fixture.h"

#include <QMdiArea>
#include <QPointer>
#include <QTest>

namespace {

// A family document as the document/view layer holds it.
class FamilyDocument : public CDocument {
public:
    bool OnOpenDocument(const QString &, QString &) override { return false; }
    bool OnSaveDocument(const QString &, QString &) override { return false; }
    CQX6xDoc data;
};

}  // namespace

class TestGraphFrame : public QObject {
    Q_OBJECT

private slots:
    void windowsFollowTheirFolder()
    {
        SetDecimalSeparator('.');
        CMainFrame mainFrame(kQX61);
        CDocTemplate *graphTemplate = MakeGraphTemplate(&mainFrame);
        auto *document = new FamilyDocument;
        const QPointer<CDocument> alive(document);
        CRep *folder = document->data.NewFolder(document->data.Root());
        folder->Add(MakeBurst("one", 10, 1));
        folder->Add(MakeBurst("two", 10, 1));

        CGraphFrame *first =
            OpenGraphWindow(*graphTemplate, document, document->data, folder, mainFrame);
        QVERIFY(first);
        QCOMPARE(first->View()->List()->topLevelItemCount(), 2);
        QVERIFY(first->minimumWidth() > 400);
        CGraphFrame *second = first->NewWindow(*graphTemplate, mainFrame);
        QVERIFY(second && second != first);
        QCOMPARE(second->View()->Folder(), folder);
        QCOMPARE(mainFrame.MdiArea()->subWindowList().size(), 2);

        // An empty folder opens no window.
        CRep *empty = document->data.NewFolder(document->data.Root());
        QVERIFY(!OpenGraphWindow(*graphTemplate, document, document->data, empty, mainFrame));
        QTRY_COMPARE(mainFrame.MdiArea()->subWindowList().size(), 2);

        document->data.RemoveElements({folder->GetAt(0)});
        document->data.UpdateAllViews();
        QCOMPARE(second->View()->List()->topLevelItemCount(), 1);
        document->data.RemoveElements({folder->GetAt(0)});
        document->data.UpdateAllViews();
        QTRY_COMPARE(mainFrame.MdiArea()->subWindowList().size(), 0);
        // Here no family window holds the document; in the program it goes with that window.
        delete alive.data();
    }
};

QTEST_MAIN(TestGraphFrame)
#include "test_graph_frame.moc"
