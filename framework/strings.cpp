// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/strings.h"

#include "common/codepage.h"

#include <QCoreApplication>

namespace {

// The one text of the table that is not plain ASCII: the translation tools cannot read its
// Windows-1252 byte, so its key is marked here in the form the lookup uses.
[[maybe_unused]] constexpr const char *kGraphColumnsKey =
    QT_TRANSLATE_NOOP("StringTable", "N°\tBurst\tUnit\tScale.\t");

// The table's English text is the key of its translation (common/translation_marker.h).
QString TextOf(int id)
{
    const std::string text = Cp1252ToUtf8(LoadString(id));
    return QCoreApplication::translate("StringTable", text.c_str());
}

}  // namespace

QString AppString(UiString id)
{
    return TextOf(StringNumber(id));
}

QString AppString(StringId id)
{
    return TextOf(StringNumber(id));
}
