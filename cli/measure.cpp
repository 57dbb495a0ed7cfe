#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "command.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

// The measurement text carries a transport failure as its English text; these are the codes
// it can come from.
bool isFailureText(const char *text)
{
    for (int32_t code : {-3, -28, -100, -106, 14}) {
        char failure[500];
        QX50ComGetTextError(code, failure, sizeof failure, 1);
        if (std::strcmp(text, failure) == 0)
            return true;
    }
    return false;
}

}  // namespace

int cmdMeasure(const GlobalOptions &options, const std::vector<std::string> &args)
{
    long count = 1;
    double interval = 1.0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (i + 1 >= args.size() || (a != "--count" && a != "--interval"))
            return usageError("measure", "unexpected argument '" + a + "'");
        const std::string &v = args[++i];
        char *end = nullptr;
        if (a == "--count") {
            count = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || count < 1 || count > 1000000)
                return usageError("measure", "--count takes a number from 1 to 1000000");
        } else {
            interval = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !(interval >= 0.0 && interval <= 86400.0))
                return usageError("measure", "--interval takes seconds from 0 to 86400");
        }
    }

    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    for (long n = 0; n < count; ++n) {
        if (n > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(interval));
        char text[128];
        QX50GetStrMesure(text, sizeof text, 1);
        if (isFailureText(text)) {
            std::cerr << "kelvane-cli: measure: " << text << "\n";
            return 1;
        }
        std::cout << text << std::endl;
    }
    return 0;
}

}  // namespace kcli
