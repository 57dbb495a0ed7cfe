# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for Windows what the Wine tests run. Takes SOURCE, BINARY and LAUNCHER (a compiler
# launcher such as ccache, or nothing).
set(launcher)
if(LAUNCHER)
  set(launcher -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
    -DKELVANE_QT=OFF -DKELVANE_BENCH=OFF -DKELVANE_TESTS=ON ${launcher}
  COMMAND_ERROR_IS_FATAL ANY)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j ${cores}
    --target QX50Com kelvane-cli link_shell
  COMMAND_ERROR_IS_FATAL ANY)
