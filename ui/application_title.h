// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace vormalon {

// The title of every message and error box, from the program file's path:
// the file name without its directory, cut at its first ".", with every
// character after the first in lower case ("C:\APPS\ABC.V2.EXE" gives "Abc").
QString ApplicationTitle(QStringView program_path);

}  // namespace vormalon
