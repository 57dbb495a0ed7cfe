// SPDX-License-Identifier: GPL-3.0-or-later
// Command identifiers shared by menus, toolbars and their handlers. The windows' own commands
// (qx6x/ui/qx6x_frame.h, qx50/ui/qx50_commands.h, graph/graph_frame.h) live in the same space
// of the main frame's actions: a number used twice makes two commands one action.
#pragma once

enum CommandId : int {
    ID_SEPARATOR = 0,
    ID_INSTRUMENT_SELECTION = 32833,
    ID_CONNECT = 32785,
    ID_DISCONNECT = 32787,
    ID_PROGRAM_QX50 = 32789,
    ID_READ_MEMORIES = 32791,
    ID_MAINTENANCE = 32792,
    ID_ADJUSTMENT = 32794,
    ID_STARTING_ASSISTANT = 32799,
    ID_ABOUT_ZARN = 32809,
    ID_DELETE_MEMORIES = 32810,
    ID_OPTIONS = 32850,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_WINDOW_NEXT = 57680,
    ID_WINDOW_PREVIOUS = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// Toolbar and menu resources: the main frame's per mode, then those of the child windows.
enum ResourceId : int {
    IDR_MAINFRAME_QX50 = 126,
    IDR_MAINFRAME_QX6X = 127,
    IDR_QX50TYPE = 128,
    IDR_QX6XTYPE = 129,
    IDR_GRAPHTYPE = 130,
};
