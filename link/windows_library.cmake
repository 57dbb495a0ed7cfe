# SPDX-License-Identifier: LGPL-3.0-or-later
# QX50Com.dll: its exports by name from QX50Com.def, the GNU import library libQX50Com.dll.a
# beside it, and QX50Com.lib for the Microsoft linker when the toolchain has a tool to make one.
# The C++ runtime is linked in, so the DLL needs nothing the system lacks.
set(def_file ${CMAKE_CURRENT_SOURCE_DIR}/QX50Com.def)
target_sources(QX50Com PRIVATE ${def_file})
set_target_properties(QX50Com PROPERTIES
  PREFIX ""
  IMPORT_PREFIX "lib"
  IMPORT_SUFFIX ".dll.a"
  RUNTIME_OUTPUT_NAME QX50Com)
target_link_options(QX50Com PRIVATE -static)

find_program(QX50COM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool)
if(QX50COM_DLLTOOL)
  add_custom_command(TARGET QX50Com POST_BUILD
    COMMAND ${QX50COM_DLLTOOL} -m i386:x86-64 -d ${def_file} -D QX50Com.dll
            -l $<TARGET_FILE_DIR:QX50Com>/QX50Com.lib
    COMMENT "Import library QX50Com.lib for Microsoft's linker"
    VERBATIM)
endif()
