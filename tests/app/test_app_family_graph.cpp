// The family program as it is put together: "Graph view" on a folder of bursts opens a graph
// window in the main window, on the same document.
#include "app/composition.h"
#include "app/kelvane.h"
#include "app_fixture.h"
#include "framework/mainframe.h"
#include "graph/graph_frame.h"
#include "graph/graph_view.h"
#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/rep.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

std::unique_ptr<CBurst> Burst(const std::string &name)
{
    auto burst = std::make_unique<CBurst>();
    burst->name = name;
    burst->measDelay = 1;
    burst->SetMeasurements({1.0, 2.0, 3.0}, std::vector<std::uint8_t>(3, 1),
                           std::vector<std::uint8_t>(3, 3));
    return burst;
}

template <class Frame>
QList<Frame *> Frames(CKelvane &app)
{
    QList<Frame *> frames;
    for (QMdiSubWindow *window : app.MainFrame()->MdiArea()->subWindowList())
        if (auto *frame = qobject_cast<Frame *>(window))
            frames.push_back(frame);
    return frames;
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
        ComposeProgram(app);
        QVERIFY(app.InitInstance({path}));

        const QList<CQX6xFrame *> family = Frames<CQX6xFrame>(app);
        QCOMPARE(family.size(), 1);
        CQX6xFrame *frame = family.front();
        QCOMPARE(frame->CurrentFolder(), &frame->Document()->Doc().Root());
        QVERIFY(frame->IsOffered(CQX6xFrame::ID_GRAPH_VIEW));
        QVERIFY(frame->IsEnabled(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree));
        frame->Run(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree);

        const QList<CGraphFrame *> graphs = Frames<CGraphFrame>(app);
        QCOMPARE(graphs.size(), 1);
        QCOMPARE(graphs.front()->GetDocument(), static_cast<CDocument *>(frame->Document()));
        QCOMPARE(graphs.front()->View()->Folder(), &frame->Document()->Doc().Root());
    }
};

QTEST_MAIN(TestAppFamilyGraph)
#include "test_app_family_graph.moc"
