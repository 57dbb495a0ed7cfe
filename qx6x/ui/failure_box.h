// SPDX-License-Identifier: GPL-3.0-or-later
// How the family window shows a failure of an instrument sequence: the driver's own words, which
// it gives in UTF-8, in a warning box.
#pragma once

#include "framework/message_box.h"

#include <QString>
#include <QWidget>

#include <string>

inline void ShowFailure(QWidget *parent, const std::string &text)
{
    MessageBoxText(parent, QString::fromUtf8(text), 0, QMessageBox::Warning);
}
