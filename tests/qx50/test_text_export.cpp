// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/text_export.h"
#include "separator.h"

#include <gtest/gtest.h>

// The export starts with the file title, then the column titles, then one line per test led by its
// object's name. The object without tests adds no line, and the comment's bytes pass through
// unchanged.
TEST(TextExport, TitleColumnTitlesAndOneLinePerTestLedByItsObject)
{
    ScopedSeparator sep(',');
    CTest t;
    t.SetObjectNumber(1);
    t.SetRange(1);
    t.SetType(1);
    t.SetMeasured(5);
    t.SetComment("\xE9t\xE9");
    CQX50Doc doc;
    doc.AddObject("A");
    doc.AddObject("empty");
    doc.AppendTests(0, {t, t});
    const std::string line = "A\t1\t0\t0,0005\tmOhm\tUnselfic\t\t\t\t\t \t \t \t \t \t\xE9t\xE9\n";
    EXPECT_EQ(
        ExportText(doc, "campaign.d50"),
        "campaign.d50\n"
        "Objet name\tObject \tTest\tMeasure\tUnit\tType\tThreshold 1: Way\tThreshold 1: Measure\t"
        "Threshold 2: Way\tThreshold 2: Measure\tTref\tTamb\tMode\tMetal\tAlpha\tComment\n" +
            line + line);
}
