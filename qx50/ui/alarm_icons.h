// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of a test in the test list: its alarm state (0 threshold 1 crossed, 1 threshold 2
// crossed, 2 both crossed, 3 thresholds passed, 4 no threshold active), or a measurement error
// when the instrument stored an error code instead of a value. Display only: the files and the
// clipboard keep the alarm state as it is.
#pragma once

#include <QIcon>
#include <QString>

class CTest;

QIcon AlarmStateIcon(int state);
QIcon MeasurementErrorIcon();

// The icon a test shows and what it means, for its tooltip.
QIcon TestIcon(const CTest &test);
QString TestIconToolTip(const CTest &test);
// What an "Err" text in one of the test's columns means; empty for any other text.
QString ErrTextToolTip(const CTest &test, const QString &text, bool measureColumn);
