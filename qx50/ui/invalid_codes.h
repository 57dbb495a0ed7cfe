// SPDX-License-Identifier: GPL-3.0-or-later
// Tests whose type or metal code no instrument writes show "Err" wherever they are painted,
// sorted or copied; the user is told once, when such tests come in (a file opened, tests
// pasted), rather than at every repaint.
#pragma once

#include "qx50/document.h"
#include "qx50/test.h"

#include <vector>

class QWidget;

void WarnOfInvalidCodes(QWidget *parent, const std::vector<CTest> &pasted);
void WarnOfInvalidCodes(QWidget *parent, const CQX50Doc &opened);
