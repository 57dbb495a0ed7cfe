# SPDX-License-Identifier: GPL-3.0-or-later
# Makes (ACTION create) or throws away (ACTION remove) the Wine prefix PREFIX of the tests. Takes
# WINE and WINESERVER.
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
# No Mono or Gecko: the tests run console programs only, and nothing may ask to install them.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
execute_process(COMMAND ${WINESERVER} -k OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
file(REMOVE_RECURSE ${PREFIX})
if(ACTION STREQUAL "create")
  # Wine's server leaves for the background: nothing of ours may wait on its output. It would
  # end a few seconds after its last program, and a test's program starting just then could
  # find it going: it stays up until the prefix is removed.
  file(MAKE_DIRECTORY ${PREFIX})
  execute_process(COMMAND ${WINESERVER} -p OUTPUT_FILE /dev/null ERROR_FILE /dev/null
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WINE} wineboot --init OUTPUT_FILE /dev/null ERROR_FILE /dev/null
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
