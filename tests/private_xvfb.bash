# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that need an X server of their own, and by the
# start-up benchmark.
#
# start_private_xvfb WORK [XVFB_OPTION...]
#   Starts Xvfb on a display number it picks itself, so that tests running
#   at once never share one, and waits until it accepts clients. Sets
#   DISPLAY and XVFB_PID; on failure ends the server, prints its log and
#   returns 1.
#   Without options the screen is 1024 x 768 at 24 bits.
start_private_xvfb() {
  local work=$1 number
  shift
  (($#)) || set -- -screen 0 1024x768x24
  mkfifo "$work/displayfd"
  # Xvfb writes the display's number once it accepts clients.
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  if ! read -r -t 60 number <"$work/displayfd"; then
    kill "$XVFB_PID" 2>/dev/null || true
    cat "$work/xvfb.log"
    return 1
  fi
  export DISPLAY=:$number
}
