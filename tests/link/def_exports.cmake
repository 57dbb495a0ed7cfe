# SPDX-License-Identifier: LGPL-3.0-or-later
# QX50Com.def, which names the exports of the Windows DLL, names exactly the functions that the
# Linux library exports. Takes NM, LIBRARY and DEF.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[ \t]T[ \t]+QX50[A-Za-z0-9_]+" exported "${symbols}")
list(TRANSFORM exported REPLACE "^[ \t]T[ \t]+" "")
list(SORT exported)
file(STRINGS ${DEF} lines REGEX "^[ \t]+QX50")
list(TRANSFORM lines STRIP)
list(SORT lines)
if(NOT exported STREQUAL lines)
  message(FATAL_ERROR "QX50Com.def and the library disagree:\n  library: ${exported}\n  .def:    ${lines}")
endif()
list(LENGTH lines count)
message(STATUS "${count} exports in both")
