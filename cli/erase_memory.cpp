/*
 * Erase-memory runs from a raw argument vector. It parses an object selection, refuses leftover
 * arguments, opens an instrument session, and then either clears the whole memory or clears each
 * listed object. Before clearing, the listed objects are checked against the memory directory the
 * instrument reports. Unlike erase, it asks no question and checks a list of any length, even a
 * single object. Every path after the session opens ends with QX50RemLoc(0).
 */
#include "command.h"
#include "instrument_session.h"
#include "object_selection.h"

#include "qx50/memory_import.h"
#include "qx50/qx50com_memory_link.h"
#include "qx50com.h"

#include <iostream>

namespace kcli {

int cmdEraseMemory(const GlobalOptions &options, const std::vector<std::string> &args)
{
    ObjectSelection selection;
    int status = 0;
    // When this returns false it has already set `status`, for example for help or a usage error.
    if (!parseObjectSelection("erase-memory", args, selection, status))
        return status;
    if (!selection.rest.empty())
        return usageError("erase-memory", "unexpected argument '" + selection.rest.front() + "'");

    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    int result = 0;
    if (selection.all) {
        if (const int32_t code = QX50ClearALLObject(); code != 0) {
            printLinkError("erasing the memory", code);
            result = 1;
        } else {
            std::cout << "memory erased\n";
        }
    } else {
        MemoryDirectory directory{};
        ObjectTable listed{};
        if (const int32_t code = QX50ComMemoryLink().readDirectory(directory); code != 0) {
            printLinkError("memory directory", code);
            result = 1;
        } else if (!ObjectTestsFromDirectory(directory, listed)) {
            std::cerr
                << "kelvane-cli: erase-memory: the instrument's memory directory is not valid\n";
            result = 1;
        } else if (!checkObjectsListed("erase-memory", selection, listed)) {
            result = 1;
        } else {
            for (int n : selection.objects) {
                if (const int32_t code = QX50ClearObject(static_cast<uint16_t>(n)); code != 0) {
                    printLinkError("erasing object " + std::to_string(n), code);
                    result = 1;
                    // The loop stops at the first failure; the objects cleared before it stay
                    // erased and the result is 1.
                    break;
                }
                std::cout << "object " << n << " erased\n";
            }
        }
    }
    QX50RemLoc(0);
    return result;
}

}  // namespace kcli
