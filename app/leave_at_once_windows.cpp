// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has no Wayland: Qt's teardown runs as it is.
#include "app/leave_at_once.h"

namespace vormalon {

void LeaveAtOnceUnderWayland(int /*status*/) {}

}  // namespace vormalon
