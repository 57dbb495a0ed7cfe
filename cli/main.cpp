// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "line_trace.h"
#include "utf8_arguments.h"

#include "common/instrument_type.h"
#include "common/ui_language.h"
#include "common/version_notice.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kcli {

// One line per command; the declarations are in the files named after them.
void addIdentify(CLI::App &, const GlobalOptions &);
// Each function declares one command and its options on the application.
void addMeasure(CLI::App &, const GlobalOptions &);
void addMemory(CLI::App &, const GlobalOptions &);
void addRecords(CLI::App &, const GlobalOptions &);
void addErase(CLI::App &, const GlobalOptions &);
void addProgram(CLI::App &, const GlobalOptions &);
void addAdjust(CLI::App &, const GlobalOptions &);
void addExport(CLI::App &, const GlobalOptions &);
void addLs(CLI::App &, const GlobalOptions &);
void addConvert(CLI::App &, const GlobalOptions &);
void addDescribe(CLI::App &, const GlobalOptions &);
void addReadMemory(CLI::App &, const GlobalOptions &);
void addConfig(CLI::App &, const GlobalOptions &);
void addPrint(CLI::App &, const GlobalOptions &);
void addBursts(CLI::App &, const GlobalOptions &);
void addStats(CLI::App &, const GlobalOptions &);

namespace {

// quietRun is set by the --quiet callback and read by notices() and showProgress().
bool quietRun = false;
// The language of the link library's messages: the locale's, unless --language names one.
int messageLanguage = kEnglishLibraryIndex;

// The commands are registered in this order, which is also the order in which they are added to
// the application.
constexpr CommandDeclaration commands[] = {
    addIdentify, addMeasure,    addMemory, addRecords, addErase,
    addProgram,  addAdjust,     addExport, addLs,      addConvert,
    addDescribe, addReadMemory, addConfig, addPrint,   addBursts,
    addStats,
};

// Every instrument type from 0 to kQX62R15 is tried, and the storable QX6x ones are kept. Their
// names become the only values --instrument accepts.
std::vector<std::string> instrumentNames()
{
    std::vector<std::string> names;
    for (InstrumentType t = 0; t <= kQX62R15; ++t)
        if (IsQX6xType(t) && IsStorableInstrument(t))
            names.emplace_back(GetInstrumentName(t));
    return names;
}

// The TakeLast policy applies only to options added while it is set, so it covers the global
// options declared here alone.
void declareGlobalOptions(CLI::App &app, GlobalOptions &options)
{
    // Given twice, the last one counts: a script may add its own after a default.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Ports go by their names too: "COM3" is port 3.
    CLI::Option *port =
        app.add_option("--port", options.port, "port number of the instrument")
            ->transform([](std::string text) {
                // A "COM" prefix in any case is removed before the range check: "COM3" and "com3"
                // become "3". "COM12" becomes "12" and fails the 1..8 range. "COM" alone is
                // shorter than four characters, is kept as it is and fails as a number.
                if (text.size() > 3 && (text[0] == 'C' || text[0] == 'c') &&
                    (text[1] == 'O' || text[1] == 'o') && (text[2] == 'M' || text[2] == 'm'))
                    text.erase(0, 3);
                return text;
            })
            ->check(CLI::Range(1, 8))
            ->option_text("1..8|COM1..COM8");
    // Naming both --device and --port is a usage error, since the device path is always set for
    // port 1.
    app.add_option("--device", options.device, "serial device of the instrument (as port 1)")
        ->option_text("PATH")
        ->excludes(port);
    app.add_option("--baud", options.baud, "line rate")
        ->check(CLI::IsMember({4800, 9600, 19200}))
        ->option_text("4800|9600|19200")
        ->capture_default_str();
    app.add_option("--instrument", options.instrument,
                   "family instrument: the one the documents are for (default QX61), and the "
                   "one connected, which must then be of that type (default: as it identifies "
                   "itself)")
        ->check(CLI::IsMember(instrumentNames()));
    std::vector<std::string> codes;
    for (const UiLanguage &language : UiLanguages())
        codes.emplace_back(language.code);
    // --language is converted at once to the library's index, overwriting the value main took from
    // the environment before parsing. A given code therefore always wins.
    app.add_option_function<std::string>(
           "--language",
           [](const std::string &code) { messageLanguage = LanguageOfLocale(code)->libraryIndex; },
           "language of the instrument link's messages (default: from LC_ALL, LC_MESSAGES or "
           "LANG, else English)")
        ->check(CLI::IsMember(codes))
        ->option_text("fr|en|es|de|it");
    // The flag sets both the file's quietRun and the command-visible options.quiet.
    CLI::Option *quiet = app.add_flag_callback(
        "-q,--quiet", [&options] { quietRun = options.quiet = true; },
        "no progress and no notices on the standard error; errors still");
    // Quiet and verbose at once is a contradiction, not a choice that one of them could win.
    app.add_flag_callback(
           "-v,--verbose", traceInstrumentLines,
           "each line sent to and received from the instrument, with its time, on the standard "
           "error; not with --quiet")
        ->excludes(quiet);
    // Options added after this point, which includes every command's own, fail when given twice
    // instead of keeping the last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

// "kelvane-cli" followed by the commands the line chose, as far as they were recognised.
std::string commandPath(const CLI::App &app)
{
    // At each level the first chosen subcommand is followed, giving for example "kelvane-cli ls"
    // for a line that chose ls.
    std::string path = app.get_name();
    for (const CLI::App *sub = &app; !sub->get_subcommands().empty();) {
        sub = sub->get_subcommands().front();
        path += " " + sub->get_name();
    }
    return path;
}

}  // namespace

// A stream built on a null buffer discards everything written to it. It is static so that the
// returned reference stays valid for the whole run.
std::ostream &notices(std::ostream &stream)
{
    // A stream without a buffer takes every text and writes none.
    static std::ostream nowhere(nullptr);
    return quietRun ? nowhere : stream;
}

bool showProgress()
{
    return !quietRun;
}

int libraryLanguage()
{
    return messageLanguage;
}

// A non-zero status from the action becomes a RuntimeError carrying that status. main passes it
// out of app.exit unchanged.
CLI::App *addCommand(CLI::App &parent, const std::string &name, const std::string &summary,
                     std::function<int()> action)
{
    CLI::App *command = parent.add_subcommand(name, summary);
    command->callback([action = std::move(action)] {
        // CLI11 passes a RuntimeError's status out of parse() without printing anything.
        if (const int status = action(); status != 0)
            throw CLI::RuntimeError(status);
    });
    return command;
}

// Only "text" and "json" pass the check, and only "json" sets the flag. The bool must outlive the
// command, because the callback keeps a reference to it.
void addJsonFormat(CLI::App &command, bool &json)
{
    command
        .add_option_function<std::string>(
            "--format", [&json](const std::string &format) { json = format == "json"; },
            "the form of what is printed (default text)")
        ->check(CLI::IsMember({"text", "json"}))
        ->option_text("text|json");
}

// Prints the message and a pointer to the command's help, then returns 2, the usage status of the
// footer.
int usageError(std::string_view command, std::string_view message)
{
    std::cerr << "kelvane-cli " << command << ": " << message << "\nTry 'kelvane-cli " << command
              << " --help'.\n";
    return 2;
}

// The message is taken by value, so stripping its trailing newlines and spaces leaves the caller's
// string untouched.
void printFailure(std::string_view command, std::string message)
{
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    std::cerr << "kelvane-cli " << command << ": " << message << "\n";
}

// Returns 0 to go ahead, 2 when there is no terminal to ask, and 1 for any answer other than "y",
// "Y" or "yes". An empty line or end of input counts as a refusal.
int confirmErase(std::string_view command, const std::string &what, bool yes)
{
    if (yes)
        return 0;
    if (isatty(STDIN_FILENO) != 1)
        return usageError(command, "nothing erased: there is no terminal to confirm erasing " +
                                       what + "; add --yes to erase without a question");
    std::cerr << "Erase " << what << " from the instrument memory? [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    if (answer == "y" || answer == "Y" || answer == "yes")
        return 0;
    std::cerr << "kelvane-cli " << command << ": nothing erased\n";
    return 1;
}

}  // namespace kcli

