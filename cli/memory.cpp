#include <cstdint>
#include <iostream>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

int memory(const GlobalOptions &options)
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
    std::cout << "occupation: " << percent << " %\n";

    uint8_t directory[QX50_DIRECTORY_SIZE];
    rc = QX50GetMemory(directory);
    if (rc == 12)  // an empty memory answers with an empty block
        return 0;
    if (rc != 0) {
        printLinkError("memory directory", rc);
        return 1;
    }
    // Byte 0 is the highest object in use; there are never more than 99.
    int last = directory[0] < QX50_MAX_OBJECTS ? directory[0] : QX50_MAX_OBJECTS;
    for (int object = 1; object <= last; ++object)
        if (directory[object] != 0)
            std::cout << "object " << object << ": " << static_cast<int>(directory[object])
                      << " tests\n";
    return 0;
}

}  // namespace

void addMemory(CLI::App &app, const GlobalOptions &options)
{
    addCommand(app, "memory", "show the memory occupation and the objects holding tests",
               [&options] { return memory(options); });
}

}  // namespace kcli
