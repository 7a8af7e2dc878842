// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vormalon {

// On a desktop built on GTK (GNOME, Cinnamon, MATE, Xfce, ...), asks a Qt
// older than 6.5 for its own GNOME theme instead of the GTK 3 theme plugin,
// unless the user named a theme (QT_QPA_PLATFORMTHEME or -platformtheme).
// A later Qt takes the desktop's colours through that plugin and keeps it.
// Call before the application object is built; elsewhere it does nothing.
void ChoosePlatformTheme(int argc, char** argv);

}  // namespace vormalon
