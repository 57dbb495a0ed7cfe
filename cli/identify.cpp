// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

// Each failed query prints its reason and returns 1, and in JSON mode nothing reaches the standard
// output then, because the object is printed only at the end. Text mode prints each line as soon
// as its value is read.
int identify(const GlobalOptions &options, bool json)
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
    // An ordered_json keeps the keys in the order written here. The null entries mean every
    // answer, from any model, carries all seven keys.
    nlohmann::ordered_json identity = {{"maker", maker},     {"model", model},
                                       {"serial", serial},   {"version", version},
                                       {"program", nullptr}, {"built", nullptr},
                                       {"pp", nullptr}};
    if (!json)
        std::cout << "maker: " << maker << "\nmodel: " << model << "\nserial number: " << serial
                  << "\nversion: " << version << "\n";
    // The family instruments answer the common identification only.
    if (std::string(model) != "QX50") {
        // A model other than "QX50" ends here, with "program", "built" and "pp" left null.
        if (json)
            std::cout << identity.dump(2) << "\n";
        return 0;
    }

    char first[5], second[5];
    if ((rc = QX50GetIdRev(first, second)) != 0) {
        printLinkError("program identification", rc);
        return 1;
    }
    // The two program identification parts become a two-element JSON array.
    identity["program"] = {first, second};
    if (!json)
        std::cout << "program identification: " << first << " " << second << "\n";
    char date[9];
    if ((rc = QX50GetDateFab(date)) != 0) {
        printLinkError("manufacturing date", rc);
        return 1;
    }
    identity["built"] = date;
    if (!json)
        std::cout << "manufacturing date: " << date << "\n";
    int32_t pp = 0;
    if ((rc = QX50GetPP(&pp)) != 0) {
        printLinkError("PP number", rc);
        return 1;
    }
    identity["pp"] = pp;
    // This is the one output of the last query in both modes: the PP line in text, or the whole
    // filled object in JSON.
    std::cout << (json ? identity.dump(2) : "PP number: " + std::to_string(pp)) << "\n";
    return 0;
}

}  // namespace

void addIdentify(CLI::App &app, const GlobalOptions &options)
{
    // The flag lives in a shared_ptr held by the action, because the --format callback writes
    // through a reference to it after addIdentify has returned.
    auto json = std::make_shared<bool>(false);
    CLI::App *command = addCommand(app, "identify", "identify the instrument",
                                   [&options, json] { return identify(options, *json); });
    addJsonFormat(*command, *json);
}

}  // namespace kcli
