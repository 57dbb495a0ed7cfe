// SPDX-License-Identifier: GPL-3.0-or-later
// The family window on documents of 10 bursts of 10,000 and of 1,000,000 measurements, each
// written by the core's own writer: opening the file in the window, showing its folder again,
// showing a burst (selecting it in the tree, until the list is painted), scrolling the list to
// its end, and graphing it (the graph window on the burst's folder), and saving it again (in a
// process of its own, its peak counted from the loaded document on; the file must come out
// byte for byte the same). Each document is measured in a child process of its own, so that
// its peak memory (VmHWM) is the program's and not the writer's; so is `kelvane --plot` of the
// whole document to a picture.
// Goals: showing a burst of 100 times the measurements takes at most 2 times as long, and the
// peak with the burst shown and its graph open stays within 2.5 times the file's size.
#include "family_bench.h"
#include "graph/graph_view.h"
#include "graph/plot_command.h"
#include "qx6x/rep.h"
#include "qx6x/ui/qx6x_document.h"
#include "qx6x/ui/qx6x_frame.h"
#include "qx6x/ui/qx6x_list_view.h"
#include "qx6x/ui/qx6x_tree_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kBursts = 10;
constexpr int kSmall = 10000;
constexpr int kLarge = 1000000;
constexpr double kShowGrowthLimit = 2.0;
constexpr double kPeakLimit = 2.5;
const char kChildOption[] = "--measure";
const char kSaveOption[] = "--save";
const char kPlotOption[] = "--measure-plot";
const char kName[] = "bench_large_documents";

void Write(const std::string &path, int measurements)
{
    CQX6xDoc doc;
    AddBursts(doc, kBursts, [measurements](CBurst &burst, int b) {
        burst.measDelay = 0.5;
        std::vector<double> values(static_cast<std::size_t>(measurements));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = 0.0125 + 0.0001 * std::sin(0.001 * double(i) + b);
        burst.SetMeasurements(std::move(values),
                              std::vector<std::uint8_t>(std::size_t(measurements), 2),
                              std::vector<std::uint8_t>(std::size_t(measurements), 4));
    });
    std::string error;
    if (!doc.Save(path, error))
        Fail(kName, error);
}

// The process's peak resident memory in bytes.
double PeakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

// The process's resident memory now, in bytes, after the peak is set back to it.
double ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return PeakBytes();
}

// The child that saves: loads the document, then writes it beside itself.
int MeasureSave(const char *path)
{
    CQX6xDoc doc;
    std::string error;
    if (!doc.Load(path, error))
        Fail(kName, error);
    std::printf("loaded %.0f\n", ResetPeak());
    QElapsedTimer timer;
    timer.start();
    if (!doc.Save(std::string(path) + ".saved", error))
        Fail(kName, error);
    std::printf("save %.9f\n", timer.nsecsElapsed() / 1e9);
    std::printf("peak-save %.0f\n", PeakBytes());
    return 0;
}

bool SameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

// Lets the window do what it had posted, then paints it whole, as the screen would ask.
void Settle(QWidget &window)
{
    QApplication::processEvents();
    window.grab();
}

// The child: opens the document and prints "name value" lines.
int Measure(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    CQX6xContext context;
    context.instrument = [] { return kQX62; };
    const auto shared = std::make_shared<const CQX6xContext>(context);

    QElapsedTimer timer;
    timer.start();
    auto document = std::make_unique<CQX6xDocument>();
    QString why;
    if (!document->OnOpenDocument(path, why))
        Fail(kName, why.toStdString());
    CQX6xFrame frame(document.get(), shared);
    frame.resize(1000, 700);
    frame.show();
    Settle(frame);
    std::printf("open %.9f\n", timer.nsecsElapsed() / 1e9);

    // The best of three bursts, each shown after the folder, and of two showings of the folder
    // after a burst.
    CRep &root = document->Doc().Root();
    double show = 1e300, folder = 1e300;
    for (std::size_t b = 3; b-- > 0;) {
        timer.restart();
        frame.Tree()->SelectElement(&root);
        Settle(frame);
        // The first time round, the folder is on screen already.
        if (b < 2)
            folder = std::min(folder, timer.nsecsElapsed() / 1e9);
        timer.restart();
        frame.Tree()->SelectElement(root.GetAt(b));
        Settle(frame);
        show = std::min(show, timer.nsecsElapsed() / 1e9);
    }
    std::printf("folder %.9f\n", folder);
    std::printf("show %.9f\n", show);
    std::printf("rows %d\n", frame.List()->model()->rowCount());
    std::printf("peak-shown %.0f\n", PeakBytes());

    timer.restart();
    frame.List()->scrollToBottom();
    Settle(frame);
    std::printf("scroll %.9f\n", timer.nsecsElapsed() / 1e9);

    timer.restart();
    CGraphView graph;
    graph.resize(1000, 700);
    graph.SetBurstSource(document->Doc(), frame.CurrentFolder());
    graph.show();
    Settle(graph);
    std::printf("graph %.9f\n", timer.nsecsElapsed() / 1e9);
    std::printf("peak-graph %.0f\n", PeakBytes());
    return 0;
}

