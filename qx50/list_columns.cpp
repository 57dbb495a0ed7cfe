// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/list_columns.h"

#include "common/string_table.h"

std::array<std::string, kListColumnCount> ListColumnTexts(const CTest &t)
{
    // An inactive threshold shows a single space; an active one shows its value and its way,
    // separated by a space.
    auto threshold = [&](int k) {
        return t.IsActive(k) ? t.ThresholdText(k) + " " + t.ThresholdWayText(k) : " ";
    };
    std::string unit = t.UnitText();
    // The unit's own text only tells whether it is the error text, which stays; any other unit
    // becomes the ohm or milliohm text by range.
    if (unit != LoadString(IDS_ERR))
        unit = LoadString(t.IsOhmRange() ? IDS_OHM_SPACED : IDS_MOHM);
    return {" " + t.ObjectText(), " " + t.TestText(), t.MeasureText(), unit,
            t.TypeText(),         threshold(1),       threshold(2),    t.TrefText(),
            t.TambText(),         t.TambModeText(),   t.MetalText(),   t.AlphaText(),
            t.Comment()};
}
