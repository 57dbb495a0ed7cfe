#include <iostream>
#include <string>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

int identify(const GlobalOptions &options)
{
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;

    char maker[21], model[21], serial[21], version[5];
    int32_t rc = QX50GetId(maker, model, serial, version);
    if (rc != 0) {
        printLinkError("identification", rc);
        return 1;
    }
    std::cout << "maker: " << maker << "\nmodel: " << model << "\nserial number: " << serial
              << "\nversion: " << version << "\n";
    // The family instruments answer the common identification only.
    if (std::string(model) != "QX50")
        return 0;

    char first[5], second[5];
    if ((rc = QX50GetIdRev(first, second)) != 0) {
        printLinkError("program identification", rc);
        return 1;
    }
    std::cout << "program identification: " << first << " " << second << "\n";
    char date[9];
    if ((rc = QX50GetDateFab(date)) != 0) {
        printLinkError("manufacturing date", rc);
        return 1;
    }
    std::cout << "manufacturing date: " << date << "\n";
    int32_t pp = 0;
    if ((rc = QX50GetPP(&pp)) != 0) {
        printLinkError("PP number", rc);
        return 1;
    }
    std::cout << "PP number: " << pp << "\n";
    return 0;
}

}  // namespace

void addIdentify(CLI::App &app, const GlobalOptions &options)
{
    addCommand(app, "identify", "identify the instrument",
               [&options] { return identify(options); });
}

}  // namespace kcli
