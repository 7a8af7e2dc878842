# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program as a user would from a terminal, with no display to
# connect to, and checks what it prints and how it ends; then once with a
# Qt option that must reach Qt and bring up the window.
#   cmake -DPROGRAM=<vormalon> -DVERSION=<x.y.z> [-DEMULATOR=<runner>] -DWORK=<dir>
#         -P check_command_line.cmake

# Were the application object built, it would connect to an X server that
# is not there and abort: an answer proves that none was made.
set(ENV{QT_QPA_PLATFORM} xcb)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
# The window run below: no session bus to look for, a runtime folder of its
# own.
set(ENV{DBUS_SESSION_BUS_ADDRESS} "disabled:")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(CHMOD "${WORK}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${WORK}")

set(failures "")

# CMake's own TIMEOUT ends the child in some versions only: 3.31 returns and
# leaves it running. coreutils' timeout ends the Linux program instead, with
# TERM and, should that not do, with KILL; CMake's stays behind it in case
# timeout itself hangs. The Windows program under Wine keeps CMake's TIMEOUT
# alone: wineserver outlives it whatever ends it.
#
# run([INTO_FILES] ARGUMENT...): through pipes, or into files, as
# `vormalon --version > file` in a shell.
function(run)
  cmake_parse_arguments(PARSE_ARGV 0 run INTO_FILES "" "")
  if(run_INTO_FILES)
    set(streams OUTPUT_FILE "${WORK}/stdout" ERROR_FILE "${WORK}/stderr")
  else()
    set(streams OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  if(EMULATOR)
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${run_UNPARSED_ARGUMENTS}
      RESULT_VARIABLE status ${streams} TIMEOUT 60)
  else()
    execute_process(COMMAND timeout -k 5 60 "${PROGRAM}" ${run_UNPARSED_ARGUMENTS}
      RESULT_VARIABLE status ${streams} TIMEOUT 90)
  endif()
  if(run_INTO_FILES)
    file(READ "${WORK}/stdout" out)
    file(READ "${WORK}/stderr" err)
  endif()
  # A console in text mode ends lines with CR LF.
  string(REPLACE "\r" "" out "${out}")
  string(REPLACE "\r" "" err "${err}")
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect what actual wanted)
  if(NOT actual STREQUAL wanted)
    set(failures "${failures}\n${what}: got [${actual}], wanted [${wanted}]" PARENT_SCOPE)
  endif()
endfunction()

run(--help)
expect("--help status" "${status}" 0)
string(FIND "${out}" "Gebruik: vormalon [OPTIE]\n" at)
expect("--help begins with its usage line" "${at}" 0)
expect("--help stderr" "${err}" "")

# Through pipes and into files: the Windows program, which has no console,
# must write into either.
foreach(into "" INTO_FILES)
  run(${into} --version)
  expect("--version ${into} status" "${status}" 0)
  expect("--version ${into} stdout" "${out}" "vormalon ${VERSION}\n")
  expect("--version ${into} stderr" "${err}" "")

  run(${into} --bogus)
  expect("--bogus ${into} status" "${status}" 2)
  expect("--bogus ${into} stdout" "${out}" "")
  expect("--bogus ${into} stderr" "${err}"
         "vormalon: onbekende optie '--bogus'; probeer 'vormalon --help'\n")
endforeach()

# -platform must reach Qt: Qt itself, not the program, names a platform that
# does not exist.
run(-platform no-such-platform)
string(FIND "${err}" "Qt platform plugin \"no-such-platform\"" at)
if(at EQUAL -1)
  set(failures "${failures}\n-platform no-such-platform: Qt did not look for it: [${err}]")
endif()
string(FIND "${err}" "vormalon:" at)
expect("-platform no-such-platform: no complaint of the program" "${at}" -1)

# With a platform that exists the window comes up and runs until it is
# stopped; without the option the program would abort at once for want of a
# display. timeout answers 124 only when the program was still running after
# 3 s and then ended on its TERM. The Windows program carries only its own
# platform, which needs one.
if(NOT EMULATOR)
  execute_process(COMMAND timeout -k 5 3 "${PROGRAM}" -platform offscreen
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  expect("-platform offscreen: still running after 3 s, then ended by TERM" "${status}" 124)
  string(FIND "${err}" "vormalon:" at)
  expect("-platform offscreen: no complaint of the program" "${at}" -1)
endif()

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${PROGRAM}:${failures}")
endif()
