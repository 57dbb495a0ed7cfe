// The program's texts by number, ready for Qt.
#pragma once

#include <QString>

enum AppStringId : int {
    IDS_TITLE_QX50 = 126,
    IDS_TITLE_QX6X = 127,
    IDS_ALREADY_CONNECTED = 179,
    IDS_INVALID_PASS_CODE = 180,
    IDS_ALREADY_DISCONNECTED = 190,
    IDS_VERSION = 193,
    IDS_NOT_CONNECTED_CONNECT = 200,
    IDS_HEADER_PAGE = 219,
    IDS_HEADER_DATE = 221,
    IDS_HEADER_FILE = 223,
    IDS_HEADER_OBJECT = 224,
    IDS_RESTART_NEEDED = 363,
    IDS_TYPE_UNRESOLVED = 365,
    IDS_TYPE_UNEXPECTED = 366,
    IDS_MANUFACTURER = 378,
    IDS_MODEL = 379,
    IDS_SERIAL_NUMBER = 380,
    IDS_SOFT_VERSION = 381,
    IDS_ABOUT_INSTRUMENT = 382,
    IDS_APP_NAME = 57344,
};

// The text of a string number; empty for a number the table does not hold.
QString AppString(int id);
