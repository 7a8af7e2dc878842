// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace vormalon {

// The program's icon in the sizes drawn for it (16, 32, 48 and 128 pixels
// square), built from the raw pixels compiled into the program.
QIcon ProgramIcon();

}  // namespace vormalon
