# SPDX-License-Identifier: GPL-3.0-or-later
# Builds c_client.c against the library in the build tree through pkg-config, then runs it.
# Takes CC, OPTIONS (the build's compile and link options), PKG_CONFIG_PATH, SOURCE, BINARY,
# SONAME and MAJOR.
set(ENV{PKG_CONFIG_PATH} ${PKG_CONFIG_PATH})
execute_process(COMMAND pkg-config --cflags --libs qx50com
  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND pkg-config --variable=libdir qx50com
  OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
execute_process(COMMAND ${CC} -std=c99 -pedantic -Werror ${OPTIONS}
    "-DQX50COM_SONAME=\"${SONAME}\"" -DQX50COM_MAJOR=${MAJOR} ${SOURCE} ${flags}
    -Wl,-rpath,${libdir} -o ${BINARY}
  COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${BINARY} COMMAND_ERROR_IS_FATAL ANY)
