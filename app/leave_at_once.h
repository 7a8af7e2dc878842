// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vormalon {

// Called once the window is closed: under Wayland it ends the process with
// `status` at once, without tearing Qt down; elsewhere it returns. Qt 6.4's
// Wayland plugin can deadlock while it stops its event threads at exit,
// which leaves the program running after the user closed it. The program
// keeps nothing, so nothing is lost, and the compositor frees what the
// program still held when the connection ends.
void LeaveAtOnceUnderWayland(int status);

}  // namespace vormalon
