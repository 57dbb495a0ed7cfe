// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/text_export.h"

#include "common/string_table.h"
#include "qx50/clipboard.h"

// The object-name title comes before the tests' column titles, matching each row, where the
// object's name leads a line with every column.
std::string ExportText(const CQX50Doc &doc, std::string_view title)
{
    std::string text(title);
    text += '\n';
    text += LoadString(IDS_OBJECT_NAME);
    text += '\t';
    text += TestsTitleLine();
    text += '\n';
    for (const CDut &object : doc.GetObjects())
        for (const CTest &test : object.GetTests()) {
            text += object.GetName();
            text += '\t';
            text += test.LineText(CTest::kAllColumns);
            text += '\n';
        }
    return text;
}
