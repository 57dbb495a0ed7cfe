// SPDX-License-Identifier: GPL-3.0-or-later
// The program's private clipboard formats, as MIME types: other instances of the program
// recognise their data by these names.
#pragma once

#include <QString>

inline QString ClipboardFormatQX50()
{
    return QStringLiteral("application/x-kelvane-cf-qx50");
}

inline QString ClipboardFormatQX6x()
{
    return QStringLiteral("application/x-kelvane-cf-cqx6x");
}
