// The program's texts by number. Texts are Windows-1252 bytes like the documents they
// end up in; Cp1252ToUtf8 (common/codepage.h) makes them ready for Qt or a terminal.
#pragma once

#include <string_view>

// The text of string `id`; empty for a number the table does not hold.
std::string_view LoadString(int id);

// Numbers of the texts the Qt-free cores use by name.
enum StringId : int {
    IDS_QX50_TITLE = 126,
    IDS_OHM_SPACED = 131,
    IDS_MOHM = 132,
    IDS_UNSELFIC = 133,
    IDS_SELFIC = 134,
    IDS_AUTO = 135,
    IDS_OBJECT = 136,
    IDS_TEST = 138,
    IDS_TYPE_ERROR = 141,
    IDS_OFF = 142,
    IDS_ON = 143,
    IDS_SET = 146,
    IDS_MEASURED = 147,
    IDS_ERR = 149,
    IDS_COPPER = 150,
    IDS_ALU = 151,
    IDS_OTHER = 152,
    IDS_METAL_ERROR = 153,
    IDS_MEASURE = 154,
    IDS_UNIT = 155,
    IDS_TYPE = 156,
    IDS_THRESHOLD1 = 157,
    IDS_THRESHOLD2 = 158,
    IDS_TREF = 159,
    IDS_TAMB = 160,
    IDS_MODE = 161,
    IDS_METAL = 162,
    IDS_ALPHA = 163,
    IDS_LOW = 164,
    IDS_HIGH = 165,
    IDS_COMMENT = 169,
    IDS_WAY = 171,
    IDS_THRESHOLD1_PREFIX = 172,
    IDS_THRESHOLD2_PREFIX = 173,
    IDS_OBJ_TEST = 175,
    IDS_OBJECT_NAME = 207,
    IDS_THRESHOLD_NUMBER_ERROR = 208,
    IDS_NEW_OBJECT = 218,
    IDS_CODE_PAGE = 219,
    IDS_CODE_PAGES = 220,
    IDS_CODE_DATE = 221,
    IDS_CODE_TIME = 222,
    IDS_CODE_FILE = 223,
    IDS_CODE_OBJECT = 224,
    IDS_FOOTER = 225,
    IDS_HEADING = 226,
};
