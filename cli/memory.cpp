// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

// Prints the occupation percentage, then each object that holds at least one test, in text or as
// one JSON object.
int memory(const GlobalOptions &options, bool json)
{
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;

    uint32_t percent = 0;
    int32_t rc = QX50GetMemoryStatus(&percent);
    if (rc != 0) {
        printLinkError("memory occupation", rc);
        return 1;
    }
    if (!json)
        std::cout << "occupation: " << percent << " %\n";
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    uint8_t directory[QX50_DIRECTORY_SIZE];
    rc = QX50GetMemory(directory);
    // An empty memory answers with an empty block.
    if (rc != 0 && rc != 12) {
        printLinkError("memory directory", rc);
        return 1;
    }
    if (rc == 0) {
        // Byte 0 is the highest object in use; there are never more than 99.
        const int last = directory[0] < QX50_MAX_OBJECTS ? directory[0] : QX50_MAX_OBJECTS;
        // An object's number is its directory index. Entries with zero tests are left out.
        for (int object = 1; object <= last; ++object)
            if (directory[object] != 0)
                objects.push_back({{"number", object}, {"tests", directory[object]}});
    }
    if (json) {
        const nlohmann::ordered_json memory = {{"used_percent", percent},
                                               {"objects", std::move(objects)}};
        std::cout << memory.dump(2) << "\n";
        return 0;
    }
    // Text mode reads the same array that JSON mode prints, so both forms list the same objects.
    for (const auto &object : objects)
        std::cout << "object " << object["number"].get<int>() << ": "
                  << object["tests"].get<int>() << " tests\n";
    return 0;
}

}  // namespace

void addMemory(CLI::App &app, const GlobalOptions &options)
{
    // A shared_ptr keeps the flag alive for the --format callback, which holds only a reference to
    // it.
    auto json = std::make_shared<bool>(false);
    CLI::App *command =
        addCommand(app, "memory", "show the memory occupation and the objects holding tests",
                   [&options, json] { return memory(options, *json); });
    addJsonFormat(*command, *json);
}

}  // namespace kcli
