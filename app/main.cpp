// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/composition.h"
#include "app/kelvane.h"
#include "app/language.h"
#include "app/settings.h"
#include "common/version_notice.h"
#include "graph/plot_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>
#include <cstdio>

namespace {

// Used by both parsers, the early one with no application object and the ordinary one, so both
// know the same options.
void DeclareOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Kelvane: reads, keeps and prints the measurements of ZARN micro-ohmmeters.\n"
        "QX50COM_PORT1 .. QX50COM_PORT8 in the environment name the serial device of a port "
        "for which no device was chosen in the connection dialog."));
    parser.addHelpOption();
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Displays version information.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("print"),
        QStringLiteral("Print the documents on the default printer, then exit.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("plot"),
        QStringLiteral("Write the graph of a folder without a window: --plot FILE.qx6 "
                       "FOLDER_PATH -o OUT.png|OUT.svg|OUT.pdf [--size WIDTHxHEIGHT].")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Documents to open (.d50, .qx6)."),
                                 QStringLiteral("[file...]"));
}

// --help and --version answer before any window system is asked for, so that they work without
// a display. Returns whether it answered.
bool AnswerWithoutDisplay(int argc, char *argv[], int &status)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    DeclareOptions(parser);
    // Options of Qt's own (-platform, -style...) are unknown here: the ordinary start judges them.
    if (!parser.parse(arguments))
        return false;
    // --version wins over --help when both are given, and it is answered without creating any
    // application object.
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s\n", VersionNotice("kelvane").c_str());
        status = 0;
        return true;
    }
    if (!parser.isSet(QStringLiteral("help")))
        return false;
    // Only a QCoreApplication is created for the help text, and it asks for no window system.
    QCoreApplication application(argc, argv);
    std::printf("%s", qPrintable(parser.helpText()));
    status = 0;
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    // status is written only when the early parse answered, and it becomes the exit status.
    if (int status = 0; AnswerWithoutDisplay(argc, argv, status))
        return status;
    QStringList arguments;
    // Starts at 1, skipping the program's own name, unlike the early parse, which hands
    // QCommandLineParser the full argv.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    // A plot is drawn without any window, so it needs no display either.
    const bool plot = IsPlotCommand(arguments);
    // Offscreen is forced only when no platform was chosen in the environment, and it must be set
    // before QApplication is constructed.
    if (plot && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (plot) {
        QString message;
        // The returned value is the process's exit status; any message goes to standard error, not
        // to a window.
        const int status = RunPlotCommand(arguments, message);
        if (!message.isEmpty())
            std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
        return status;
    }
    QApplication::setOrganizationName(QString::fromLatin1(settings::kCompany));
    QApplication::setApplicationName(QString::fromLatin1(settings::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION_TEXT));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelvane.png")));
    QApplication::setDesktopFileName(QStringLiteral("com.zarn.Kelvane"));
    // Installed before parser.process reports a bad option and before the first window exists, as
    // language.h requires.
    language::Install(
        language::CodeOfChoice(language::StoredChoice(), QLocale::system().uiLanguages()));

    QCommandLineParser parser;
    DeclareOptions(parser);
    // process() ends the program itself on an unknown option or on --help.
    parser.process(application);
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s\n", VersionNotice("kelvane").c_str());
        return 0;
    }

    // Printing runs without the main window on the positional documents, and its result is the
    // exit status.
    if (parser.isSet(QStringLiteral("print")))
        return PrintDocumentsAndExit(parser.positionalArguments());

    CKelvane app;
    ComposeProgram(app);
    // A false start-up returns 1 without ever entering the event loop.
    if (!app.InitInstance(parser.positionalArguments()))
        return 1;
    return application.exec();
}
