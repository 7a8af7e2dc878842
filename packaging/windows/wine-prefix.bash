# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wine prefix that the Windows tests run in, and how it is made: sourced
# by run-under-wine, which runs each test in it, and by scripts/test-windows,
# which makes it before the tests start in parallel.
#
# VORMALON_WINEPREFIX chooses the prefix; by default it lies in the cache.
# VORMALON_WINE_FONTS=host leaves Wine's own fonts out of it (see below).
# VORMALON_WINDOWS_VERSION is the Windows that Wine reports there: win10 (the
# default) or win11, which Wine 8 does not know. A fresh prefix of Debian
# 12's Wine 8 says Windows 7, which Qt 6 does not support.

export WINEPREFIX=${VORMALON_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vormalon/wine-prefix}
# Quiet, with no desktop integration and no offer to install Mono or Gecko.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Debian 13's Wine 10 server aborts at its start whenever TMPDIR is set.
unset TMPDIR

# Written once the prefix is complete, naming its fonts. Wine's own files are
# no sign of that: its server writes the registry out only when it saves,
# some time later or when it ends.
wine_prefix_marker=$WINEPREFIX/.vormalon-prefix-ready
wine_prefix_fonts=${VORMALON_WINE_FONTS:-windows}
wine_windows_version=${VORMALON_WINDOWS_VERSION:-win10}
wine_fonts=/usr/share/wine/fonts

# Every Windows machine has its fonts in the Windows folder; Debian's Wine
# ships stand-ins for them (Tahoma, the bitmap "MS Sans Serif" and others),
# but looks for fonts only in the host's font folders, so a new prefix lists
# none of them and Qt would fall back to faces no Windows user sees. Put into
# the prefix's font folder, they are loaded as on Windows. With "host", the
# prefix keeps what a Wine user without them has.
#
# Windows also lists its TrueType fonts in the registry, and DirectWrite's
# list of the system's fonts (which Qt 6.8's default font database reads)
# takes them only from there; Wine's GDI finds them in the folder by itself.
# So they are listed too, as a Windows setup lists the fonts it installs.
put_wine_fonts() {
  local folder=$WINEPREFIX/drive_c/windows/Fonts font name listing
  mkdir -p "$folder"
  listing=$(mktemp)
  printf 'Windows Registry Editor Version 5.00\n\n' >"$listing"
  printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n' >>"$listing"
  for font in "$wine_fonts"/*; do
    name=${font##*/}
    if [[ $wine_prefix_fonts == windows ]]; then
      cp -p "$font" "$folder/"
      [[ $name != *.ttf ]] || printf '"%s (TrueType)"="%s"\n' "${name%.ttf}" "$name" >>"$listing"
    else
      rm -f "$folder/$name"
      [[ $name != *.ttf ]] || printf '"%s (TrueType)"=-\n' "${name%.ttf}" >>"$listing"
    fi
  done
  local status=0
  { wine reg import "$(winepath -w "$listing")" && wineserver --wait; } || status=$?
  rm -f "$listing"
  return "$status"
}

set_up_wine_prefix() {
  wineboot --init && winecfg /v "$wine_windows_version" && wineserver --wait && put_wine_fonts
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
#
# The marker names the Wine that made the prefix: a build folder's prefixes
# serve this machine's Wine and the Debian 13 root's in turn, and a prefix
# that one Wine has updated is no prefix for an older one, so another Wine's
# prefix is made anew. Another Windows version is only set again.
make_wine_prefix() {
  local wanted
  wanted="fonts: $wine_prefix_fonts, windows: $wine_windows_version, $(wine --version)"
  [[ $(cat "$wine_prefix_marker" 2>/dev/null) == "$wanted" ]] && return 0
  [[ $wine_prefix_fonts == host || -d $wine_fonts ]] ||
    { echo "Wine's fonts are missing ($wine_fonts): scripts/setup test-windows" >&2; return 1; }
  mkdir -p "$(dirname "$WINEPREFIX")"
  local log status=0 made
  log=$(mktemp)
  {
    flock 9
    made=$(cat "$wine_prefix_marker" 2>/dev/null) || made=""
    if [[ $made != "$wanted" ]]; then
      [[ -z $made || $made == *", $(wine --version)" ]] || rm -rf --one-file-system "$WINEPREFIX"
      set_up_wine_prefix 9>&- >"$log" 2>&1 || status=$?
      # Now and then, on a loaded machine, Wine cannot start winecfg in the
      # prefix that wineboot has only just made ("ShellExecuteEx failed:
      # Internal error"). Such a prefix is made once more, from nothing.
      if [[ $status -ne 0 ]]; then
        wineserver --kill 2>/dev/null || true
        rm -rf --one-file-system "$WINEPREFIX"
        echo "(made once more, from nothing:)" >>"$log"
        status=0
        set_up_wine_prefix 9>&- >>"$log" 2>&1 || status=$?
      fi
      [[ $status -ne 0 ]] || echo "$wanted" >"$wine_prefix_marker"
    fi
  } 9>"$WINEPREFIX.lock"
  if [[ $status -ne 0 ]]; then
    echo "Wine could not make the prefix $WINEPREFIX as $wine_windows_version:" >&2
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
