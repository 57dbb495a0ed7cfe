# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package: OUT/kelvane-windows-x64/ and its zip beside it, from the cross-build in
# BINARY of the sources in SOURCE. It refuses a program or library that would need a DLL that a
# Windows system lacks (the C++ runtime is to be linked in).
cmake_minimum_required(VERSION 3.25)
set(name kelvane-windows-x64)
set(folder ${OUT}/${name})
file(REMOVE_RECURSE ${folder} ${OUT}/${name}.zip)
file(MAKE_DIRECTORY ${folder})

set(files ${BINARY}/bin/QX50Com.dll ${BINARY}/bin/kelvane-cli.exe ${BINARY}/link/libQX50Com.dll.a
          ${SOURCE}/link/QX50Com.def ${SOURCE}/link/include/qx50com.h)
if(EXISTS ${BINARY}/bin/QX50Com.lib)
  list(APPEND files ${BINARY}/bin/QX50Com.lib)
endif()
file(COPY ${files} DESTINATION ${folder})
if(EXISTS ${SOURCE}/LICENSES)
  file(COPY ${SOURCE}/LICENSES DESTINATION ${folder})
endif()

# What every Windows has; anything else would have to travel in the package.
set(system_dlls kernel32.dll msvcrt.dll shell32.dll user32.dll advapi32.dll ws2_32.dll)
find_program(objdump x86_64-w64-mingw32-objdump REQUIRED)
foreach(binary QX50Com.dll kelvane-cli.exe)
  execute_process(COMMAND ${objdump} -p ${folder}/${binary} OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import ${imports})
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls AND NOT dll STREQUAL "qx50com.dll")
      message(FATAL_ERROR "${binary} needs ${dll}, which Windows does not have")
    endif()
  endforeach()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${name}.zip --format=zip ${name}
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows package: ${folder} and ${OUT}/${name}.zip")
