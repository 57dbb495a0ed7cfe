// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and sending configurations from the family windows, offscreen, through the
// instrument session with the simulator as the instrument.
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/ui/configuration_transfer.h"
#include "qxsim/simulator.h"
#include "ui_session_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest/QtTest>
#include <deque>
#include <memory>

class TestConfigurationTransfer : public QObject, protected FamilySessionFixture {
    Q_OBJECT

private slots:
    void init()
    {
        // Three memories whose CYCLE lines differ only in the first value, 1 to 3, which reads
        // back as the measurement count.
        StartSession("QX62", R"({"memories": [["CYCLE 1, 0.5, 1.0"], ["CYCLE 2, 0.5, 1.0"],
            ["CYCLE 3, 0.5, 1.0"]]})");
    }

    void cleanup() { StopSession(); }

    void readKeepsTheMemoriesBeforeAFailureAndShowsIt()
    {
        // Memory 3 answers error 13: the two memories read before it are kept, and the call
        // returns 2.
        m_sim->addFault(qxsim::fault::error("LOAD_CONF 3", 13));
        CQX6xDoc doc;
        CRep *folder = doc.NewFolder(doc.Root());
        doc.SetModifiedFlag(false);
        int updates = 0;
        doc.AddObserver([&updates] { ++updates; });
        QWidget window;
        QCOMPARE(ReadProgramming(&window, *m_session, kQX62, doc, *folder), 2);
        QCOMPARE(folder->GetCount(), std::size_t{2});
        // Configurations read into a folder take default names, starting at Cnf1.
        QCOMPARE(folder->GetAt(0)->name, std::string("Cnf1"));
        QCOMPARE(dynamic_cast<const CQX6x &>(*folder->GetAt(1)).measCount, std::uint16_t{2});
        QVERIFY(doc.IsModified());
        QVERIFY(updates > 0);
        QCOMPARE(m_messages.size(), std::size_t{1});
        QCOMPARE(m_messages[0].icon, QMessageBox::Warning);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The following command has been rejected by the instrument:\n"
                                "Command: LOAD_CONF 3\nAnswer from the instrument: 13,MEMORY "
                                "READ IMPOSSIBLE\n\n"));
        QVERIFY(!m_cursorDuringBox);
    }

    void aSingleMemoryTypeReadsItsWorkingSetUpWithoutABox()
    {
        // Sets the working set-up to a count of 8. A QX61 read takes that set-up rather than the
        // memories, and shows no box.
        m_sim->ask("CYCLE 8, 0.5, 1.0");
        CQX6xDoc doc;
        QMainWindow main;
        QCOMPARE(ReadProgramming(&main, *m_session, kQX61, doc, doc.Root()), 1);
        QCOMPARE(dynamic_cast<const CQX6x &>(*doc.Root().GetAt(0)).measCount, std::uint16_t{8});
        QVERIFY(m_messages.empty());
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("1 configuration read"));
    }

    void sendAsksFirstAndShowsARefusal()
    {
        CQX6x config("Mine");
        config.measCount = 77;
        // The answer queue is empty, so the confirmation gets No: the send returns false and no
        // command reaches the simulator.
        QVERIFY(!SendProgramming(nullptr, *m_session, config));
        QCOMPARE(m_messages.size(), std::size_t{1});
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("Send to the instrument configuration 'Mine' ?"));
        QCOMPARE(m_messages[0].icon, QMessageBox::Question);
        QVERIFY(m_sim->commands().empty());

        m_answers = {QMessageBox::Yes};
        QMainWindow main;
        QVERIFY(SendProgramming(&main, *m_session, config));
        // The simulator reports the count of 77 just sent.
        QCOMPARE(m_sim->ask("CYCLE?"), std::vector<std::string>{"77,0.5,1,MEM_OFF"});
        QCOMPARE(main.statusBar()->currentMessage(),
                 QStringLiteral("Configuration 'Mine' sent to the instrument"));

        // Current range 0 is refused for this family after the confirmation, so the second box is
        // the warning.
        config.current = 0;
        m_answers = {QMessageBox::Yes};
        m_messages.clear();
        QVERIFY(!SendProgramming(nullptr, *m_session, config));
        QCOMPARE(m_messages.size(), std::size_t{2});
        QCOMPARE(m_messages[1].icon, QMessageBox::Warning);
        QCOMPARE(m_messages[1].text,
                 QStringLiteral("QX61 and QX62 don't have 10uA current range.\nThis configuration "
                                "can't be sent to the instrument.\n"));
    }
};

QTEST_MAIN(TestConfigurationTransfer)
#include "ui_configuration_transfer.moc"
