#include "app/composition.h"
#include "app/kelvane.h"
#include "app/settings.h"
#include "graph/plot_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    // A plot is drawn without any window, so it needs no display either.
    const bool plot = IsPlotCommand(arguments);
    if (plot && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (plot) {
        QString message;
        const int status = RunPlotCommand(arguments, message);
        if (!message.isEmpty())
            std::fprintf(stderr, "kelvane: %s\n", qPrintable(message));
        return status;
    }
    QApplication::setOrganizationName(QString::fromLatin1(settings::kCompany));
    QApplication::setApplicationName(QString::fromLatin1(settings::kApplication));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION_TEXT));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kelvane.png")));
    QApplication::setDesktopFileName(QStringLiteral("kelvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kelvane: reads, keeps and prints the measurements of ZARN micro-ohmmeters.\n"
        "QX50COM_PORT1 .. QX50COM_PORT8 in the environment name the serial device of a port "
        "for which no device was chosen in the connection dialog."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("Print the documents on the default printer, then exit."));
    parser.addOption(print);
    parser.addOption(QCommandLineOption(
        QStringLiteral("plot"),
        QStringLiteral("Write the graph of a folder without a window: --plot FILE.qx6 "
                       "FOLDER_PATH -o OUT.png|OUT.svg|OUT.pdf [--size WIDTHxHEIGHT].")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Documents to open (.d50, .qx6)."),
                                 QStringLiteral("[file...]"));
    parser.process(application);

    if (parser.isSet(print))
        return PrintDocumentsAndExit(parser.positionalArguments());

    CKelvane app;
    ComposeProgram(app);
    if (!app.InitInstance(parser.positionalArguments()))
        return 1;
    return application.exec();
}
