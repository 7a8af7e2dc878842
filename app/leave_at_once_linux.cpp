// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/leave_at_once.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace vormalon {

void LeaveAtOnceUnderWayland(int status) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  // What cannot be written now is lost either way: the program ends here.
  static_cast<void>(std::fflush(nullptr));
  std::_Exit(status);
}

}  // namespace vormalon
