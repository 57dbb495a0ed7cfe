// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of kelvane-cli. Each lives in a file of its own, with one function that declares
// it (its options, arguments and help) on the command line and binds its action.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <string>
#include <string_view>

namespace kcli {

// Options that come before the command name and apply to every command.
struct GlobalOptions {
    int port = 1;        // 1..8
    std::string device;  // when set, port 1 is mapped to it and opened
    int baud = 9600;     // 4800, 9600 or 19200
    // The family instrument: empty when not given. Documents then take a QX61, and the
    // instrument commands the type the instrument identifies itself as.
    std::string instrument;
    bool quiet = false;  // --quiet: no progress, no notices
};

// Where a command's progress and notices go (what it says beside its result and its errors):
// `stream`, or nowhere under --quiet.
std::ostream &notices(std::ostream &stream = std::cerr);
// Whether progress is to be shown at all.
bool showProgress();
// The language index of the link library's messages (QX50ComGetTextError).
int libraryLanguage();

// What each command file provides: declares the command on `app`. `options` is filled in by the
// time the action runs.
using CommandDeclaration = void (*)(CLI::App &app, const GlobalOptions &options);

// Declares the command `name` under `parent`; `action` runs once the whole line is parsed and
// valid, and its result is the exit status. Options and arguments of the command are declared
// on the result, bound to storage that the action shares (e.g. through a shared_ptr).
CLI::App *addCommand(CLI::App &parent, const std::string &name, const std::string &summary,
                     std::function<int()> action);

// Declares --format text|json on a command that reports what the instrument holds: text, the
// default, for people; one JSON document for scripts.
void addJsonFormat(CLI::App &command, bool &json);

// Prints "kelvane-cli <command>: <message>" and how to get help to stderr; returns the exit
// status of a usage error, for what only the action can check.
int usageError(std::string_view command, std::string_view message);

// Prints "kelvane-cli <command>: <message>" to stderr, without the line ends and blanks that
// the instrument's texts carry at their end.
void printFailure(std::string_view command, std::string message);

// Asks on the terminal before `what` is erased from the instrument memory, unless `yes`. Returns
// 0 to go on, else the exit status: a usage error when there is no terminal to ask, 1 when the
// user says no.
int confirmErase(std::string_view command, const std::string &what, bool yes);

}  // namespace kcli
