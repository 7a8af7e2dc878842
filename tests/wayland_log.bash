# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that read a Wayland client's protocol log
# (WAYLAND_DEBUG=1).
#
# wayland_log FILE
#   Prints the log in one form whatever libwayland wrote it: 1.21 writes
#   "[  12.345]  -> xdg_toplevel@14.set_title(...)", 1.23 names the event
#   queue before the arrow and writes objects with "#":
#   "[  12.345] {Default Queue}  -> xdg_toplevel#14.set_title(...)". Both
#   come out in the first form; lines that are not the protocol's (Qt's own
#   messages) pass unchanged.
wayland_log() {
  sed -E '/^\[ *[0-9.]+\]/{
    s/^(\[ *[0-9.]+\]) \{[^}]*\}/\1/
    s/([A-Za-z_][A-Za-z0-9_]*)#([0-9]+)/\1@\2/g
  }' "$1"
}
