# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one fuzzer for ctest. SECONDS=0 replays the seed files once each;
# otherwise the fuzzer runs that long on a scratch copy of the seeds, so that
# the inputs it adds and any crash artifact land in the build tree, never in
# the repository.
#   cmake -DFUZZER=<binary> -DSEEDS=<corpus dir> -DWORK=<scratch dir> -DSECONDS=<n> -P run_fuzzer.cmake
file(GLOB seeds LIST_DIRECTORIES false "${SEEDS}/*")
if(NOT seeds)
  message(FATAL_ERROR "no seed inputs in ${SEEDS}")
endif()

if(SECONDS EQUAL 0)
  execute_process(COMMAND "${FUZZER}" ${seeds} RESULT_VARIABLE status)
else()
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
  file(COPY ${seeds} DESTINATION "${WORK}/corpus")
  execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
            "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus"
    RESULT_VARIABLE status)
endif()

if(NOT status EQUAL 0)
  file(GLOB found "${WORK}/artifacts/*")
  message(FATAL_ERROR "${FUZZER} failed (${status}); inputs kept: ${found}")
endif()
