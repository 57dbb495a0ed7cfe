// SPDX-License-Identifier: GPL-3.0-or-later
// A label that names its field: a screen reader reads it with the field, and its access key
// moves the focus there.
#pragma once

#include <QLabel>

inline QLabel *BuddyLabel(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text);
    label->setBuddy(field);
    return label;
}
