// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/invalid_codes.h"

#include "framework/message_box.h"

namespace {

// Records, across all the tests given, whether any of them shows "Err". Each kind of warning is
// then shown at most once, however many tests carry it.
struct InvalidCodes {
    bool type = false;
    bool metal = false;

    void Note(const CTest &test)
    {
        // Once a test has shown "Err", the flag stays set: later valid tests cannot clear it.
        type = type || test.TypeText() == "Err";
        metal = metal || test.MetalText() == "Err";
    }

    void Warn(QWidget *parent) const
    {
        // Type and metal are warned of in separate boxes, type first. When both kinds occur, both
        // boxes appear.
        if (type)
            MessageBoxId(parent, IDS_TYPE_ERROR, QMessageBox::Warning);
        if (metal)
            MessageBoxId(parent, IDS_METAL_ERROR, QMessageBox::Warning);
    }
};

}  // namespace

void WarnOfInvalidCodes(QWidget *parent, const std::vector<CTest> &pasted)
{
    InvalidCodes found;
    for (const CTest &test : pasted)
        found.Note(test);
    found.Warn(parent);
}

void WarnOfInvalidCodes(QWidget *parent, const CQX50Doc &opened)
{
    InvalidCodes found;
    // Every test of every object is noted before any warning is shown.
    for (const CDut &object : opened.GetObjects())
        for (const CTest &test : object.GetTests())
            found.Note(test);
    found.Warn(parent);
}
