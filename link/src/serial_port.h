// SPDX-License-Identifier: LGPL-3.0-or-later
// The port of the platform: termios, or the Win32 communications calls. Both give the session
// the same small interface.
#pragma once

#if defined(_WIN32)
#include "port_win32.h"
#else
#include "port.h"
#endif
