#include "instrument_session.h"

#include <iostream>
#include <string>

#include "qx50com.h"

namespace kcli {

namespace {

constexpr int32_t english = 1;

}  // namespace

void printLinkError(std::string_view context, int32_t code)
{
    char text[500];
    QX50ComGetTextError(code, text, sizeof text, english);
    std::string message = text;
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    char system[256];
    if (QX50CommGetSystemError(system, sizeof system) > 0 &&
        (code == -100 || code == -3 || code == 14)) {
        if (!message.empty() && message.back() != ':')
            message += ':';
        message += ' ';
        message += system;
    }
    std::cerr << "kelvane-cli: " << context << ": " << message << " (" << code << ")\n";
}

InstrumentSession::InstrumentSession(const GlobalOptions &options)
{
    if (!options.device.empty())
        QX50CommSetPortDevice(1, options.device.c_str());
    result_ = QX50CommOpen(options.port, options.baud, 'n', 8, 1, 'n');
    if (result_ != 0)
        printLinkError("cannot open port " + std::to_string(options.port), result_);
}

InstrumentSession::~InstrumentSession()
{
    if (result_ == 0)
        QX50CommClose();
}

}  // namespace kcli
