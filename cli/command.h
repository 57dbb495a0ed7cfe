// The command table of kelvane-cli: each command lives in a file of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kcli {

// Options that come before the command name and apply to every command.
struct GlobalOptions {
    int port = 1;        // 1..8
    std::string device;  // when set, port 1 is mapped to it
    int baud = 9600;     // 4800, 9600 or 19200
    std::string instrument = "QX61";
};

using CommandFn = int (*)(const GlobalOptions &, const std::vector<std::string> &args);

struct Command {
    std::string_view name;
    std::string_view usage;    // arguments after the name, for --help
    std::string_view summary;  // one line
    CommandFn run;
};

// Prints "kelvane-cli: <message>" to stderr and returns the exit status for a usage error.
int usageError(std::string_view command, std::string_view message);
bool wantsHelp(const std::vector<std::string> &args);
int printCommandHelp(std::string_view name);

}  // namespace kcli