// The child: plots the document's root folder as `kelvane --plot` does, and prints its peak.
int MeasurePlot(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QTemporaryDir dir;
    QString message;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (RunPlotCommand({QStringLiteral("--plot"), path, QStringLiteral("/"), QStringLiteral("-o"),
                        dir.filePath(QStringLiteral("plot.png"))},
                       message) != 0)
        Fail(kName, message.toStdString());
    std::printf("peak-plot %.0f\n", PeakBytes());
    return 0;
}

using Figures = std::map<std::string, double>;

Figures RunChild(const char *self, const char *option, const QString &path,
                 std::initializer_list<const char *> names)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QString::fromLatin1(option), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        Fail(kName, "the measuring run on " + path.toStdString() + " failed");
    Figures figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> words = line.split(' '); words.size() == 2)
            figures[words[0].toStdString()] = words[1].toDouble();
    for (const char *name : names)
        if (!figures.count(name))
            Fail(kName, std::string("the measuring run did not report ") + name);
    return figures;
}

// The window's figures, the save's and the plot's, together.
Figures Run(const char *self, const QString &path)
{
    Figures figures =
        RunChild(self, kChildOption, path,
                 {"open", "folder", "show", "rows", "peak-shown", "scroll", "graph", "peak-graph"});
    figures.merge(RunChild(self, kSaveOption, path, {"loaded", "save", "peak-save"}));
    figures.merge(RunChild(self, kPlotOption, path, {"peak-plot"}));
    if (!SameBytes(path, path + QStringLiteral(".saved")))
        Fail(kName, "saving " + path.toStdString() + " changed its bytes");
    return figures;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == kChildOption)
        return Measure(argc, argv);
    if (argc == 3 && std::string(argv[1]) == kSaveOption)
        return MeasureSave(argv[2]);
    if (argc == 3 && std::string(argv[1]) == kPlotOption)
        return MeasurePlot(argc, argv);

    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.qx6"));
    const QString large = dir.filePath(QStringLiteral("large.qx6"));
    Write(small.toStdString(), kSmall);
    Write(large.toStdString(), kLarge);
    const double smallBytes = double(QFileInfo(small).size());
    const double largeBytes = double(QFileInfo(large).size());
    Figures a = Run(argv[0], small);
    Figures b = Run(argv[0], large);

    std::printf("large documents: %d bursts of %d and of %d measurements (%.1f MB and %.1f MB)\n",
                kBursts, kSmall, kLarge, smallBytes / 1e6, largeBytes / 1e6);
    std::printf("  %-22s %12s %12s %8s\n", "", "small", "large", "ratio");
    for (const auto &[name, what] :
         {std::pair("open", "open"), std::pair("folder", "show the folder again"),
          std::pair("show", "show a burst"), std::pair("scroll", "scroll to its end"),
          std::pair("graph", "graph it"), std::pair("save", "save")})
        std::printf("  %-22s %9.2f ms %9.2f ms %8.2f%s\n", what, a[name] * 1e3, b[name] * 1e3,
                    b[name] / a[name], std::string(name) == "show" ? "  (limit 2)" : "");
    std::printf("  %-22s %12.0f %12.0f\n", "rows of the list", a["rows"], b["rows"]);
    const auto peak = [](const char *what, double bytesA, double fileA, double bytesB,
                         double fileB) {
        std::printf("  %-22s %9.1f MB %9.1f MB   %.2f x and %.2f x the file\n", what, bytesA / 1e6,
                    bytesB / 1e6, bytesA / fileA, bytesB / fileB);
    };
    peak("peak, burst shown", a["peak-shown"], smallBytes, b["peak-shown"], largeBytes);
    peak("peak, graph open", a["peak-graph"], smallBytes, b["peak-graph"], largeBytes);
    peak("peak, saving", a["peak-save"], smallBytes, b["peak-save"], largeBytes);
    peak("  added by the save", a["peak-save"] - a["loaded"], smallBytes,
         b["peak-save"] - b["loaded"], largeBytes);
    peak("peak, kelvane --plot", a["peak-plot"], smallBytes, b["peak-plot"], largeBytes);
    std::printf("  limit: %.1f x the file with a burst shown and its graph open\n", kPeakLimit);

    const bool over =
        b["show"] / a["show"] > kShowGrowthLimit || b["peak-graph"] / largeBytes > kPeakLimit;
    if (over) {
        std::fprintf(stderr, "bench_large_documents: over the limit\n");
        return 1;
    }
    return 0;
}
