// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own version block: product name, version texts and the fixed version numbers.
#pragma once

#include <QString>
#include <cstdint>

struct ProjectRCVersion {
    QString productName;
    QString productVersion;
    QString legalCopyright;
    // Most and least significant halves of the fixed version: major.minor and patch.build.
    uint32_t fileVersionMS = 0;
    uint32_t fileVersionLS = 0;

    static ProjectRCVersion Program();
};

// "a,b,c,d" from the two halves of a fixed version.
QString FormatFixedVersion(uint32_t high, uint32_t low);
