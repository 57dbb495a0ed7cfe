// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "instrument_session.h"
#include "object_selection.h"

#include "qx50/memory_import.h"
#include "qx50/qx50com_memory_link.h"
#include "qx50com.h"

#include <iostream>
#include <memory>
#include <string>

namespace kcli {

namespace {

// The selection comes from addObjectSelection. `yes` skips confirmErase's question.
struct EraseArguments {
    ObjectSelection selection;
    bool yes = false;
};

// The text is built for the question and the messages. For objects {3} it gives "object 3"; for
// {1, 4, 7} it gives "objects 1, 4, 7". The comma is left out only before the first element in
// iteration order.
std::string selectionText(const ObjectSelection &selection)
{
    if (selection.all)
        return "all objects";
    std::string text = selection.objects.size() == 1 ? "object " : "objects ";
    for (int n : selection.objects) {
        if (n != *selection.objects.begin())
            text += ", ";
        text += std::to_string(n);
    }
    return text;
}

// Clearing stops at the first failure, and the objects cleared before it stay erased. Erasing all
// is a single QX50ClearALLObject call.
int eraseObjects(const ObjectSelection &selection)
{
    if (selection.all) {
        if (const int32_t code = QX50ClearALLObject(); code != 0) {
            printLinkError("erasing the memory", code);
            return 1;
        }
        notices(std::cout) << "erased all objects\n";
        return 0;
    }
    // The instrument refuses a single missing object by itself; a list is checked first so that
    // a wrong number in it erases nothing.
    if (selection.objects.size() > 1) {
        MemoryDirectory directory{};
        ObjectTable listed{};
        if (const int32_t code = QX50ComMemoryLink().readDirectory(directory); code != 0) {
            printLinkError("memory directory", code);
            return 1;
        }
        if (!ObjectTestsFromDirectory(directory, listed)) {
            std::cerr << "kelvane-cli: erase: the instrument's memory directory is not valid\n";
            return 1;
        }
        if (!checkObjectsListed("erase", selection, listed))
            return 1;
    }
    for (int n : selection.objects) {
        if (const int32_t code = QX50ClearObject(static_cast<uint16_t>(n)); code != 0) {
            printLinkError("erasing object " + std::to_string(n), code);
            return 1;
        }
        std::cout << "erased object " << n << "\n";
    }
    return 0;
}

int erase(const GlobalOptions &options, const EraseArguments &a)
{
    const std::string what = selectionText(a.selection);
    // The question is asked before the session opens, so a refusal never touches the port. Its
    // nonzero result is returned as the status.
    if (const int refused = confirmErase("erase", what, a.yes))
        return refused;
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    const int result = eraseObjects(a.selection);
    // This runs after success and after failure alike, while the session is still in scope.
    QX50RemLoc(0);
    return result;
}

}  // namespace

void addErase(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<EraseArguments>();
    CLI::App *command = addCommand(
        app, "erase", "erase objects from the instrument memory, after a question on a terminal",
        [&options, a] { return erase(options, *a); });
    // This alias is the same name that cmdEraseMemory handles.
    command->alias("erase-memory");
    addObjectSelection(*command, a->selection);
    command->add_flag("--yes,-y", a->yes, "erase without a question (needed without a terminal)");
}

}  // namespace kcli
