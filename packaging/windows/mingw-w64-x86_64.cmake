# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's MinGW-w64, in its posix
# threads flavour (std::thread and std::mutex need it). Used both for the
# static Qt that windows-qt builds and for the program itself; what is set
# here is part of the key of that Qt's cache, so a change builds it anew.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR ${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers for Windows only from the MinGW sysroot and the
# prefixes given in CMAKE_PREFIX_PATH (the static Qt); programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_OBJDUMP ${mingw_triplet}-objdump CACHE FILEPATH "")

# Every function and every datum in a section of its own, so that the
# linker can leave out whatever nothing refers to: most of a static Qt is
# never called by one small program. The folders of the source and the build
# are left out of the paths the compiler writes (assertion messages), so that
# the program is the same bytes wherever it is built.
set(size_and_place_flags
  "-ffunction-sections -fdata-sections -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=")
set(CMAKE_C_FLAGS_INIT "${size_and_place_flags}")
set(CMAKE_CXX_FLAGS_INIT "${size_and_place_flags}")

# One self-contained program: the C++ runtime, libgcc and winpthreads linked
# in, so that no MinGW DLL has to lie beside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")

# Tests and test discovery run the Windows programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine)

# Debian's Qt leaves a static Qt's plugins out of the programs built with it
# unless told otherwise: without them the program would have no platform to
# show its window on, nor a style.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
