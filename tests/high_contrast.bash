# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run vormalon.exe under Wine in a high-contrast
# theme, Windows' "High Contrast Black". colour holds its system colours by
# their names in the registry, as "R G B"; the tests check the window
# against them.
declare -A colour=(
  [ActiveBorder]="0 0 0"       [ActiveTitle]="0 0 255"        [AppWorkSpace]="0 0 0"
  [Background]="0 0 0"         [ButtonAlternateFace]="0 0 0"  [ButtonDkShadow]="255 255 255"
  [ButtonFace]="0 0 0"         [ButtonHilight]="255 255 255"  [ButtonLight]="255 255 255"
  [ButtonShadow]="128 128 128" [ButtonText]="255 255 255"     [GradientActiveTitle]="0 0 255"
  [GradientInactiveTitle]="0 255 255" [GrayText]="63 242 63"  [Hilight]="26 235 255"
  [HilightText]="0 0 0"        [HotTrackingColor]="255 255 0" [InactiveBorder]="0 0 0"
  [InactiveTitle]="0 255 255"  [InactiveTitleText]="0 0 0"    [InfoText]="255 255 255"
  [InfoWindow]="0 0 0"         [Menu]="0 0 0"                 [MenuBar]="0 0 0"
  [MenuHilight]="128 0 128"    [MenuText]="255 255 255"       [Scrollbar]="0 0 0"
  [TitleText]="255 255 255"    [Window]="0 0 0"               [WindowFrame]="255 255 255"
  [WindowText]="255 255 255"
)

# use_high_contrast_theme RUN_UNDER_WINE WORK: puts the theme into the
# prefix of RUN_UNDER_WINE and VORMALON_WINEPREFIX, whose Wine server must
# not be running: Wine reads the colours and the visual style as its server
# starts. WORK is a folder for the registry file.
#
# Windows draws a high-contrast theme without visual styles, and so does
# Qt's windowsvista style, which then draws as the classic Windows style in
# the system's colours. Wine's own visual style ("Light") would stay on,
# and draw the fields and the button light under white text.
use_high_contrast_theme() {
  local wine_run=$1 theme=$2/high-contrast.reg name
  {
    printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n'
    for name in "${!colour[@]}"; do printf '"%s"="%s"\n' "$name" "${colour[$name]}"; done
    printf '\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\n'
    printf '"ThemeActive"="0"\n'
  } >"$theme"
  "$wine_run" reg import "Z:${theme//\//\\}" >/dev/null 2>&1 || fail "Wine did not import $theme"
  WINEPREFIX=$VORMALON_WINEPREFIX wineserver -w
}
