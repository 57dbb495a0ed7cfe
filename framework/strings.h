// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts by number, ready for Qt.
//
// Texts the Qt-free cores use are named in common/string_table.h (StringId); every other text
// a window shows is named here, once, so that one number never goes by two names.
#pragma once

#include "common/string_table.h"

#include <QString>

enum class UiString : int {
    QX6xTitle = 127,
    InvalidOperation = 167,
    AlreadyConnected = 179,
    InvalidPassCode = 180,
    ResetCounters = 182,
    AlreadyDisconnected = 190,
    Version = 193,
    NotConnectedConnect = 200,
    ObjectNumber = 201,
    TestsNumber = 202,
    DeleteObject = 203,
    DeleteAll = 204,
    NoSelectedObject = 205,
    DeleteConfirmation = 206,
    AdjustmentCommandFailure = 211,
    AdjustmentFailure = 212,
    RangeAdjusted = 213,
    MeasurementError = 214,
    ReadingTitle = 215,
    DeletingTitle = 216,
    End = 217,
    SwitchLinkOn = 227,
    SavePoint = 228,
    Pt100FirstPoint = 229,
    Pt100TwoPoints = 230,
    Pt100Failure = 231,
    GraphColumns = 353,
    Cursor1 = 354,
    Cursor2 = 355,
    Delta = 356,
    RestartNeeded = 363,
    TypeUnresolved = 365,
    TypeUnexpected = 366,
    Manufacturer = 378,
    Model = 379,
    SerialNumber = 380,
    SoftVersion = 381,
    AboutInstrument = 382,
    AppName = 57344,
};

// The number of a text, as message boxes report it.
constexpr int StringNumber(UiString id)
{
    return static_cast<int>(id);
}
constexpr int StringNumber(StringId id)
{
    return static_cast<int>(id);
}

// The text of a string number; empty for a number the table does not hold.
QString AppString(UiString id);
QString AppString(StringId id);
