// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux: the platform theme for GTK desktops, the session bus looked for on
// the X display, and the font configuration loaded early.
#include "app/startup_preparation.h"

#include "app/platform_theme_choice.h"
#include "app/session_bus.h"

namespace vormalon {

StartupPreparation::StartupPreparation(int argc, char** argv) {
  ChoosePlatformTheme(argc, argv);
  FindSessionBus();
  // Last, so that the thread starts as close as possible to the moment Qt
  // starts to wait for the display.
  font_warm_up_ = FontWarmUp::Start();
}

}  // namespace vormalon
