# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test scripts: what each of them needs around its checks.
# Sourcing it sets the ending up: at exit, also on a failure and on INT,
# TERM or HUP, every process group that start_group started and every
# process given to end_at_exit is ended and waited for, then what at_exit
# names runs, then the test's folder (test_folder) is removed.
#
# fail MESSAGE...
#   Prints "FAIL: MESSAGE" and exits 1.
# need_tools PURPOSE TOOL...
#   Fails unless every TOOL is installed, naming the scripts/setup purpose
#   that installs them.
# test_folder
#   Sets work to a new temporary folder of the test's own, removed at exit.
# test_folder_at FOLDER
#   The same with FOLDER, made afresh.
# start_group COMMAND...
#   Starts COMMAND in the background in a process group of its own, so
#   that whatever it starts in turn is ended with it; sets started to its
#   pid, which wait takes as usual.
# end_at_exit PID...
#   Ends PID at exit too: a process that another started (a daemon that
#   forked away).
# at_exit FUNCTION
#   Runs FUNCTION at exit, after the processes have ended.
# wait_until SECONDS COMMAND...
#   Runs COMMAND every tenth of a second until it succeeds; returns 1 if it
#   has not within SECONDS.
# wait_for SECONDS WHAT COMMAND...
#   The same, but fails with "WHAT did not happen within SECONDS s".

test_kit_groups=() test_kit_pids=() test_kit_hooks=() work=""

fail() { echo "FAIL: $*"; exit 1; }

need_tools() {
  local purpose=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup $purpose)"
  done
}

test_folder() { work=$(mktemp -d); }
test_folder_at() {
  rm -rf "$1"
  mkdir -p "$1"
  work=$1
}

start_group() {
  # A shell without job control starts no process group leader: setsid
  # then makes COMMAND one in place, with the pid that $! names.
  setsid "$@" &
  started=$!
  test_kit_groups+=("$started")
}

end_at_exit() { test_kit_pids+=("$@"); }
at_exit() { test_kit_hooks+=("$1"); }

wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

wait_for() {
  local seconds=$1 what=$2
  shift 2
  wait_until "$seconds" "$@" || fail "$what did not happen within $seconds s"
}

# shellcheck disable=SC2317  # run by the trap at exit
test_kit_end() {
  local pid hook
  for pid in "${test_kit_groups[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${test_kit_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${test_kit_groups[@]}" "${test_kit_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  for hook in "${test_kit_hooks[@]}"; do "$hook" || true; done
  [[ -z $work ]] || rm -rf "$work"
}
trap test_kit_end EXIT
trap 'exit 1' INT TERM HUP
