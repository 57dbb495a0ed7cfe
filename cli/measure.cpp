#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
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

struct MeasureArguments {
    long count = 1;
    double interval = 1.0;
};

int measure(const GlobalOptions &options, long count, double interval)
{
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

}  // namespace

void addMeasure(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<MeasureArguments>();
    CLI::App *command = addCommand(app, "measure", "print measurements", [&options, a] {
        return measure(options, a->count, a->interval);
    });
    command->add_option("--count", a->count, "number of measurements")
        ->check(CLI::Range(1L, 1000000L))
        ->capture_default_str();
    command->add_option("--interval", a->interval, "seconds between two measurements")
        ->check(CLI::Range(0.0, 86400.0))
        ->capture_default_str();
}

}  // namespace kcli
