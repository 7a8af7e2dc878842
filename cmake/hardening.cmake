# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's own code hardened as its platforms harden their own: on
# Linux as Debian builds its packages (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), on Windows as the static Qt linked
# into vormalon.exe is compiled (Qt's features stack_protector,
# stack_clash_protection and intelcet). The compiler flags are the same list
# on both: Debian 13's, of which Debian 12's dpkg-buildflags gives a part
# (neither stack-clash protection nor CET); one list builds the same program
# on either release. packaging/linux/tests/check_hardening_flags fails when
# the building release's dpkg-buildflags gives a flag that is not here.
#
# Left out of the sanitizer and fuzzer builds (the asan and fuzz presets,
# both under AddressSanitizer), whose instrumentation checks the same and
# more: _FORTIFY_SOURCE's checked calls would go round AddressSanitizer's
# interceptors of the same functions, which then see nothing. Every other
# build takes them. _FORTIFY_SOURCE needs an optimising build (glibc warns
# otherwise, and warnings are errors), which is why the debug preset builds
# with -Og.
#
# The flags are for what this project compiles, not for the static Qt:
# packaging/windows/windows-qt keys its Qt on the toolchain file, and Qt
# hardens itself through its own features.
if(VORMALON_SANITIZE OR VORMALON_FUZZ)
  return()
endif()

set(VORMALON_HARDENING_COMPILE_FLAGS
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  -D_FORTIFY_SOURCE=2
  -Wformat
  -Werror=format-security)
add_compile_options(${VORMALON_HARDENING_COMPILE_FLAGS})

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Full RELRO: the relocations resolved at start, then made read-only.
  set(VORMALON_HARDENING_LINK_FLAGS -Wl,-z,relro -Wl,-z,now)
  add_link_options(${VORMALON_HARDENING_LINK_FLAGS})
  # Position-independent executables, asked for rather than left to the
  # compiler's default (CMP0083).
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
elseif(WIN32)
  # Address-space randomisation with 64-bit entropy, and a non-executable
  # stack and heap: binutils' defaults, stated so that they stay.
  add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
endif()
