// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of a Qt-free table for the translation tools. The table keeps its English
// text; the windows look the translation up by that text under the marker's context, while
// the cores and the files they write keep the English. Qt's own macro is the same no-op.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
