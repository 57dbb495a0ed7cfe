#include "command.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kcli {

// One line per command; the definitions are in the files named after them.
int cmdIdentify(const GlobalOptions &, const std::vector<std::string> &);
int cmdMeasure(const GlobalOptions &, const std::vector<std::string> &);
int cmdMemory(const GlobalOptions &, const std::vector<std::string> &);
int cmdRecords(const GlobalOptions &, const std::vector<std::string> &);
int cmdErase(const GlobalOptions &, const std::vector<std::string> &);
int cmdProgram(const GlobalOptions &, const std::vector<std::string> &);
int cmdAdjust(const GlobalOptions &, const std::vector<std::string> &);
int cmdExport(const GlobalOptions &, const std::vector<std::string> &);
int cmdLs(const GlobalOptions &, const std::vector<std::string> &);
int cmdConvert(const GlobalOptions &, const std::vector<std::string> &);
int cmdDescribe(const GlobalOptions &, const std::vector<std::string> &);
int cmdReadMemory(const GlobalOptions &, const std::vector<std::string> &);
int cmdEraseMemory(const GlobalOptions &, const std::vector<std::string> &);

namespace {

const std::array commands{
    Command{"identify", "", "identify the instrument", cmdIdentify},
    Command{"measure", "[--count N] [--interval SECONDS]", "print measurements", cmdMeasure},
    Command{"memory", "", "show the memory occupation and the objects holding tests", cmdMemory},
    Command{"records", "OBJECT", "print the test records of one object of the instrument memory",
            cmdRecords},
    Command{"erase", "--object N | --all [--yes]", "erase objects from the instrument memory",
            cmdErase},
    Command{"program", "show | set limit|cfg|metal|tcompensation|tambiant|lock ARGS",
            "show or change the instrument's measuring set-up", cmdProgram},
    Command{"adjust", "report", "print the adjustment report of the ranges", cmdAdjust},
    Command{"export", "FILE.d50 [-o OUT]", "write the text export of a QX50 document", cmdExport},
    Command{"ls", "FILE.d50 [OBJECT] | FILE.qx6 [PATH]", "list the objects or tests of a document",
            cmdLs},
    Command{"convert", "IN OUT", "save a document again, or as .csv or .json", cmdConvert},
    Command{"describe", "FILE.qx6 [PATH]", "print the description of an element of a QX6x document",
            cmdDescribe},
    Command{"read-memory", "--objects 3,12 | --all -o FILE.d50",
            "read objects of the QX50 memory into a document", cmdReadMemory},
    Command{"erase-memory", "--objects 3,12 | --all", "erase objects of the QX50 memory",
            cmdEraseMemory},
};

void printHelp(std::ostream &out)
{
    out << "usage: kelvane-cli [--port N | --device PATH] [--baud 4800|9600|19200]\n"
           "                   [--instrument QX61|QX62|QX63|QX64|QX61-R15|QX62-R15] COMMAND "
           "[ARGS]\n\n"
           "commands:\n";
    for (const Command &c : commands) {
        std::string head = "  " + std::string(c.name) + " " + std::string(c.usage);
        out << head << "\n      " << c.summary << "\n";
    }
    out << "\n'kelvane-cli COMMAND --help' describes one command.\n";
}

}  // namespace

int usageError(std::string_view command, std::string_view message)
{
    std::cerr << "kelvane-cli " << command << ": " << message << "\nTry 'kelvane-cli " << command
              << " --help'.\n";
    return 2;
}

bool wantsHelp(const std::vector<std::string> &args)
{
    for (const std::string &a : args)
        if (a == "--help" || a == "-h")
            return true;
    return false;
}

int printCommandHelp(std::string_view name)
{
    for (const Command &c : commands)
        if (c.name == name) {
            std::cout << "usage: kelvane-cli [GLOBAL OPTIONS] " << c.name << " " << c.usage << "\n"
                      << c.summary << "\n";
            return 0;
        }
    return 2;
}

namespace {

bool parseInt(const std::string &text, int &out)
{
    char *end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000)
        return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

}  // namespace kcli

int main(int argc, char **argv)
{
    using namespace kcli;
    GlobalOptions options;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char *what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "kelvane-cli: " << a << " needs " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            printHelp(std::cout);
            return 0;
        } else if (a == "--port") {
            if (!parseInt(value("a port number"), options.port) || options.port < 1 ||
                options.port > 8) {
                std::cerr << "kelvane-cli: --port takes a number from 1 to 8\n";
                return 2;
            }
        } else if (a == "--device") {
            options.device = value("a device path");
            options.port = 1;
        } else if (a == "--baud") {
            if (!parseInt(value("a rate"), options.baud) ||
                (options.baud != 4800 && options.baud != 9600 && options.baud != 19200)) {
                std::cerr << "kelvane-cli: --baud takes 4800, 9600 or 19200\n";
                return 2;
            }
        } else if (a == "--instrument") {
            options.instrument = value("an instrument type");
            static const std::array known{"QX61", "QX62", "QX63", "QX64", "QX61-R15", "QX62-R15"};
            bool ok = false;
            for (const char *k : known)
                ok = ok || options.instrument == k;
            if (!ok) {
                std::cerr << "kelvane-cli: --instrument takes QX61, QX62, QX63, QX64, QX61-R15 or "
                             "QX62-R15\n";
                return 2;
            }
        } else {
            break;
        }
    }
    if (i >= argc) {
        printHelp(std::cerr);
        return 2;
    }
    std::string name = argv[i++];
    std::vector<std::string> args(argv + i, argv + argc);
    for (const Command &c : commands)
        if (c.name == name) {
            if (wantsHelp(args))
                return printCommandHelp(name);
            return c.run(options, args);
        }
    std::cerr << "kelvane-cli: unknown command '" << name << "'\n";
    printHelp(std::cerr);
    return 2;
}
