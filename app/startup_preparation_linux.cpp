// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux: the platform theme for GTK desktops, the session bus looked for on
// the X display, and the font configuration loaded early.
#include "app/startup_preparation.h"

#include <QCoreApplication>
#include <cstdlib>

#include "app/platform_theme_choice.h"
#include "app/session_bus.h"

namespace vormalon {

namespace {

std::unique_ptr<FontWarmUp>* font_warm_up_of_main = nullptr;

void StartFontWarmUp() { *font_warm_up_of_main = FontWarmUp::Start(); }

// The font warm-up's thread reads the environment (FcInit calls getenv),
// which must not change under it: glibc moves the entries in place. The
// application object changes it while it makes its platform in one case:
// a launcher's startup notification or activation token, which Qt's
// platform and GTK 3 (loaded by Qt's GTK 3 theme) take out of the
// environment. Without one GTK's removal of the absent name changes
// nothing. With one, the thread starts in the application object's
// pre-routines, which run once its platform exists; it then overlaps less
// with Qt's start: the window maps 2 to 3 ms later, of some 23.
// Asked before the first thread starts, like everything here.
// NOLINTBEGIN(concurrency-mt-unsafe)
bool ApplicationWillChangeEnvironment() {
  return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
         std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}
// NOLINTEND(concurrency-mt-unsafe)

}  // namespace

StartupPreparation::StartupPreparation(int argc, char** argv) {
  ChoosePlatformTheme(argc, argv);
  FindSessionBus();
  // Last, so that the thread starts as close as possible to the moment Qt
  // starts to wait for the display.
  font_warm_up_of_main = &font_warm_up_;
  if (ApplicationWillChangeEnvironment())
    qAddPreRoutine(StartFontWarmUp);
  else
    StartFontWarmUp();
}

}  // namespace vormalon
