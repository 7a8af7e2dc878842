// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows needs none of what Linux arranges before the application object:
// its platform theme is Windows' own, it has no session bus, and its fonts
// come from the system, with nothing to load early. The environment of a
// desktop that started Wine (XDG_CURRENT_DESKTOP and the like) describes
// that desktop, not Windows, and is not read.
#include "app/startup_preparation.h"

namespace vormalon {

StartupPreparation::StartupPreparation(int /*argc*/, char** /*argv*/) {}

}  // namespace vormalon
