# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that type at the real vormalon.exe on Qt's windows
# platform under Wine, in an X server of their own (private_xvfb.bash) with
# no window manager: they find its windows, type the example press, read
# fields and boxes back through the clipboard and read pixels off the
# screen. The caller sources test_kit.bash and private_xvfb.bash first;
# start_wine_test then makes its folder, prefix and X server.
# shellcheck disable=SC2154  # work and started are test_kit.bash's

timeout_s=120  # for each wait: generous, as Wine's first start is slow
# Debian 13's Wine 10 server aborts at its start whenever TMPDIR is set.
unset TMPDIR

# read_wine_test_arguments RUN_UNDER_WINE PROGRAM PREFIX [--screenshot FILE]:
# what each of these tests is given, as wine_run, program, prefix and
# screenshot ("" without --screenshot).
# shellcheck disable=SC2034  # screenshot is the caller's to read
read_wine_test_arguments() {
  wine_run=$1 program=$2 prefix=$3
  shift 3
  screenshot=""
  while (($#)); do
    case $1 in
      --screenshot) screenshot=$2; shift 2 ;;
      *) echo "unknown option $1"; exit 2 ;;
    esac
  done
}

# Sets a test up: its tools, its folder (work), its Wine prefix, whose Wine
# server ends at exit, and an X server of its own. The prefix is the test's
# own: its Wine server, and the desktop process that holds the X display and
# the clipboard, serve no other test.
start_wine_test() {
  require_wine_window_tools
  test_folder
  export VORMALON_WINEPREFIX=$prefix
  at_exit end_wine
  start_private_xvfb "$work" || fail "Xvfb did not start"
  end_at_exit "$XVFB_PID"
  # A prefix left running from an earlier display would hold that display.
  end_wine
}
end_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }

# start_program [VARIABLE=VALUE...]: the program on Qt's windows platform,
# Qt's default on Windows, with those settings, its output in
# $work/program.log; sets app to it and window to its window once shown.
# shellcheck disable=SC2120  # the settings are optional
start_program() {
  unset QT_QPA_PLATFORM
  start_group env "$@" timeout 240 "$wine_run" "$program" >"$work/program.log" 2>&1
  app=$started
  window=$(find_window '^Vormalon v1\.00$') || { cat "$work/program.log"; fail "the window did not appear"; }
}

# Closes the window with Alt+F4; fails unless the program then ends with
# status 0.
close_program() {
  click_edit1 "$window"
  keys alt+F4
  local status=0
  wait "$app" || status=$?
  ((status == 0)) || { cat "$work/program.log"; fail "the program ended with status $status"; }
  echo "closed, status 0"
}

# Fails unless the tools these tests run are installed.
require_wine_window_tools() { need_tools test-windows Xvfb xdotool xclip wine wineserver import convert; }

# find_window REGEX: the X window of the first visible window so named, once
# it shows. Asked again and again rather than by xdotool's --sync: a search
# ends at an X error when a window it walks goes away under it, as Wine's
# do while a program starts.
find_window() {
  wait_until "$timeout_s" window_named "$1" || return 1
  echo "$found_window"
}
window_named() {
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) && [[ -n $ids ]] || return 1
  found_window=${ids%%$'\n'*}
}

keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 "$1"; }

# Without a window manager, Wine makes a window active on a click, not on
# the X input focus alone. The X window is the client area; Edit1, where
# the focus starts anyway, lies at 24,40 in it.
click_edit1() { xdotool mousemove --window "$1" 30 45 click 1; }

# type_press WINDOW EDIT1 EDIT2 EDIT3 EDIT4 EDIT5: the five fields filled in
# with real key events, an empty text leaving its field empty, and "Bereken"
# pressed with the keyboard.
type_press() {
  click_edit1 "$1"
  type_field "$2"; keys Tab
  type_field "$3"; keys Tab
  type_field "$4"; keys Tab Tab
  type_field "$5"; keys Tab
  type_field "$6"; keys shift+Tab shift+Tab Return
}
type_field() { [[ -z $1 ]] || type_text "$1"; }
# The example press: 30, 35, 1000, 10 and 3.
type_example_press() { type_press "$1" 30 35 1000 10 3; }

# Wine hands the clipboard to X after the keys before it; wait for the text
# wanted, each one being different from the one copied before.
expect_clipboard() {
  local got=""
  wait_until "$timeout_s" clipboard_is "$1" || fail "expected \"$1\", read \"$got\""
}
# clipboard_is TEXT: sets got to the clipboard's text; fails unless it is TEXT.
clipboard_is() {
  got=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) || got=""
  [[ $got == "$1" ]]
}
expect_field() { keys ctrl+a ctrl+c; expect_clipboard "$1"; }

# The example press's four results, read from the button on; then back to
# the button, with no field selected.
expect_example_results() {
  keys Tab Tab Tab; expect_field 87.0
  keys Tab; expect_field 581.0
  keys Tab; expect_field 333.3
  keys Tab; expect_field 85.7
  echo "results 87.0 581.0 333.3 85.7"
  keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
}

# wait_for_background WINDOW RGB: waits until the window's repaint shows in
# its left margin, beside Edit3, in the colour RGB, as nothing else tells
# when it is on the screen; sets background to the colour seen there.
wait_for_background() {
  background=""
  wait_until "$timeout_s" background_is "$1" "$2"
}
background_is() {
  import -window "$1" "$work/background.png" || return 1
  background=$(pixel_colour "$work/background.png" 8 120)
  [[ $background == "$2" ]]
}

# A message box copies its caption, text and buttons with Ctrl+C, between
# lines of dashes. read_box TEXT waits for the box captioned "vormalon"
# that shows, checks that its text is TEXT and sets box to its X window.
read_box() {
  local rule=---------------------------
  box=$(find_window '^vormalon$') || fail "no box captioned \"vormalon\" for \"$1\""
  xdotool mousemove --window "$box" 5 5 click 1
  keys ctrl+c
  expect_clipboard "$rule"$'\n'vormalon$'\n'"$rule"$'\n'"$1"$'\n'"$rule"$'\n'"OK   "$'\n'"$rule"
  echo "box \"vormalon\": $1"
}
# close_box TEXT: closes the box read last with Enter, and waits until it
# is gone, as the next one has the same caption.
close_box() {
  keys Return
  wait_until "$timeout_s" box_gone "$box" || fail "the box \"$1\" did not close"
}
box_gone() { ! xdotool search --onlyvisible --name '^vormalon$' 2>/dev/null | grep -qx "$1"; }
expect_box() { read_box "$1"; close_box "$1"; }

# pixels PICTURE WIDTHxHEIGHT+X+Y: each pixel of that part as "R G B", 0 to
# 255 each, one a line. ImageMagick 7 (Debian 13's) would write a part with
# no colour in it as grey levels.
pixels() {
  convert "$1" -crop "$2" +repage -alpha off -colorspace sRGB -type TrueColor -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# pixel_colour PICTURE X Y: that pixel's "R G B".
pixel_colour() { pixels "$1" "1x1+$2+$3"; }
