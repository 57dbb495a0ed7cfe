#include "app/composition.h"
#include "app/kelvane.h"
#include "app/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
