# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann-json and CLI11 are header-only, but their Debian CMake packages point at /usr/include,
# whose C library headers would shadow MinGW's own. The cross-build sees their folders alone,
# staged under the build tree, through package files of its own.
set(staged_headers ${CMAKE_BINARY_DIR}/header-only)

function(stage_header_only package target folder)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install the Debian package of ${package}")
  endif()
  file(MAKE_DIRECTORY ${staged_headers}/include ${staged_headers}/${package})
  file(CREATE_LINK /usr/include/${folder} ${staged_headers}/include/${folder} SYMBOLIC)
  file(WRITE ${staged_headers}/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged_headers}/include)\n"
    "endif()\n")
  set(${package}_DIR ${staged_headers}/${package} CACHE PATH "" FORCE)
endfunction()

stage_header_only(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
stage_header_only(CLI11 CLI11::CLI11 CLI)
