# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wine prefix that the Windows tests run in, and how it is made: sourced
# by run-under-wine, which runs each test in it, and by scripts/test-windows,
# which makes it before the tests start in parallel.
#
# VORMALON_WINEPREFIX chooses the prefix; by default it lies in the cache.
# VORMALON_WINE_FONTS=host leaves Wine's own fonts out of it (see below).

export WINEPREFIX=${VORMALON_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vormalon/wine-prefix}
# Quiet, with no desktop integration and no offer to install Mono or Gecko.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

# Written once the prefix is complete, naming its fonts. Wine's own files are
# no sign of that: its server writes the registry out only when it saves,
# some time later or when it ends.
wine_prefix_marker=$WINEPREFIX/.vormalon-prefix-ready
wine_prefix_fonts=${VORMALON_WINE_FONTS:-windows}
wine_fonts=/usr/share/wine/fonts

# Every Windows machine has its fonts in the Windows folder; Debian's Wine
# ships stand-ins for them (Tahoma, the bitmap "MS Sans Serif" and others),
# but looks for fonts only in the host's font folders, so a new prefix lists
# none of them and Qt would fall back to faces no Windows user sees. Put into
# the prefix's font folder, they are loaded as on Windows. With "host", the
# prefix keeps what a Wine user without them has.
put_wine_fonts() {
  local folder=$WINEPREFIX/drive_c/windows/Fonts font
  mkdir -p "$folder"
  for font in "$wine_fonts"/*; do
    if [[ $wine_prefix_fonts == windows ]]; then
      cp -p "$font" "$folder/"
    else
      rm -f "$folder/${font##*/}"
    fi
  done
}

# Makes the prefix unless it is ready; several callers may ask at once, one
# makes it and the others wait. wineboot returns while Wine's services
# (services.exe, winedevice.exe, plugplay.exe, svchost.exe) still set the
# prefix up; they end, and the registry is written, only when the Wine server
# does, so the prefix is ready once `wineserver --wait` returns. Nothing Wine
# starts may inherit the lock: its services would hold it for as long as a
# server keeps them running, and every later caller would wait for them.
# Call it before a persistent server is started for the prefix, which would
# never end.
make_wine_prefix() {
  [[ $(cat "$wine_prefix_marker" 2>/dev/null) == "fonts: $wine_prefix_fonts" ]] && return 0
  [[ $wine_prefix_fonts == host || -d $wine_fonts ]] ||
    { echo "Wine's fonts are missing ($wine_fonts): scripts/setup test-windows" >&2; return 1; }
  mkdir -p "$(dirname "$WINEPREFIX")"
  local log status=0
  log=$(mktemp)
  {
    flock 9
    if [[ $(cat "$wine_prefix_marker" 2>/dev/null) != "fonts: $wine_prefix_fonts" ]]; then
      { wineboot --init && wineserver --wait && put_wine_fonts; } 9>&- >"$log" 2>&1 || status=$?
      [[ $status -ne 0 ]] || echo "fonts: $wine_prefix_fonts" >"$wine_prefix_marker"
    fi
  } 9>"$WINEPREFIX.lock"
  if [[ $status -ne 0 ]]; then
    echo "Wine could not make the prefix $WINEPREFIX:" >&2
    cat "$log" >&2
  fi
  rm -f "$log"
  return "$status"
}

# Starts one Wine server for the prefix that stays until `wineserver --kill`,
# and with it Wine's services. The first program that a server runs starts
# the services, and they keep that program's standard error and open files
# for as long as the server runs: started by a test that reads a program's
# output to its end, such as the listing of a test program's tests, they
# would keep it waiting. Here they get nothing of the caller's.
start_wine_server() {
  wineserver --persistent || true
  wine cmd /c exit 0 </dev/null >/dev/null 2>&1
}
