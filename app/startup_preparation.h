// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/font_warm_up.h"

namespace vormalon {

// What the program arranges before its application object exists, on Linux:
// the platform theme it asks Qt for, the session bus it may use, and the font
// configuration, loaded on a second thread while Qt connects to the display;
// on Windows nothing. Lives as long as main, so that the font thread ends
// before the program.
class StartupPreparation {
 public:
  StartupPreparation(int argc, char** argv);

 private:
  std::unique_ptr<FontWarmUp> font_warm_up_;
};

}  // namespace vormalon
