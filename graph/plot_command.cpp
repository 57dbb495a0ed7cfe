// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/plot_command.h"

#include "common/codepage.h"
#include "graph/graph_view.h"
#include "graph/plot_annotation.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/rep.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The largest width or height that --size accepts.
constexpr int kLargestSide = 20000;
constexpr auto kUsage = "usage: kelvane --plot FILE.qx6 FOLDER_PATH -o OUT.png|OUT.svg|OUT.pdf "
                        "[--size WIDTHxHEIGHT] [--bursts N,M...]\n  FOLDER_PATH names the folders below the "
                        "document's root, separated by '/'; '/' is the root itself; --bursts plots only the bursts of those numbers (from 1, in the folder's "
                        "order).";

// Folder names are stored in CP1252; they are converted to UTF-8 for messages.
QString Utf8(const std::string &cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// The sub-folders of `folder`, for a message that says what could have been meant.
QString SubfolderNames(const CRep &folder)
{
    QStringList names;
    for (std::size_t i = 0; i < folder.GetCount(); ++i)
        if (const auto *sub = dynamic_cast<const CRep *>(folder.GetAt(i)))
            names.push_back(QLatin1Char('"') + Utf8(sub->name) + QLatin1Char('"'));
    return names.isEmpty() ? QStringLiteral("it holds no folder")
                           : names.join(QStringLiteral(", "));
}

// Empty parts are skipped, so "", "/" and "//" give the root, and "/A//B/" is A then B. Matching
// ignores case, and the first matching sub-folder wins. On a miss, the error names the part, where
// it was looked for, and the folders found there.
CRep *FindFolder(CRep &root, const QString &path, QString &error)
{
    CRep *folder = &root;
    QString walked;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        // The typed name is converted to CP1252 so it compares with the stored names.
        const std::string name = Utf8ToCp1252(part.toStdString());
        CRep *next = nullptr;
        for (std::size_t i = 0; i < folder->GetCount() && !next; ++i) {
            auto *sub = dynamic_cast<CRep *>(folder->GetAt(i));
            if (sub && SameNameNoCase(sub->name, name))
                next = sub;
        }
        if (!next) {
            error = QStringLiteral("no folder \"%1\" in %2 (%3).")
                        .arg(part,
                             walked.isEmpty() ? QStringLiteral("the root folder")
                                              : QStringLiteral("\"%1\"").arg(walked),
                             SubfolderNames(*folder));
            return nullptr;
        }
        // Holds the parts as typed, for the next error message.
        walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + part;
        folder = next;
    }
    return folder;
}

}  // namespace

bool IsPlotCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--plot"));
}

QSize ParsePlotSize(const QString &text)
{
    // At most five digits keeps toInt from overflowing before the range check. "0x600" and
    // "20001x10" are refused; " 800X600 " is accepted.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        return {};
    return {width, height};
}

int RunPlotCommand(const QStringList &arguments, QString &message)
{
    // Every failure text lands in `message`; after a success it is replaced by the skipped notice.
    QString &error = message;
    QStringList positional;
    QString output;
    QSize size;
    QString bursts;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // An option given last has no value after it.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--plot"))
            continue;
        if (argument == QLatin1String("-o") || argument == QLatin1String("--output")) {
            if (!hasValue) {
                error = QStringLiteral("-o needs the name of the picture to write.\n") + kUsage;
                return 2;
            }
            output = arguments[++i];
        } else if (argument == QLatin1String("--size")) {
            // A missing value gives an empty size, so it gets the same message as a bad one.
            size = hasValue ? ParsePlotSize(arguments[++i]) : QSize();
            if (size.isEmpty()) {
                error = QStringLiteral("--size wants WIDTHxHEIGHT in pixels, each from 1 to %1 "
                                       "(800x600, say).\n")
                            .arg(kLargestSide) +
                        kUsage;
                return 2;
            }
        } else if (argument == QLatin1String("--bursts")) {
            if (!hasValue) {
                error = QStringLiteral("--bursts needs the numbers of the bursts to plot (1,3, "
                                       "say).\n") +
                        kUsage;
                return 2;
            }
            bursts = arguments[++i];
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            error = QStringLiteral("unknown option %1.\n").arg(argument) + kUsage;
            return 2;
        } else {
            positional.push_back(argument);
        }
    }
    // Options and the two positionals may come in any order; a third positional fails here.
    if (positional.size() != 2 || output.isEmpty()) {
        error = QStringLiteral("--plot needs a document, a folder and -o with the picture to "
                               "write.\n") +
                kUsage;
        return 2;
    }
    // `section` returns the whole name when there is no dot, so a file named just "png" would pass
    // without the dot test.
    const QString suffix = output.section(u'.', -1).toLower();
    if (output.indexOf(u'.') < 0 ||
        !QStringList{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")}.contains(
            suffix)) {
        error = QStringLiteral("%1: the picture is written as .png, .svg or .pdf; name it so.")
                    .arg(output);
        return 2;
    }

    CQX6xDoc document;
    std::string why;
    if (!document.Load(positional[0].toStdString(), why)) {
        error = QString::fromStdString(why);
        return 1;
    }
    CRep *folder = FindFolder(document.Root(), positional[1], error);
    if (!folder) {
        error = QStringLiteral("%1: %2").arg(positional[0], error);
        return 1;
    }
    // Checked here to give a message naming the folder; otherwise the view would only emit
    // CloseRequested, and nothing here listens for it.
    if (folder->CountBursts() == 0) {
        error = QStringLiteral("%1: the folder \"%2\" holds no burst, so there is nothing to "
                               "plot; give the folder that holds them.")
                    .arg(positional[0], positional[1]);
        return 1;
    }
    CGraphView view;
    view.SetBurstSource(document, folder);
    // The bursts must be chosen before AnnotatePlot, which reads the tick marks to find the units
    // and the shown curves.
    if (!ChoosePlottedBursts(view, bursts, error))
        return 2;
    // The path is normalised for the title: "/A//B/" with data.qx6 gives "data.qx6 - A/B", and the
    // root gives just "data.qx6".
    const QString where = positional[1].split(u'/', Qt::SkipEmptyParts).join(u'/');
    AnnotatePlot(view, where.isEmpty() ? QFileInfo(positional[0]).fileName()
                                       : QStringLiteral("%1 - %2").arg(
                                             QFileInfo(positional[0]).fileName(), where));
    // An empty size makes SaveGraph use the chart's own size.
    if (!view.SaveGraph(output, size, error))
        return 1;
    // Empty when every measurement was plotted.
    message = view.SkippedNotice();
    return 0;
}
