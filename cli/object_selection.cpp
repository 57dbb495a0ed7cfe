#include "object_selection.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace kcli {

bool parseObjectSelection(std::string_view command, const std::vector<std::string> &args,
                          ObjectSelection &selection, int &status)
{
    bool listed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            selection.all = true;
        } else if (args[i] == "--objects") {
            if (i + 1 >= args.size()) {
                status = usageError(command, "--objects needs a list like 3,12");
                return false;
            }
            listed = true;
            std::stringstream list(args[++i]);
            std::string item;
            while (std::getline(list, item, ',')) {
                char *end = nullptr;
                const long n = std::strtol(item.c_str(), &end, 10);
                if (item.empty() || *end != '\0' || n < 1 || n > 99) {
                    status =
                        usageError(command, "object numbers go from 1 to 99, separated by commas");
                    return false;
                }
                selection.objects.push_back(static_cast<int>(n));
            }
        } else {
            selection.rest.push_back(args[i]);
        }
    }
    if (selection.all == listed) {
        status = usageError(command, "takes either --objects LIST or --all");
        return false;
    }
    std::sort(selection.objects.begin(), selection.objects.end());
    selection.objects.erase(std::unique(selection.objects.begin(), selection.objects.end()),
                            selection.objects.end());
    return true;
}

bool checkObjectsListed(std::string_view command, const ObjectSelection &selection,
                        const ObjectTable &listed)
{
    bool ok = true;
    for (int n : selection.objects)
        if (listed[n] <= 0) {
            std::cerr << "kelvane-cli: " << command << ": object " << n
                      << " is not in the instrument's memory\n";
            ok = false;
        }
    return ok;
}

}  // namespace kcli
