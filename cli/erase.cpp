#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

bool confirmed(const std::string &what)
{
    std::cerr << "Erase " << what << " from the instrument memory? [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}

}  // namespace

int cmdErase(const GlobalOptions &options, const std::vector<std::string> &args)
{
    long object = 0;
    bool all = false, yes = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            all = true;
        } else if (args[i] == "--yes") {
            yes = true;
        } else if (args[i] == "--object" && i + 1 < args.size()) {
            const std::string &v = args[++i];
            char *end = nullptr;
            object = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || object < 1 || object > QX50_MAX_OBJECTS)
                return usageError("erase", "the object number runs from 1 to 99");
        } else {
            return usageError("erase", "unexpected argument '" + args[i] + "'");
        }
    }
    if (all == (object != 0))
        return usageError("erase", "give either --object N or --all");

    std::string what = all ? "all objects" : "object " + std::to_string(object);
    if (!yes && isatty(STDIN_FILENO) && !confirmed(what)) {
        std::cerr << "kelvane-cli: erase: nothing erased\n";
        return 1;
    }
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    int32_t rc = all ? QX50ClearALLObject() : QX50ClearObject(static_cast<uint16_t>(object));
    if (rc != 0) {
        printLinkError("erasing " + what, rc);
        return 1;
    }
    std::cout << "erased " << what << "\n";
    return 0;
}

}  // namespace kcli
