// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli read-memory and erase-memory against the simulator: the document written holds
// the instrument's tests, and nothing is written when the reading fails.
#include "qx50ui_fixture.h"

#include "qx50/memory_import.h"
#include "qx50/text_export.h"
#include "qxsim/faults.h"

#include <QFile>
#include <QProcess>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Holds the exit code of a normal exit, or -1 when the process did not exit normally, together
// with both output streams.
struct Cli {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the command-line program on the simulator's device at 19200 baud, with the device options
// placed before the caller's arguments.
Cli Run(const qxsim::Simulator &sim, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C stops the child from taking the machine's locale, so its error texts compare as
    // written.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    QStringList all{QStringLiteral("--device"), QString::fromStdString(sim.devicePath()),
                    QStringLiteral("--baud"), QStringLiteral("19200")};
    all += arguments;
    process.start(QStringLiteral(KELVANE_CLI), all);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The export's text as its file holds it, not the terminal's UTF-8.
const QStringList kFileBytes{QStringLiteral("--encoding"), QStringLiteral("windows-1252")};

// Runs a command that works on a document file alone, such as export or ls, and returns only its
// standard output.
QByteArray Output(const QString &command, const QString &file, const QStringList &options = {})
{
    QProcess process;
    process.start(QStringLiteral(KELVANE_CLI), QStringList{command, file} + options);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The simulator's memory comes from the sample fixture in the source tree.
std::unique_ptr<qxsim::Simulator> SampleSimulator()
{
    qxsim::Options options;
    std::ifstream fixture(KELVANE_SOURCE_DIR "/sim/fixtures/sample.json");
    options.fixture = nlohmann::json::parse(fixture);
    auto sim = std::make_unique<qxsim::Simulator>(options);
    sim->start();
    return sim;
}

// The text export of the document the instrument's objects should give.
QByteArray ExpectedExport(const qxsim::Memory &memory, std::initializer_list<int> objects,
                          const std::string &title)
{
    // Joins each chosen object's raw records into one buffer, imports them into a fresh document
    // and exports it under the given title. The result is the text the file written by the program
    // must export to.
    std::vector<ImportedObject> imported;
    for (int n : objects) {
        ImportedObject o{n, {}};
        for (const auto &record : memory.at(n))
            o.records.insert(o.records.end(), record.begin(), record.end());
        imported.push_back(o);
    }
    CQX50Doc doc;
    AddImportedObjects(doc, imported);
    const std::string text = ExportText(doc, title);
    return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace

class TestQX50UiCli : public QObject {
    Q_OBJECT
private slots:
    void readMemoryWritesTheInstrumentsTests()
    {
        auto sim = SampleSimulator();
        const qxsim::Memory memory = sim->memory();
        QTemporaryDir dir;
        const QString all = dir.filePath(QStringLiteral("all.d50"));
        Cli r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--all"),
                           QStringLiteral("-o"), all});
        QCOMPARE(r.status, 0);
        // Object 2 of the fixture holds no test: it is not read.
        QCOMPARE(Output(QStringLiteral("export"), all, kFileBytes),
                 ExpectedExport(memory, {1, 4}, "all.d50"));
        // After reading, the instrument is no longer in remote operation.
        QVERIFY(!sim->remote());

        // --objects reads only the objects listed.
        const QString four = dir.filePath(QStringLiteral("four.d50"));
        r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--objects"),
                       QStringLiteral("4"), QStringLiteral("-o"), four});
        QCOMPARE(r.status, 0);
        QCOMPARE(Output(QStringLiteral("export"), four, kFileBytes),
                 ExpectedExport(memory, {4}, "four.d50"));
    }

    void failuresWriteNothing()
    {
        auto sim = SampleSimulator();
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.d50"));
        // The record of test 2 of object 4 comes back incoherent. The whole reading fails with
        // status 1, and no file is left behind.
        sim->addFault(qxsim::fault::incoherentRecord("TEST? 4, 2"));
        Cli r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--all"),
                           QStringLiteral("-o"), out});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains("corrupted"));
        QVERIFY(!QFile::exists(out));

        // Object 7 is not in the fixture's memory, so the request fails with status 1 before any
        // file is written.
        r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--objects"),
                       QStringLiteral("1,7"), QStringLiteral("-o"), out});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains("object 7 is not in the instrument's memory"));
        QVERIFY(!QFile::exists(out));

        // Object 100 is refused with status 2, a different status from the reading failures above.
        r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--objects"),
                       QStringLiteral("100"), QStringLiteral("-o"), out});
        QCOMPARE(r.status, 2);
    }

    void eraseMemoryErasesTheChosenObjects()
    {
        auto sim = SampleSimulator();
        Cli r = Run(*sim, {QStringLiteral("erase-memory"), QStringLiteral("--objects"),
                           QStringLiteral("1"), QStringLiteral("--yes")});
        QCOMPARE(r.status, 0);
        QCOMPARE(sim->memory().count(1), std::size_t(0));
        QCOMPARE(sim->memory().count(4), std::size_t(1));
        r = Run(*sim,
                {QStringLiteral("erase-memory"), QStringLiteral("--all"), QStringLiteral("--yes")});
        QCOMPARE(r.status, 0);
        QVERIFY(sim->memory().empty());
        // An empty memory reads as a document with its one new object.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("empty.d50"));
        r = Run(*sim, {QStringLiteral("read-memory"), QStringLiteral("--all"), QStringLiteral("-o"),
                       out});
        QCOMPARE(r.status, 0);
        // ls prints each object with its number of tests: here the single new object, with none.
        QCOMPARE(Output(QStringLiteral("ls"), out), QByteArray("New Object\t0\n"));
    }
};

QTEST_MAIN(TestQX50UiCli)
#include "test_qx50ui_cli.moc"
