// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace vormalon {

// A modal box with no icon and one "OK" button that both Enter and Esc press,
// a child of `window` so that a compositor keeps it above the window and
// gives it the keys, yet centred on the screen wherever the platform lets a
// program place its windows; returns when the user has closed it.
void ShowMessageBox(QWidget& window, const QString& title, const QString& text);

// The same with the error icon, for a fault that ended a press.
void ShowErrorBox(QWidget& window, const QString& title, const QString& text);

}  // namespace vormalon
