// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/strings.h"

#include "common/codepage.h"

namespace {

QString TextOf(int id)
{
    return QString::fromStdString(Cp1252ToUtf8(LoadString(id)));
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