int main(int argc, char **argv)
{
    using namespace kcli;
    // The first text is the description shown in the help; "kelvane-cli" is the program's name,
    // which commandPath starts from.
    CLI::App app(
        "Reads, programs and erases ZARN instruments, and converts and prints their documents.",
        "kelvane-cli");
    // A line without a command is a parse error, which the catch below turns into help or a usage
    // status.
    app.require_subcommand(1);
    app.set_version_flag("--version", VersionNotice("kelvane-cli"), "Print the version and licence and exit");
    // Global options may also follow the command.
    app.fallthrough();
    // The environment gives the starting language. A --language option read during parse replaces
    // it.
    messageLanguage =
        LanguageOfEnvironment([](const char *name) { return std::getenv(name); }).libraryIndex;
    GlobalOptions options;
    declareGlobalOptions(app, options);
    for (CommandDeclaration declare : commands)
        declare(app, options);
    app.footer("'kelvane-cli COMMAND --help' describes one command.\n\n"
               "A FILE given as - is the standard input, an output file given as - the standard "
               "output; --kind or --to then names the document's kind.\n\n"
               "Exit status:\n"
               "  0    done\n"
               "  1    failed: the message says why (the instrument, a file, a document)\n"
               "  2    usage: the command line asks for something the command does not do\n"
               "  130  interrupted (Ctrl+C); what was read whole is kept, nothing is erased");
    // Every parse error is formatted as "<command path>: <reason>" followed by a pointer to that
    // command's help.
    app.failure_message([](const CLI::App *top, const CLI::Error &e) {
        const std::string path = commandPath(*top);
        // A word that names no command is left over before any requirement is checked.
        if (top->get_subcommands().empty() && !top->remaining().empty())
            return path + ": unknown command '" + top->remaining().front() + "'\nTry '" + path +
                   " --help'.\n";
        return path + ": " + e.what() + "\nTry '" + path + " --help'.\n";
    });

    // The arguments are turned into UTF-8 before parsing. The words point into the strings of
    // arguments, which stay alive until parse returns.
    UseUtf8Console();
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    std::vector<const char *> words;
    for (const std::string &word : arguments)
        words.push_back(word.c_str());
    try {
        app.parse(static_cast<int>(words.size()), words.data());
    } catch (const CLI::ParseError &e) {
        // A run with no arguments at all prints the whole help and returns 2, instead of the
        // missing-command error.
        if (argc == 1) {
            std::cerr << app.help();
            return 2;
        }
        // app.exit prints the message and gives the status; --help and --version give 0. A
        // command's own failure keeps its status, and every other parse error becomes 2.
        const int status = app.exit(e);
        // Every mistake in the command line is a usage error, whatever CLI11's kind of it.
        return status == 0 || e.get_name() == "RuntimeError" ? status : 2;
    }
    return 0;
}
