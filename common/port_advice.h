// SPDX-License-Identifier: GPL-3.0-or-later
// What a user can do about a serial device that does not open: one wording for the program and
// kelvane-cli.
#pragma once

#include "common/translation_marker.h"

// The device belongs to a group the user is not in (EACCES).
inline constexpr const char *kDialoutAdvice = QT_TRANSLATE_NOOP(
    "CInstrumentSession",
    "Your user account may not use this serial device. On most systems serial devices belong to "
    "the group \"dialout\": join it with\n    sudo usermod -aG dialout $USER\nthen log out and in "
    "again.");
