// SPDX-License-Identifier: GPL-3.0-or-later
#if !defined(_WIN32)
#include "utf8_arguments.h"

namespace kcli {

// Outside Windows, argv is copied byte for byte, the program's name first.
std::vector<std::string> Utf8Arguments(int argc, char **argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

// Nothing to set up on other systems.
void UseUtf8Console() {}

}  // namespace kcli
#endif
