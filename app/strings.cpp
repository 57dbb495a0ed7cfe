/*
 * Turns the program's numbered Windows-1252 texts into QStrings by way of UTF-8.
 */
#include "app/strings.h"

#include "common/codepage.h"
#include "common/string_table.h"

QString AppString(int id)
{
    return QString::fromStdString(Cp1252ToUtf8(LoadString(id)));
}
