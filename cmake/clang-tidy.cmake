# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vormalon_clang_tidy(TARGET...): clang-tidy checks each file of the targets
# as it is compiled, so that the build folder keeps what was checked as it
# keeps what was built: a file is checked again when it, a header it reads
# or the checks (.clang-tidy) change.
function(vormalon_clang_tidy)
  find_program(VORMALON_CLANG_TIDY_PROGRAM clang-tidy REQUIRED)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${VORMALON_CLANG_TIDY_PROGRAM}")
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM sources PREPEND "${folder}/")
    set_property(SOURCE ${sources} TARGET_DIRECTORY ${target}
      APPEND PROPERTY OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/.clang-tidy")
  endforeach()
endfunction()
