# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# GoogleTest built with the program's own compiler from Debian's googletest
# source, for a cross build: Debian ships the library only for its host.
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
# The program links its C++ runtime statically; GoogleTest must agree.
set(gtest_force_shared_crt OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# It names its targets GTest::gtest and GTest::gtest_main as the installed
# package does.
