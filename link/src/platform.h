// SPDX-License-Identifier: LGPL-3.0-or-later
// What else the library asks of its system besides the port: platform_posix.cpp and
// platform_win32.cpp answer for theirs, module_posix.cpp and module_win32.cpp for the library's
// own file.
#pragma once

#include <string>

namespace qx50 {

// The device that port 1..8 opens when neither the caller nor the environment chose one.
std::string defaultDevice(int port);

// The text of an errno number, UTF-8, in the user's language where the system has it.
std::string systemErrorText(int error);

// The decimal separator of the user's settings, read from the environment and not from the
// process's current locale (a GUI toolkit may have switched the latter); "." when there is none
// in one ASCII character.
char environmentDecimalSeparator();

// The file name of the library itself, without its folder, and where the system loaded it.
std::string libraryFileName();
void *libraryBase();

}  // namespace qx50
