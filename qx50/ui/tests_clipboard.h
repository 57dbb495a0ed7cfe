// SPDX-License-Identifier: GPL-3.0-or-later
// Tests on the system clipboard: the private "CF_QX50" block under the program's MIME type,
// with the same tests as text beside it, so that they paste between windows, between two
// running programs and into any text editor.
#pragma once

#include "qx50/test.h"

#include <QString>
#include <vector>

class QWidget;

// Places both forms; the text carries the title line when asked (copies from the tree). False
// when the clipboard does not give the same tests back: nothing may then be cut.
bool CopyTestsToClipboard(const std::vector<CTest> &tests, bool withTitles);
bool ClipboardHasTests();
// The tests on the clipboard; false with `error` set when there are none or the block is
// damaged (then nothing is returned).
bool TestsFromClipboard(std::vector<CTest> &tests, QString &error);
