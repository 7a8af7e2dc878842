// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vormalon {

// Makes sure that the D-Bus library, which Qt's accessibility bridge uses,
// finds an existing session bus or none, and never starts one: with no bus
// in sight it would run dbus-launch, which leaves a bus daemon running after
// the program has ended. A screen reader's own bus stays reachable. Call
// before the application object is built.
void FindSessionBus();

}  // namespace vormalon
