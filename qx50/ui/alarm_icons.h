// The icons of a test's alarm state in the test list: 0 threshold 1 crossed, 1 threshold 2
// crossed, 2 both crossed, 3 thresholds passed, 4 no threshold active.
#pragma once

#include <QIcon>

QIcon AlarmStateIcon(int state);
