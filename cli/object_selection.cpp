// SPDX-License-Identifier: GPL-3.0-or-later
#include "object_selection.h"

#include "qx50com.h"

#include <iostream>

namespace kcli {

// Exactly one of the group's options must appear: --objects, --object or --all.
void addObjectSelection(CLI::App &command, ObjectSelection &selection)
{
    CLI::Option_group *group =
        command.add_option_group("objects", "which objects of the instrument memory");
    group
        ->add_option("--objects,--object", selection.objects,
                     "object numbers separated by commas (e.g. 3,12)")
        ->delimiter(',')
        ->check(CLI::Range(1, QX50_MAX_OBJECTS))
        ->option_text("LIST");
    group->add_flag("--all", selection.all, "every object");
    group->require_option(1);
}

bool checkObjectsListed(std::string_view command, const ObjectSelection &selection,
                        const ObjectTable &listed)
{
    bool ok = true;
    // With --all the set is empty and nothing is checked; otherwise every missing object is
    // reported before returning, not just the first.
    for (int n : selection.objects)
        if (listed[n] <= 0) {
            std::cerr << "kelvane-cli: " << command << ": object " << n
                      << " is not in the instrument's memory\n";
            ok = false;
        }
    return ok;
}

}  // namespace kcli
