// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys pressed as the user presses them: into the system's input, which
// hands them to the window in front.
#ifndef VORMALON_TESTS_UI_AUTOMATION_KEYBOARD_H_
#define VORMALON_TESTS_UI_AUTOMATION_KEYBOARD_H_

#include <windows.h>

namespace uia {

void PressKey(WORD virtual_key);
// A click in the middle of a rectangle in screen pixels.
void ClickAt(const RECT& rect);

}  // namespace uia

#endif  // VORMALON_TESTS_UI_AUTOMATION_KEYBOARD_H_
