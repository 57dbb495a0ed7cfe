#include "app/kelvane.h"
#include "app/settings.h"

#ifdef KELVANE_WITH_QX50_UI
#include "qx50/ui/qx50_registration.h"
#endif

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
        "QX50COM_PORT1 .. QX50COM_PORT8 in the environment name the serial device of a port."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Documents to open (.d50, .qx6)."),
                                 QStringLiteral("[file...]"));
    parser.process(application);

    CKelvane app;
    // The document kinds and their dialogs join the program here, each once its side is built.
#ifdef KELVANE_WITH_QX50_UI
    app.SetTemplateRegistrar([](CKelvane &kelvane) {
        if (kelvane.m_nInstrument == kQX50)
            RegisterQX50DocumentTemplate(kelvane);
    });
    CQX50Dialogs qx50;
    qx50.memory = RunMemoryDialog;
    app.SetQX50Dialogs(qx50);
#endif
    if (!app.InitInstance(parser.positionalArguments()))
        return 1;
    return application.exec();
}
