// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-cli built without Qt, as on Windows: the pages are painted by Qt, so the print command
// only says where printing is to be had.
#include "command.h"

namespace kcli {

void addPrint(CLI::App &app, const GlobalOptions &)
{
    CLI::App *command = addCommand(
        app, "print", "print a document to a PDF file (not in this build, which has no Qt)", [] {
            return usageError("print", "this kelvane-cli was built without Qt, which printing "
                                       "needs; print from Kelvane or from a kelvane-cli built "
                                       "with Qt");
        });
    // Whatever follows is the arguments of a print command that is not here.
    command->fallthrough(false)->allow_extras();
}

}  // namespace kcli
