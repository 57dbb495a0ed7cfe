// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/project_rc_version.h"

#include "common/version_notice.h"

ProjectRCVersion ProjectRCVersion::Program()
{
    ProjectRCVersion v;
    v.productName = QStringLiteral("Kelvane");
    v.productVersion = QStringLiteral(KELVANE_VERSION_TEXT);
    v.legalCopyright = QStringLiteral("%1\n%2\n%3").arg(QLatin1String(kCopyrightLine),
                                                       QLatin1String(kLicenceLine),
                                                       QLatin1String(kFreeSoftwareLines));
    // For example, version 2.5.1 gives MS 0x00020005 and LS 0x00010000; the build half is always
    // 0.
    v.fileVersionMS = (uint32_t{KELVANE_VERSION_MAJOR} << 16) | KELVANE_VERSION_MINOR;
    v.fileVersionLS = (uint32_t{KELVANE_VERSION_PATCH} << 16) | 0;
    return v;
}

QString FormatFixedVersion(uint32_t high, uint32_t low)
{
    // Each half is split back into its 16-bit parts, so those two values give "2,5,1,0".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(high >> 16)
        .arg(high & 0xFFFF)
        .arg(low >> 16)
        .arg(low & 0xFFFF);
}
